// The "Sound Generation Diagnostics" view: the MIDI output devices, their capabilities and the
// MIDI error log. Loading it runs the device start; its close button only hides it, and
// "Refresh" shows the log's latest lines without asking the devices again.
#pragma once

#include <QWidget>

#include <functional>

class Clock;
class QListWidget;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
class modMIDIAPI;
namespace art {
class ArtRegistry;
}

class frmSoundGen final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        modMIDIAPI& midi;
        std::function<void()> pInitMidi; // the device start, which runs once until a close
        const art::ArtRegistry& art;
        const Clock& clock;
    };

    // The load: the controls, the device start and the first fill of the view.
    explicit frmSoundGen(Parts parts);

    // Shows the view modeless, owned by owner, with its last contents: beside the owner the first
    // time, afterwards where it stands.
    void pShow(QWidget* owner);
    // Fills the view from the MIDI layer's device list, capabilities text and error log.
    void pRefreshView();

    QListWidget* deviceList() const { return m_devices; }
    QPlainTextEdit* capsText() const { return m_caps; }
    QPlainTextEdit* errorLog() const { return m_errorLog; }
    ctlButtonGroup* buttonRow() const { return m_buttons; }
    ctlFormSmallStyle* titleBar() const { return m_frame; }

signals:
    // The view was filled again (the program's test dump follows it).
    void viewRefreshed();

private:
    void buildDeviceFrames();
    void buildToneVisuals();
    void ctlButtonGroup1_BtnClick(int index);

    Parts m_parts;
    ctlFormSmallStyle* m_frame = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QListWidget* m_devices = nullptr;
    QPlainTextEdit* m_caps = nullptr;
    QPlainTextEdit* m_errorLog = nullptr;
    bool m_placed = false; // shown once, so it keeps the place it has
};
