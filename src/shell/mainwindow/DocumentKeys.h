// The keys of the open documents, kept from the tab tasks of the document table: a question
// remembers the key of the document it asks about, and its answer finds out whether that
// document is still open.
#pragma once

#include "editor/EditorHost.h"
#include "shell/mainwindow/MainWindowHost.h"

#include <cstdint>
#include <vector>

class DocumentKeys {
public:
    // What a tab task of the document table says about the document in slot. A tab added means
    // a new document and a tab removed means none. A tab's text changes when the slot gets a new
    // document in place of an empty one (freshDocument: it holds nothing yet, not even an edit)
    // and when a document is saved under another name, which keeps its key.
    void noteTabTask(TabTask task, int slot, bool freshDocument);
    // The key of the document in slot now; a slot never used has serial 0.
    DocumentKey key(int slot) const;

private:
    void renew(int slot);

    std::vector<std::uint64_t> m_serials; // per slot, grown on first use
    std::uint64_t m_lastSerial = 0;
};
