// The serial monitor window: building, layout, panes, sending and the connection's calls.
#include "run/ui/frmSerialTerm.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/QtColor.h"
#include "run/monitor/SerialMonitorLayout.h"
#include "run/serial/CommConnection.h"
#include "run/serial/modComm.h"
#include "run/serial/modSerialComm.h"
#include "run/ui/CommPortPanel.h"
#include "run/ui/SerialTermConfigPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// Longest line, in characters, that the send box accepts.
constexpr int kEntryMax = 1024;
constexpr int kSyncDelayMs = 15;
const QColor kLabelBack(212, 208, 200);
const QColor kHeaderBack(221, 221, 221);

// Brings a pane's last line into view; the panes always show their newest text.
void showEnd(QPlainTextEdit* box)
{
    box->moveCursor(QTextCursor::End);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

// Shows a pane's changes in its text box, keeping the view at the end.
void applyPane(QPlainTextEdit* box, MonitorPane& pane)
{
    // A change either replaces the whole text (reset) or cuts removedFront characters off the
    // start and appends text. For example, removedFront 10 with text "AB\n" deletes the first 10
    // characters, then adds "AB\n" at the end.
    const MonitorPane::Change change = pane.takeChange();
    if (change.reset) {
        box->setPlainText(change.text);
    } else {
        QTextCursor cursor(box->document());
        if (change.removedFront > 0) {
            cursor.movePosition(QTextCursor::Start);
            // With KeepAnchor the cursor selects from the start forward by removedFront
            // characters, and that selection is removed.
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                                change.removedFront);
            cursor.removeSelectedText();
        }
        if (!change.text.isEmpty()) {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(change.text);
        }
    }
    showEnd(box);
}

} // namespace

// A drawn one-line label: upward when it is higher than wide, else across.
class SerialTermLabel final : public QWidget {
public:
    SerialTermLabel(QWidget* parent, QColor back, int pixels, bool centered)
        : QWidget(parent), m_back(back), m_pixels(pixels), m_centered(centered)
    {
    }
    void setText(const QString& text)
    {
        m_text = text;
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_back);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(m_pixels);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // A label 20 wide and 150 high counts as vertical. The painter moves to the bottom-left
        // corner and turns -90°, and the area becomes 150 by 20, so the text reads from bottom to
        // top.
        const bool vertical = width() < height();
        QRect area = rect();
        if (vertical) {
            painter.translate(0, height());
            painter.rotate(-90);
            area = QRect(0, 0, height(), width());
        }
        painter.drawText(area, (m_centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                         m_text);
    }

private:
    QString m_text;
    QColor m_back;
    int m_pixels = 12;
    bool m_centered = true;
};

frmSerialTerm::frmSerialTerm(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_parts(std::move(parts)), m_rx(m_parts.terminals.loadMonitor(m_options, *this)),
      m_tx(m_options, [this](const std::uint8_t* bytes, int count) {
          return m_parts.port.pPortWrite(bytes, count);
      })
{
    setWindowTitle(QStringLiteral("Serial Monitor/Terminal"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(450, 300);
    setMaximumSize(1600, 1000);
    resize(kWidth, kHeight);
    buildTop();
    buildPanes();
    buildBottom();
    m_config = new SerialTermConfigPanel(m_parts.art, this);
    m_config->hide();
    buildFrame();
    // Loading stays true while the lists are filled, the [Serial Monitor] settings are read and
    // the controls are set from them. It goes false before the receive options, layout and colours
    // are applied.
    m_options.Loading = true;
    pOptionListsFill();
    pSettings(SettingsMode::Load, m_options, m_parts.settings, m_parts.saver);
    pSettingsToControls();
    m_options.Loading = false;
    m_rx.pRxMsgTermApply();
    pLayoutSet();
    pColorsApply(false);
    pColorsApply(true);
    pBaudLabelSet(m_options.BaudValue);
    pStatusLabelsUpdate();
    // The receive ring is restarted before the monitor link is attached, so the monitor sees only
    // bytes that arrive after loading.
    m_parts.comm.pRxRingReset();
    m_parts.comm.attachMonitor(&m_parts.terminals.monitorLink());
    m_entry->setMaxLength(kEntryMax);
    m_timer1.setInterval(kStatusIntervalMs);
    connect(&m_timer1, &QTimer::timeout, this, &frmSerialTerm::pStatusLabelsUpdate);
    m_timer1.start();
    // The sync timer is single-shot and scheduleSync only starts it when idle. Many changes within
    // 15 ms are therefore shown by a single syncPanes.
    m_sync.setSingleShot(true);
    m_sync.setInterval(kSyncDelayMs);
    connect(&m_sync, &QTimer::timeout, this, &frmSerialTerm::syncPanes);
}

frmSerialTerm::~frmSerialTerm()
{
    // Closing the monitor closes the board connection, the terminal's included.
    m_parts.comm.attachMonitor(nullptr);
    m_parts.terminals.unloadMonitor();
    m_parts.connection.pComConnect(false, 0);
}

void frmSerialTerm::buildFrame()
{
    m_frame = new ctlFormStyle(this, m_parts.art);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    m_frame->uDocking(false);
    m_frame->uFormDrag(false);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uStayOnTop(true);
    m_frame->uHelpButton(true);
    m_frame->uBorderPctBoxs(false);
    m_frame->uHideWhenClosed(false);
    m_frame->uResizable(true);
    m_frame->uClientCls(true);
    m_frame->pRefresh();
    m_frame->pUpdateSizeLimits(450, 1600, 300, 1000);
    connect(m_frame, &ctlFormStyle::HelpShow, this, &frmSerialTerm::pHelpShow);
}

void frmSerialTerm::buildTop()
{
    m_row1 = commButtonRow(this, m_parts.art, {{"Select Port", 136}, {"Open", 92}, {"Close", 94}},
                           2, 3, 6, 24);
    // Button 0 asks for the port window only when a selectPort callback was given. Open and Close
    // go straight to the connection.
    connect(m_row1, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0 && m_parts.selectPort)
            m_parts.selectPort(this);
        else if (index == 1)
            m_parts.connection.pComConnect(true, 0);
        else if (index == 2)
            m_parts.connection.pComConnect(false, 0);
    });
    auto* status = new QWidget(this);
    status->setGeometry(335, 24, 166, 33);
    const QFont arial = pointFont("Arial", 8.25);
    const auto fixed = [&](QWidget* parent, const char* text, int x, int y) {
        auto* label = new QLabel(QString::fromLatin1(text), parent);
        label->setFont(arial);
        label->move(x, y);
        label->adjustSize();
        return label;
    };
    fixed(status, "Port:", 2, 1);
    m_port = fixed(status, "Com1", 36, 1);
    m_port->setFixedWidth(128);
    fixed(status, "Baud:", 2, 17);
    m_baud = fixed(status, "9600", 36, 17);
    m_baud->setFixedWidth(128);
    fixed(this, "Rx Bytes:", 505, 26);
    fixed(this, "Rx Msgs:", 505, 46);
    // Both counters share one read-only look and start at "0".
    for (QLineEdit** box : {&m_rxBytes, &m_rxMsgs}) {
        *box = new QLineEdit(QStringLiteral("0"), this);
        (*box)->setReadOnly(true);
        (*box)->setFont(arial);
        (*box)->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);"));
    }
    m_rxBytes->setGeometry(557, 24, 70, 18);
    m_rxMsgs->setGeometry(557, 44, 70, 18);
}

void frmSerialTerm::buildPanes()
{
    const QFont courier = pointFont("Courier New", 8.25);
    m_rxLabel = new SerialTermLabel(this, kLabelBack, 12, true);
    m_rxLabel->setText(QStringLiteral("Received (Rx) Data"));
    m_txLabel = new SerialTermLabel(this, kLabelBack, 12, true);
    m_txLabel->setText(QStringLiteral("Transmitted (Tx) Data"));
    m_header = new SerialTermLabel(this, kHeaderBack, 11, false);
    m_rxData = new QPlainTextEdit(this);
    m_txData = new QPlainTextEdit(this);
    for (QPlainTextEdit* pane : {m_rxData, m_txData}) {
        pane->setReadOnly(true);
        pane->setFont(courier);
        pane->setLineWrapMode(QPlainTextEdit::NoWrap);
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    m_entry = new QLineEdit(this);
    m_entry->setFont(courier);
    // The event filter catches Enter in this line; see eventFilter.
    m_entry->installEventFilter(this);
    m_sendRow = commButtonRow(this, m_parts.art, {{"Send", 40}}, 0, 1, 0, 0);
    connect(m_sendRow, &ctlButtonGroup::BtnClick, this, &frmSerialTerm::pTxSend);
}

void frmSerialTerm::buildBottom()
{
    m_bottom = new QWidget(this);
    m_bottom->setAutoFillBackground(true);
    QPalette grey = m_bottom->palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    m_bottom->setPalette(grey);
    m_row2 = commButtonRow(m_bottom, m_parts.art, {{"Clear All", 65}, {"Setup", 50}, {"Help", 45}},
                           2, 0, 4, 1);
    connect(m_row2, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            pClearAll();
        else if (index == 1)
            pConfigPanelShow(!m_options.ConfigShown);
        else
            pHelpShow();
    });
    const QFont arial = pointFont("Arial", 8.25);
    auto* layoutLabel = new QLabel(QStringLiteral("Layout:"), m_bottom);
    layoutLabel->setFont(arial);
    layoutLabel->move(182, 5);
    layoutLabel->adjustSize();
    m_layoutList = new QComboBox(m_bottom);
    m_layoutList->setFont(arial);
    m_layoutList->setGeometry(225, 1, 153, 21);
    // The layout list reports its choice as option index 9, like the option lists of the setup
    // panel.
    connect(m_layoutList, &QComboBox::activated, this, [this] { cboValue_Click(9); });
    m_pause = new QCheckBox(QStringLiteral("Pause"), m_bottom);
    m_pause->setFont(arial);
    m_pause->move(390, 5);
    m_pause->adjustSize();
    // Pause writes straight into the options, with no other step.
    connect(m_pause, &QCheckBox::toggled, this, [this](bool on) { m_options.Paused = on; });
    auto* autoDisconnect = new QCheckBox(QStringLiteral("Auto Disconnect (Windows only)"), m_bottom);
    autoDisconnect->setFont(arial);
    autoDisconnect->move(455, 5);
    autoDisconnect->adjustSize();
}

void frmSerialTerm::pSerialTermShow(QWidget* owner)
{
    // Only the first showing with an owner places the window, 60 pixels right and down from the
    // owner. Later showings leave it wherever it was moved.
    if (!m_placed && owner) {
        m_placed = true;
        moveBesideOwner(*this, *owner, QPoint(60, 60));
    }
    show();
    // The send line takes the keyboard; a layout without one gives it to the receive pane.
    QWidget* first = m_entry;
    if (m_entry->isHidden())
        first = m_rxData;
    takeKeyboard(*this, first);
}

void frmSerialTerm::pLayoutSet()
{
    // The `::` calls the free layout function, not this member of the same name. It places
    // everything from the window size, the chosen layout and the setup panel's size.
    const SerialMonitorLayout at =
        ::pLayoutSet(width(), height(), m_options.Layout, m_config->size());
    m_config->move(at.config.topLeft());
    m_rxData->setGeometry(at.rxPane);
    m_rxLabel->setGeometry(at.rxLabel);
    m_header->setGeometry(at.header);
    m_txData->setVisible(at.txShown);
    m_txLabel->setVisible(at.txShown);
    // Hidden panes keep their old geometry; only the shown ones are placed.
    if (at.txShown) {
        m_txData->setGeometry(at.txPane);
        m_txLabel->setGeometry(at.txLabel);
    }
    m_entry->setVisible(at.entryShown);
    m_sendRow->setVisible(at.entryShown);
    if (at.entryShown) {
        m_entry->setGeometry(at.entry);
        m_sendRow->move(at.sendRow);
    }
    m_bottom->setGeometry(at.bottom);
    // A text box that gets shorter keeps its top line, which would hide the newest lines.
    showEnd(m_rxData);
    showEnd(m_txData);
    // The setup panel stays above the panes it overlaps.
    m_config->raise();
    m_rxLabel->update();
    m_txLabel->update();
    pRxHeaderDraw();
}

void frmSerialTerm::pRxHeaderDraw()
{
    m_header->setText(pRxHeaderText(m_options.TimeStamp, m_options.DataFormat));
}

QString frmSerialTerm::headerText() const { return m_header->text(); }

void frmSerialTerm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The setup panel is created only after the panes and rows, and pLayoutSet reads its size.
    // Resizes that come before it exists are skipped.
    if (m_config)
        pLayoutSet();
}

bool frmSerialTerm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return or Enter empties the line and is swallowed even when send-on-Enter is off. The
        // typed text is then lost rather than sent.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_options.TxSendOnEnter)
                pTxSend();
            m_entry->clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSerialTerm::pTxSend()
{
    m_tx.pTxSend(m_entry->text());
    // Only a send that left bytes unwritten is reported to the connection, with the unsent and
    // total counts.
    if (m_tx.lastNotSent() > 0)
        m_parts.connection.pSendShort(m_tx.lastNotSent(), m_tx.lastCount());
    pStatusLabelsUpdate();
    scheduleSync();
}

// The counters update at once, while the panes wait for the shared 15 ms sync.
void frmSerialTerm::changed()
{
    showCounts();
    scheduleSync();
}

void frmSerialTerm::showCounts()
{
    m_rxBytes->setText(QString::number(m_rx.shownBytes()));
    m_rxMsgs->setText(QString::number(m_rx.shownMessages()));
}

void frmSerialTerm::pUpdateCommState(bool EnableOpen, bool EnableClose)
{
    m_row1->pSetEnableState(2, EnableOpen, false);
    m_row1->pSetEnableState(3, EnableClose, true);
    // The port opened or closed: its name and rate are shown now, not at the next second.
    m_tx.clearNotSent();
    pStatusLabelsUpdate();
}

void frmSerialTerm::pStatusLabelsUpdate()
{
    int port = 0;
    QString text;
    int baud = 0;
    m_parts.connection.pComGetPortStatus(port, text, baud);
    // A Send that could not deliver every byte says so in red until a Send delivers all.
    const QString notSent = m_tx.notSentText();
    // While a send has bytes not delivered, the port label shows that note instead of the port
    // text. The tooltip then joins both as "port: note".
    const QString shown = notSent.isEmpty() ? text : notSent;
    // A long port line is shortened with "..." rather than cut; the whole line is its tip.
    m_port->setText(m_port->fontMetrics().elidedText(shown, Qt::ElideRight, m_port->width()));
    m_port->setStyleSheet(notSent.isEmpty() ? QString() : QStringLiteral("color: red;"));
    m_port->setToolTip(notSent.isEmpty() ? text : text + QStringLiteral(": ") + notSent);
    pBaudLabelSet(baud);
}

void frmSerialTerm::pBaudLabelSet(int baud) { m_baud->setText(QString::number(baud)); }

void frmSerialTerm::pClearAll()
{
    // Clearing resets both counters to 0 and redraws the panes at once instead of waiting for the
    // timer.
    m_rx.pClearAll();
    m_tx.pane().clear();
    m_rxBytes->setText(QStringLiteral("0"));
    m_rxMsgs->setText(QStringLiteral("0"));
    syncPanes();
}

void frmSerialTerm::runRxTest()
{
    // An RxTest value of 0 feeds the ASCII table; any other value feeds the added bytes.
    if (m_options.RxTest == 0)
        m_rx.pRxTestAsciiTable();
    else
        m_rx.pRxTestAddBytes();
    showCounts();
    syncPanes();
}

void frmSerialTerm::scheduleSync()
{
    if (!m_sync.isActive())
        m_sync.start();
}

void frmSerialTerm::syncPanes()
{
    applyPane(m_rxData, m_rx.pane());
    applyPane(m_txData, m_tx.pane());
}

void frmSerialTerm::pHelpShow()
{
    // With no showHelp callback, the help text is built but never shown.
    HelpPopupText help = pSerialMonitorHelp();
    if (m_parts.showHelp)
        m_parts.showHelp(this, help);
}
