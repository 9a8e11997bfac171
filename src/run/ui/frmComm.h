// The "Serial Connection" window: the student picks the board's port, connects and disconnects,
// and reads the time-stamped log of the connection. The connection itself lives on without the
// window (CommConnection); this window shows it and raises its requests. Closing only hides it.
#pragma once

#include "controls/ui/frmPopUpBalloon.h"
#include "run/serial/CommHelp.h"
#include "run/serial/CommHost.h"

#include <QWidget>

#include <functional>

class CommConnection;
class CommPortPanel;
class QLabel;
class QPlainTextEdit;
class SerialPortLister;
class ctlButtonGroup;
class ctlFormStyle;
class modDevInfo;
struct AppSettings;
namespace art {
class ArtRegistry;
}

class frmComm final : public QWidget, public CommView, public BalloonHelpOwner {
    Q_OBJECT
public:
    static constexpr int kWidth = 440;
    static constexpr int kLogWidth = 880;
    static constexpr int kHeight = 268;

    struct Parts {
        CommConnection& connection;
        modDevInfo& devices;
        const SerialPortLister& lister;
        const AppSettings& settings;
        const art::ArtRegistry& art;
        // The help pop-up: shows the text owned by the window given.
        std::function<void(QWidget* owner, HelpPopupText& help)> showHelp;
    };

    // Loads the window hidden at (5, 30) on the screen.
    frmComm(Parts parts, QWidget* parent);
    ~frmComm() override;

    // Shows the window at the owner's top-left plus (Left, Top) (not moved when both are below
    // 1) and restarts the start-up sequence: the port panel opens on the 6th tick.
    void pShow(QWidget* OwnerForm, int Left, int Top, bool FindPorts);
    // A line for the message log.
    void pLogAdd(const QString& Text);
    // The balloon's Help button: the connection help.
    void pPopUpBalloonHelp() override;

    // CommView.
    void startUpStep(int step) override;
    void logChanged() override;
    void statusChanged() override;
    void openCountChanged() override;
    void buttonsChanged() override;
    void portSelected() override;
    void portLabelChanged() override;

    // For tests.
    CommPortPanel* portPanel() const { return m_panel; }
    ctlButtonGroup* connectRow() const { return m_connectRow; }
    ctlButtonGroup* bottomRow() const { return m_bottomRow; }
    ctlButtonGroup* clearLogRow() const { return m_clearLogRow; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* portLabel() const { return m_port; }
    QLabel* openCounter() const { return m_openCount; }
    QPlainTextEdit* logBox() const { return m_log; }
    ctlFormStyle* frame() const { return m_frame; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildConnectionBox();
    void buildLog();
    void pPortPanelShow();
    void pPortListFill();
    void pDeviceManagerOpen();
    void pLogWidthToggle();
    void pShowHelp();
    void showHelpText(HelpPopupText help);

    Parts m_parts;
    bool m_logShown = false; // the Log button's toggle
    ctlFormStyle* m_frame = nullptr;
    QLabel* m_status = nullptr;     // lblCommStatus
    QLabel* m_openCount = nullptr;  // lblPortOpenCtr
    QLabel* m_port = nullptr;       // lblComPort
    ctlButtonGroup* m_connectRow = nullptr; // "Select Port", "Connect", "Disconnect"
    ctlButtonGroup* m_bottomRow = nullptr;  // "Open Device Manager", "Log", "Exit"
    ctlButtonGroup* m_clearLogRow = nullptr;
    CommPortPanel* m_panel = nullptr;
    QPlainTextEdit* m_log = nullptr;
};
