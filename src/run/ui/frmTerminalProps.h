// The terminal properties dialog: where the terminal docks and whether a run clears it. Each
// change is stored and saved at once; OK only closes the dialog.
#pragma once

#include <QWidget>

#include <functional>

struct AppSettings;
class Clock;
class IniSectionSaver;
class QCheckBox;
class QComboBox;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmTerminalProps final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        const art::ArtRegistry& art;
        const Clock& clock;
        std::function<void()> propsUpdate; // frmTerminal.pPropsUpdate
    };

    frmTerminalProps(Parts parts, QWidget* parent);

    // Shows the dialog at the owner's left edge (its right edge less the dialog's width with
    // AlignToRight) plus PosX, and its top edge plus PosY, then loads the controls from the
    // settings. Modal is not used: the dialog is modeless.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);
    // Loads the controls and shows the dialog at the screen position (Left, Top), topmost.
    void pUpdateAndShow(int Left, int Top);

    QComboBox* dockingList() const { return m_docking; }
    QCheckBox* clearOnRunBox() const { return m_clearOnRun; }
    ctlButtonGroup* okRow() const { return m_ok; }

private:
    void pFillValues();
    void cboValue_Click(int index);
    void chkValue_Click(bool checked);
    void pApply();

    Parts m_parts;
    bool m_filling = false; // set while the code loads the controls
    QComboBox* m_docking = nullptr;
    QCheckBox* m_clearOnRun = nullptr;
    ctlButtonGroup* m_ok = nullptr;
    ctlFormSmallStyle* m_frame = nullptr;
};
