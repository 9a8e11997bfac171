// "Custom Color Scheme": one of the three custom schemes at a time, its name, status and eleven
// colours, each as a colour box, a #RRGGBB code and a "Set" button that opens the colour picker.
// The scheme shown is live in every open document while the window is open. What it edits is
// kept by ColorSchemeEditor; the window translates events and writes its boxes.
#pragma once

#include "controls/ColorPickerModel.h"
#include "tools/colorscheme/ColorSchemeEditor.h"

#include <QWidget>
#include <array>

class Clock;
class QLabel;
class QLineEdit;
class QRadioButton;
class ctlButtonGroup;
class ctlFormStyle;
class frmColorPicker;
namespace art {
class ArtRegistry;
}

class frmColorSchemeProps final : public QWidget, public ColorPickerOwner {
    Q_OBJECT
public:
    static constexpr int kWidth = 266;
    static constexpr int kHeight = 513;

    frmColorSchemeProps(EditorColorSchemes& schemes, frmColorPicker& picker,
                        const art::ArtRegistry& art);

    // Shows the window modeless and puts it at the owner's left edge + x and top edge + y, kept
    // on the owner's screen. NoDock True would place it beside the owner instead; no caller
    // passes it.
    void pShow(QWidget* OwnerForm, int x, int y, bool NoDock);
    // The colour picker's answer: the current row's code box takes the code, then it is applied.
    void pSetColor(const QString& HexColor) override;
    // "Close" and the title bar: the scheme chosen in the settings is live again, and the
    // window asks to be unloaded.
    void unload();

    // Events of the controls.
    void optButton_Click(int index);
    void pPickColor(int row, bool closeOnly);
    void ctlButtonGroup2_BtnClick(int ButtonIdx);

    const ColorSchemeEditor& editor() const { return m_editor; }
    QLineEdit* txtColorSchemeName() const { return m_name; }
    QLineEdit* txtColorSchemeStatus() const { return m_status; }
    QLabel* lblSyntaxType(int row) const { return m_rows[std::size_t(row)].name; }
    QLabel* txtColor(int row) const { return m_rows[std::size_t(row)].box; }
    QLineEdit* txtColorCode(int row) const { return m_rows[std::size_t(row)].code; }
    QLabel* lblBackground(int row) const { return m_rows[std::size_t(row)].background; }
    QRadioButton* optButton(int index) const { return m_options[std::size_t(index)]; }
    ctlButtonGroup* ctlButtonGroupSet() const { return m_setButtons; }
    ctlButtonGroup* ctlButtonGroup2() const { return m_buttons; }
    ctlFormStyle* ctlFormStyle1() const { return m_frame; }

signals:
    void unloadRequest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowControls {
        QLabel* background = nullptr;
        QLabel* name = nullptr;
        QLabel* box = nullptr;
        QLineEdit* code = nullptr;
    };

    void buildControls();
    void buildRows();
    void pRefreshEntries();
    void showRowColor(int row);
    void pApplyColorCode(const QString& code);

    ColorSchemeEditor m_editor;
    frmColorPicker& m_picker;
    const art::ArtRegistry& m_art;
    bool m_refreshing = false; // set while the window writes its own boxes
    std::array<QRadioButton*, 3> m_options{};
    std::array<RowControls, kEditorColorCount> m_rows{};
    QLineEdit* m_name = nullptr;
    QLineEdit* m_status = nullptr;
    ctlButtonGroup* m_setButtons = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    ctlFormStyle* m_frame = nullptr;
};
