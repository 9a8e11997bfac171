// "File Explorer Properties": which file types the explorer lists, whether files are sorted by
// date and show their age, and the font size. Every change is stored, applied to the explorer
// and saved at once; "OK" only closes the dialog.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class Clock;
class IniSectionSaver;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class ctlButtonGroup;
class ctlFormSmallStyle;
struct FileExplorerSettings;
namespace art {
class ArtRegistry;
}

class frmFileExplorerProps final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        FileExplorerSettings& settings;
        IniSectionSaver& saver;
        const art::ArtRegistry& art;
        const Clock& clock;
        std::function<void()> propsUpdate; // frmFileExplorer.pPropsUpdate, loading it when needed
    };

    static constexpr int kFontsizeMin = 7;
    static constexpr int kFontsizeMax = 14;

    explicit frmFileExplorerProps(Parts parts);

    // Places the dialog at the owner's left edge (its right edge less this dialog's width with
    // AlignToRight) plus PosX, and its top edge plus PosY, shows it and fills its controls.
    // Modal is not used.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);
    // Fills the controls and shows the dialog topmost at the screen position (Left, Top).
    void pUpdateAndShow(int Left, int Top);

    QListWidget* lstFileTypes() const { return m_types; }
    QCheckBox* chkValue(int index) const { return m_checks.at(std::size_t(index)); }
    QComboBox* cboValue() const { return m_fontSizes; }
    QLineEdit* txtValue() const { return m_text; }
    ctlButtonGroup* ctlButtonGroup1() const { return m_ok; }

signals:
    // "OK" or the title bar: the dialog is to be unloaded.
    void unloadRequest();

private:
    void buildControls();
    void pLoadValues();
    void pChecksFromTypeList(const QString& TypeList);
    void lstFileTypes_ItemCheck(QListWidgetItem* item);
    void cboValue_Click(int index);
    void chkValue_Click(int index, bool checked);
    void pApply();

    Parts m_parts;
    bool m_loading = false; // set while the dialog fills its controls
    QListWidget* m_types = nullptr;
    std::array<QCheckBox*, 3> m_checks{};
    QLineEdit* m_text = nullptr;
    QComboBox* m_fontSizes = nullptr;
    ctlButtonGroup* m_ok = nullptr;
    ctlFormSmallStyle* m_frame = nullptr;
};
