// "Find": the small tool window through which the student searches the active document. It keeps
// no search logic: it writes the search text and options into the editor module's find state,
// asks the editor for new searches and next or previous steps, lists the find history and shows
// the result line the editor reports back.
#pragma once

#include <QWidget>

#include <functional>

class Clock;
struct HelpPopupText;
class QCheckBox;
class QComboBox;
class QLineEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
class modEditor;
namespace art {
class ArtRegistry;
}

class frmFind final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        const art::ArtRegistry& art;
        const Clock& clock;
        modEditor& editor;
        // Shows a help text in the program's help pop-up, owned by the window given.
        std::function<void(QWidget* owner, HelpPopupText& help)> showHelp;
    };

    frmFind(Parts parts, QWidget* parent);

    // Fills the controls, shows the window and places it: at the owner's left edge (its right
    // edge less this window's width with AlignToRight) plus PosX, and its top plus PosY. Modal
    // is not used. Showing it again while it is open fills and places it again.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);
    void pUpdateStatus(const QString& Text);

    void ctlButtonGroup1_BtnClick(int ButtonIdx);

    QComboBox* searchBox() const { return cboSearchText; }
    QCheckBox* optionBox(int index) const { return chkValue[index]; }
    QComboBox* mismatchList() const { return cboValue; }
    QLineEdit* statusBox() const { return txtStatus; }
    ctlButtonGroup* buttons() const { return ctlButtonGroup1; }

private:
    void pFillOptions();
    void pSetSearchText(const QString& Text, bool KeepPos);
    void pShowHelp();
    void cboSearchText_Change(const QString& text);
    void chkValue_Click(int Index);
    void cboValue_Click(int Index);

    Parts m_parts;
    bool m_filling = false; // set while pFillOptions loads the controls
    ctlFormSmallStyle* ctlFormSmallStyle1 = nullptr;
    QComboBox* cboSearchText = nullptr;
    QCheckBox* chkValue[2] = {};
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
    QComboBox* cboValue = nullptr;
    QLineEdit* txtStatus = nullptr;
};
