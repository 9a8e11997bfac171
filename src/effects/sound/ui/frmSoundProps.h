// The "Sound Properties" dialog: the General MIDI voice of the key tones, and a manual test mode in
// which four sliders set the tone. Every change applies at once and lasts for the run; nothing is
// saved, and OK only closes the dialog.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

class Clock;
class QCheckBox;
class QLabel;
class QListWidget;
class QScrollBar;
class ctlButtonGroup;
class ctlFormSmallStyle;
class frmHelpPopup;
class modMIDIAPI;
class modWoSound;
namespace art {
class ArtRegistry;
}

class frmSoundProps final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowCount = 4;

    struct Parts {
        modMIDIAPI& midi;
        modWoSound& sound;
        const art::ArtRegistry& art;
        const Clock& clock;
        // "Show Diagnostics": the sound diagnostics view owned by the dialog.
        std::function<void(QWidget* owner)> pSoundGenShow;
        // The program's help pop-up; null shows no help.
        std::function<frmHelpPopup*()> helpPopup;
    };

    // The load; the dialog closes for good (OK or its close button) and the next show makes a new
    // one.
    explicit frmSoundProps(Parts parts);

    // Shows the dialog owned by OwnerForm at the owner's left edge (its right edge less the
    // dialog's width with AlignToRight) plus PosX, and its top plus PosY, then fills the controls.
    // Modal is not used: the dialog is modeless.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);

    QListWidget* voiceList() const { return m_voices; }
    QCheckBox* manualBox() const { return m_manual; }
    QScrollBar* slider(int row) const { return m_rows[std::size_t(row)].slider; }
    QLabel* valueLabel(int row) const { return m_rows[std::size_t(row)].value; }
    QLabel* nameLabel(int row) const { return m_rows[std::size_t(row)].name; }
    ctlButtonGroup* buttonRow() const { return m_buttons; }

private:
    struct SliderRow {
        QLabel* name = nullptr;
        QScrollBar* slider = nullptr;
        QLabel* value = nullptr;
    };

    void buildVoiceFrame();
    void buildManualFrame();
    void buildSliderRow(QWidget* frame, int row);
    void fillControls();
    int& storedValue(int row);
    void scrSoundParam_Change(int row, int value);
    void chkUseManualControl_Click(bool checked);
    void lstMidiVoices_Click(int listIndex);
    void ctlButtonGroup1_BtnClick(int index);
    void showHelp();

    Parts m_parts;
    bool m_loading = false; // set while the dialog fills its own controls
    ctlFormSmallStyle* m_frame = nullptr;
    QListWidget* m_voices = nullptr;
    QCheckBox* m_manual = nullptr;
    std::array<SliderRow, kRowCount> m_rows{};
    ctlButtonGroup* m_buttons = nullptr;
};
