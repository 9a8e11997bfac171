// "Clipboard Properties": the font size of the three local clipboards and, for each, whether a
// copy replaces its text or is appended to it, and its text colour. Every change is stored,
// applied and saved at once; OK only closes the dialog.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

struct AppSettings;
class Clock;
class IniSectionSaver;
class QComboBox;
class QRadioButton;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmEditorClipboardProps final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        const art::ArtRegistry& art;
        const Clock& clock;
        AppSettings& settings;
        IniSectionSaver& saver;
        std::function<void()> propsUpdate; // frmEditorClipboards.pPropsUpdate
    };

    frmEditorClipboardProps(Parts parts, QWidget* parent);

    // Shows the dialog at the owner's left edge (its right edge less the dialog's width with
    // AlignToRight) plus PosX and its top plus PosY, then fills it from the settings.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);

    // cboValue(0) the font sizes, cboValue(1..3) the clipboards' colours.
    QComboBox* list(int index) const { return cboValue[std::size_t(index)]; }
    // Option 0 "Copy appends text", 1 "Copy replaces text" of clipboard n (1..3).
    QRadioButton* copyOption(int clipboard, int option) const
    {
        return optCopy[std::size_t(clipboard - 1)][std::size_t(option)];
    }
    ctlButtonGroup* okRow() const { return ctlButtonGroup1; }

private:
    void pLoadValues();
    void pApply();
    void cboValue_Click(int Index);
    void optCopy_Click(int clipboard, int Index);

    Parts m_parts;
    bool m_loading = false; // set while pLoadValues fills the controls
    ctlFormSmallStyle* ctlFormSmallStyle1 = nullptr;
    std::array<QComboBox*, 4> cboValue{};
    std::array<std::array<QRadioButton*, 2>, 3> optCopy{};
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
};
