// The colour picker tool window: colour field, colour blocks, hue, saturation and lightness bars,
// the code as text, and "Copy color code" and "Close" buttons.
#pragma once

#include "controls/ColorPickerModel.h"

#include <QPointer>
#include <QWidget>
#include <array>

class Clipboard;
class Clock;
class QLabel;
class QLineEdit;
class QScrollBar;
class ctlButtonGroup;
class ctlFormSmallStyle;
class modWinAPIProcedures;
namespace art {
class ArtRegistry;
}

class frmColorPicker : public QWidget, private ColorPickerOwner {
    Q_OBJECT
public:
    frmColorPicker(const art::ArtRegistry& art, const modWinAPIProcedures& windows,
                   Clipboard& clipboard, const Clock& clock, QWidget* parent = nullptr);

    // Opens beside OwnerForm. Color below 0 starts at white and answers nobody; 0 or more starts
    // there and answers every change through the owner's pSetColor (when it has one). PosX, PosY
    // and AlignToRight are accepted; the place comes from the placement beside the owner.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, int Color);
    void pClose();
    // Closes the window without clearing the open flag, as "Close" and the close sequence do.
    void unload();
    // Set by pShow, cleared only by pClose.
    bool mblnColorPickerOpen() const { return m_model.isOpen(); }

    const ColorPickerModel& model() const { return m_model; }
    QLabel* colorField() { return m_field; }
    QLabel* colorBlocks() { return m_blocks; }
    QLineEdit* codeText() { return m_code; }
    QScrollBar* valueBar(int index) { return m_bars[size_t(index)]; }
    QLineEdit* hslText(int index) { return m_hslTexts[size_t(index)]; }
    QWidget* colorBox() { return m_box; }
    ctlButtonGroup* buttons() { return m_buttons; }
    ctlFormSmallStyle* frame() { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pSetColor(const QString& code) override;
    void buildControls();
    void showColor();
    void copyCode();
    void buttonClicked(int index);

    const art::ArtRegistry& m_art;
    const modWinAPIProcedures& m_windows;
    Clipboard& m_clipboard;
    ColorPickerModel m_model;
    QPointer<QWidget> m_owner;
    QMetaObject::Connection m_ownerGone; // unloads the picker when the owner is destroyed
    QImage m_fieldImage;
    QImage m_blocksImage;
    QLabel* m_field = nullptr;
    QLabel* m_blocks = nullptr;
    QWidget* m_box = nullptr;
    QLineEdit* m_code = nullptr;
    std::array<QScrollBar*, 3> m_bars{};
    std::array<QLineEdit*, 3> m_hslTexts{};
    ctlButtonGroup* m_buttons = nullptr;
    ctlFormSmallStyle* m_frame = nullptr;
    bool m_guard = false; // set while the window writes its own boxes and bars
};
