// The "Serial Monitor/Terminal" window: the board's bytes shown in one of six formats, lines typed
// and sent to the board, its options panel and four pane layouts. Its engines are the receive
// display, the transmit path and the options record; this window translates and shows.
#pragma once

#include "run/RunTerminals.h"
#include "run/monitor/SerialMonitorOptions.h"
#include "run/monitor/SerialMonitorRx.h"
#include "run/monitor/SerialMonitorTx.h"
#include "run/serial/CommHelp.h"
#include "run/serial/CommHost.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class CommConnection;
class IniSectionSaver;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class SerialTermConfigPanel;
class SerialTermLabel;
class ctlButtonGroup;
class ctlFormStyle;
class modComm;
class modSerialComm;
struct AppSettings;
namespace art {
class ArtRegistry;
}

class frmSerialTerm final : public QWidget, private RunTerminals::MonitorView {
    Q_OBJECT
public:
    static constexpr int kWidth = 700;
    static constexpr int kHeight = 476;
    static constexpr int kStatusIntervalMs = 1000;

    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        const art::ArtRegistry& art;
        modComm& comm;          // the receive ring it is loaded into
        modSerialComm& port;    // where typed lines go
        CommConnection& connection;
        RunTerminals& terminals; // where its receive display lives while it is loaded
        // "Select Port": the serial connection window beside the monitor (108, 58).
        std::function<void(QWidget* monitor)> selectPort;
        // The help pop-up.
        std::function<void(QWidget* owner, HelpPopupText& help)> showHelp;
    };

    // Loads the window hidden: options from [Serial Monitor], the ring restarted for it.
    frmSerialTerm(Parts parts, QWidget* parent);
    // The unload: the connection's close request, and the ring forgets the monitor.
    ~frmSerialTerm() override;

    // modComm.pSerialTermShow: shows the window modeless; the first time a little below and
    // right of owner's top left, so the owner's title bar stays free.
    void pSerialTermShow(QWidget* owner);

    // The connection's enable states of the Open and Close buttons.
    void pUpdateCommState(bool EnableOpen, bool EnableClose) override;

    // Timer1: the port and baud labels from the connection window.
    void pStatusLabelsUpdate();
    // Shows what the receive and transmit engines changed in the panes (the window does it at
    // most once every 15 ms).
    void syncPanes();

    // For tests.
    const SerialMonitorOptions& options() const { return m_options; }
    SerialMonitorRx& rx() { return m_rx; }
    SerialMonitorTx& tx() { return m_tx; }
    QComboBox* cboValue(int index) const;
    QCheckBox* chkValue() const;
    QCheckBox* pauseBox() const { return m_pause; }
    SerialTermConfigPanel* configPanel() const { return m_config; }
    ctlButtonGroup* portRow() const { return m_row1; }
    ctlButtonGroup* bottomRow() const { return m_row2; }
    ctlButtonGroup* sendRow() const { return m_sendRow; }
    QPlainTextEdit* rxPane() const { return m_rxData; }
    QPlainTextEdit* txPane() const { return m_txData; }
    QLineEdit* entry() const { return m_entry; }
    QLineEdit* rxBytesBox() const { return m_rxBytes; }
    QLineEdit* rxMsgsBox() const { return m_rxMsgs; }
    QLabel* portLabel() const { return m_port; }
    QLabel* baudLabel() const { return m_baud; }
    QString headerText() const;
    ctlFormStyle* frame() const { return m_frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildTop();
    void buildPanes();
    void buildBottom();
    void pOptionListsFill();
    void pSettingsToControls();
    void pSettingsStore();
    void cboValue_Click(int Index);
    void chkValue_Click(bool checked);
    void pColorsApply(bool isTx);
    void pBaudLabelSet(int baud);
    void pConfigPanelShow(bool show);
    void pSetDefaults();
    void pLayoutSet();
    void pRxHeaderDraw();
    void pHelpShow();
    void pTxSend();
    void pClearAll();
    void runRxTest();
    void scheduleSync();
    // RunTerminals::MonitorView: bytes arrived or a message ended.
    void changed() override;
    void showCounts();

    Parts m_parts;
    SerialMonitorOptions m_options;
    SerialMonitorRx& m_rx;
    SerialMonitorTx m_tx;
    ctlFormStyle* m_frame = nullptr;
    ctlButtonGroup* m_row1 = nullptr;    // "Select Port", "Open", "Close"
    ctlButtonGroup* m_row2 = nullptr;    // "Clear All", "Setup", "Help"
    ctlButtonGroup* m_sendRow = nullptr; // "Send"
    QLabel* m_port = nullptr;
    QLabel* m_baud = nullptr;
    QLineEdit* m_rxBytes = nullptr;
    QLineEdit* m_rxMsgs = nullptr;
    SerialTermLabel* m_rxLabel = nullptr;
    SerialTermLabel* m_txLabel = nullptr;
    SerialTermLabel* m_header = nullptr;
    QPlainTextEdit* m_rxData = nullptr;
    QPlainTextEdit* m_txData = nullptr;
    QLineEdit* m_entry = nullptr;
    QWidget* m_bottom = nullptr;
    QComboBox* m_layoutList = nullptr; // cboValue(9)
    QCheckBox* m_pause = nullptr;
    SerialTermConfigPanel* m_config = nullptr;
    QTimer m_timer1;  // the status labels, every second
    QTimer m_sync;    // pane updates, at most every 15 ms
    bool m_placed = false;
};
