// EditorDocRecord: the editor's document record (record type 1) of the memory image.
#pragma once

#include "editor/image/ProjFileImage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct EditorDocRecord {
    static constexpr int kRecordType = 1;

    std::uint8_t Flag = 0;          // set only by a record read
    QString UserName;               // the login name, stored when the editor starts
    QString DesktopPath;            // the desktop folder, stored then too
    QString Created;                // the date text of that day
    int TypeCnt = 0;                // usage counters; nothing changes them yet
    int PasteCnt = 0;
    int PasteCharCnt = 0;
    int DeleteCnt = 0;
    int BlockCnt = 0;               // length of Block; the block is written only when above 0
    std::vector<std::uint8_t> Block;

    // modEditor.pEditor_ProjFileDocRecord: writes or reads the items in order, by the image's
    // direction; Framed opens the record with its type and closes it with its length. The seven
    // texts are read and dropped. Returns 0, or -1 when a field failed.
    int field(ProjFileImage& image, bool Framed);
};

// What modEditor answers the codec with when the document record is its only record:
// pEditor_ProjFileRecord reads (Action 1) or writes framed (Action 2) the record, and
// pEditor_ProjFileEvent(1) asks for the repaint (modEditor.pEditor_Redraw).
class EditorDocImageClient : public ProjFileClient {
public:
    EditorDocImageClient(EditorDocRecord& record, std::function<void()> redraw)
        : m_record(record), m_redraw(std::move(redraw))
    {
    }

    void pEditor_ProjFileEvent(int Event) override
    {
        if (Event == 1 && m_redraw)
            m_redraw();
    }

    int pEditor_ProjFileRecord(ProjFileImage& image, int Action, int Length) override
    {
        if (Action == 1)
            return m_record.field(image, false);
        return Action == 2 ? m_record.field(image, true) : 0;
    }

private:
    EditorDocRecord& m_record;
    std::function<void()> m_redraw;
};
