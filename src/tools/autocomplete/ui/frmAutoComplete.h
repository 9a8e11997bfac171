// "Auto Complete": the pop-up list of a library's entries under the caret. Its header shows the
// library's import line; the selected entry's info text shows in the info pop-up beside it. Enter
// or a double-click inserts the entry's name at the caret; Esc or the close button closes both
// pop-ups. The list follows its owner when the owner moves, and can be dragged by its body.
#pragma once

#include "tools/autocomplete/ui/AutoCompletePopUp.h"
#include "tools/autocomplete/ui/frmAutoCompleteFuncInfo.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

class QListWidget;
class modAutoComplete;

class frmAutoComplete final : public AutoCompletePopUp {
    Q_OBJECT
public:
    // insertText is modEditor.pEditor_InsertText.
    frmAutoComplete(const art::ArtRegistry& art, modAutoComplete& library,
                    std::function<void(const std::string&)> insertText, QWidget* owner);

    // Shows the list at the owner's top-left corner plus PosX, PosY, fills it from the current
    // library, selects the first entry and takes the keyboard focus. AlignToRight and Modal are
    // not used.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);
    // Closes the info pop-up, then the list.
    void pClose();
    // The 100 ms follow: a moved owner takes the list along at the same offset.
    void tmrFormMove_Timer();

    QListWidget* list() const { return lstFunctions; }
    // The info pop-up, or null while it is closed.
    frmAutoCompleteFuncInfo* infoPopUp() const { return m_info; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pFillList();
    void pShowFuncInfo();
    void pInsertSelected();

    const art::ArtRegistry& m_art;
    modAutoComplete& m_library;
    std::function<void(const std::string&)> m_insertText;
    QListWidget* lstFunctions = nullptr;
    QTimer tmrFormMove;
    QPointer<QWidget> m_owner;
    QPoint m_ownerSeen; // the owner's top-left corner as last seen
    QPointer<frmAutoCompleteFuncInfo> m_info;
};
