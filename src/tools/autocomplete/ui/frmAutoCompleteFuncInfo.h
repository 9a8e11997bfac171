// The auto-complete info pop-up: one entry of a library and its info text, beside the list.
#pragma once

#include "tools/autocomplete/ui/AutoCompletePopUp.h"

class QPlainTextEdit;

class frmAutoCompleteFuncInfo final : public AutoCompletePopUp {
    Q_OBJECT
public:
    frmAutoCompleteFuncInfo(const art::ArtRegistry& art, QWidget* owner);

    // Shows the pop-up at the owner's left (or, with AlignToRight, right) edge plus PosX and its
    // top plus PosY. It does not follow the owner afterwards.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);
    void pUpdateText(const QString& HeaderText, const QString& InfoText);

    QPlainTextEdit* infoBox() const { return txtInfo; }

private:
    QPlainTextEdit* txtInfo = nullptr;
};
