// The serial connection window over its connection.
#include "run/ui/frmComm.h"

#include "common/AppSettings.h"
#include "controls/ui/PointFont.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/QtColor.h"
#include "run/serial/CommConnection.h"
#include "run/serial/modDevInfo.h"
#include "run/ui/CommPortPanel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// An EnumCnt above this leaves the port list empty.
constexpr int kNumberedListMax = 64;

QString forTextBox(QString text)
{
    // CRLF pairs become single LFs before the text goes into the log box.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

frmComm::frmComm(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Serial Connection"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(background);
    setFixedSize(kWidth, kHeight);
    move(5, 30);
    // The port panel is made after the boxes and the log, so as the later child it is stacked
    // above them.
    buildConnectionBox();
    buildLog();
    m_panel = new CommPortPanel(m_parts.art, this);
    m_panel->hide();
    connect(m_panel, &CommPortPanel::lineClicked, this,
            [this](const QString& text, int index) { m_parts.connection.pPortSelect(text, index); });
    connect(m_panel, &CommPortPanel::entryOpened, this,
            [this](const QString& text) { m_parts.connection.pPortSelect(text, -1); });
    connect(m_panel, &CommPortPanel::refreshClicked, this, &frmComm::pPortListFill);
    // "Close List" only hides the panel; nothing is sent to the connection.
    connect(m_panel, &CommPortPanel::closeClicked, m_panel, &QWidget::hide);
    buildFrame();
    // The view is attached first, then every label, the log and the buttons are filled from the
    // connection's current state, which may already hold a log and a status.
    m_parts.connection.attachView(this);
    logChanged();
    statusChanged();
    openCountChanged();
    buttonsChanged();
    portLabelChanged();
}

// Detaching keeps the connection from calling a deleted view.
frmComm::~frmComm() { m_parts.connection.attachView(nullptr); }

void frmComm::buildFrame()
{
    m_frame = new ctlFormStyle(this, m_parts.art);
    m_frame->Client(this);
    m_frame->uSkinColor(1);
    m_frame->uCaption(windowTitle());
    m_frame->uHelpButton(true);
    m_frame->uDocking(false);
    m_frame->uFormDrag(true);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uStayOnTop(false);
    m_frame->uMinimizeButton(false);
    m_frame->uBorderPctBoxs(false);
    // Closing from the frame hides the window, as closeEvent does.
    m_frame->uHideWhenClosed(true);
    m_frame->pRefresh();
    connect(m_frame, &ctlFormStyle::HelpShow, this, &frmComm::pShowHelp);
}

void frmComm::buildConnectionBox()
{
    m_status = new QLabel(this);
    // The label is 508 wide and runs under the log area, so statusChanged clips its text to the
    // part that can be seen.
    m_status->setGeometry(3, 21, 508, 21);
    m_status->setFont(arialFont(11.25, true));
    m_status->setAutoFillBackground(true);
    m_status->setStyleSheet(QStringLiteral("background: white;"));
    m_openCount = new QLabel(QStringLiteral("0"), this);
    m_openCount->setGeometry(49, 55, 23, 12);
    m_openCount->setFont(arialFont(8.25));
    m_openCount->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));

    auto* box = new QGroupBox(QStringLiteral("Com Port Connection to Hardware"), this);
    box->setGeometry(9, 116, 421, 95);
    box->setFont(arialFont(12));
    box->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 192); }"));
    commFixedLabel(box, "Port:", 1, 22)->setStyleSheet(QStringLiteral("color: black;"));
    m_port = new QLabel(box);
    m_port->setGeometry(40, 20, 373, 24);
    m_port->setFont(arialFont(11.25));
    m_port->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 128);"));

    m_connectRow = commButtonRow(box, m_parts.art,
                                 {{"Select Port", 142}, {"Connect", 116}, {"Disconnect", 136}}, 6,
                                 3, 7, 54, {{1, 15, 5, 3, 1}, {2, 3, 5, 4, 1}, {3, 4, 5, 4, 1}});
    connect(m_connectRow, &ctlButtonGroup::BtnClick, this, [this](int index) {
        // Any index other than 0 or 1 is handled as Disconnect.
        if (index == 0)
            pPortPanelShow();
        else if (index == 1)
            m_parts.connection.connectClicked();
        else
            m_parts.connection.disconnectClicked();
    });

    m_bottomRow = commButtonRow(this, m_parts.art,
                                {{"Open Device Manager", 240}, {"Log", 110}, {"Exit", 60}}, 6, 3,
                                9, 220, {{1, 0, 6, 2, 1}, {2, 2, 6, 3, 1}});
    connect(m_bottomRow, &ctlButtonGroup::BtnClick, this, [this](int index) {
        // Any index other than 0 or 1 hides the window.
        if (index == 0)
            pDeviceManagerOpen();
        else if (index == 1)
            pLogWidthToggle();
        else
            hide();
    });
}

void frmComm::buildLog()
{
    commFixedLabel(this, "Message/Event Log:", 519, 27);
    m_clearLogRow = commButtonRow(this, m_parts.art, {{"Clear Message Log", 140}}, 0, 0, 732, 25);
    // There is only one button, so the click index is ignored.
    connect(m_clearLogRow, &ctlButtonGroup::BtnClick, this, [this] { m_parts.connection.pLogClear(); });
    m_log = new QPlainTextEdit(this);
    // The log lies right of the connection controls and is only seen once pLogWidthToggle widens
    // the window.
    m_log->setGeometry(455, 46, 416, 203);
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    m_log->setFont(courier);
    m_log->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 255);"));
}

void frmComm::pShow(QWidget* OwnerForm, int Left, int Top, bool)
{
    show();
    // The window moves only when there is an owner and a position off the top-left corner (Left
    // above 0 or Top at least 1). Otherwise it keeps its last place, which is (5, 30) the first
    // time. The fourth argument is ignored.
    if (OwnerForm && (Left > 0 || Top >= 1))
        moveBesideOwner(*this, *OwnerForm, QPoint(Left, Top));
    raise();
    // This runs after show, so the connection acts on a window that is already visible.
    m_parts.connection.pShowStarted();
}

// The text is kept by the connection; the box changes only when the connection calls logChanged.
void frmComm::pLogAdd(const QString& Text) { m_parts.connection.pLogWrite(Text); }

void frmComm::pPopUpBalloonHelp() { pShowHelp(); }

void frmComm::startUpStep(int step)
{
    // Step 0 shows the panel, which also fills its list; any other step only refills the list.
    if (step == 0)
        pPortPanelShow();
    else
        pPortListFill();
}

// The whole log is replaced on every change, not appended to.
void frmComm::logChanged() { m_log->setPlainText(forTextBox(m_parts.connection.pLogText())); }

void frmComm::statusChanged()
{
    // A long reason (a device path and the program holding it) is shortened in its middle; the
    // whole line is the tip.
    const QString text = m_parts.connection.statusText();
    // The label runs on under the log, which the narrow window does not show.
    const int shown = std::min(m_status->width(), width() - m_status->x() - 4);
    // Middle eliding keeps both the start and the end of the line visible.
    m_status->setText(m_status->fontMetrics().elidedText(text, Qt::ElideMiddle, shown));
    m_status->setToolTip(text);
    QPalette colours = m_status->palette();
    colours.setColor(QPalette::WindowText, toQColor(m_parts.connection.statusColour()));
    m_status->setPalette(colours);
}

void frmComm::openCountChanged()
{
    m_openCount->setText(QStringLiteral(" ") + QString::number(m_parts.connection.openCount()));
}

void frmComm::buttonsChanged()
{
    // These defaults (Connect on, Disconnect off) stand if pComGetBtnsState leaves the flags as
    // they are.
    bool open = true;
    bool close = false;
    m_parts.connection.pComGetBtnsState(open, close);
    m_connectRow->pSetEnableState(2, open, false);
    m_connectRow->pSetEnableState(3, close, true);
}

void frmComm::portSelected()
{
    portLabelChanged();
    // Choosing a port closes the panel.
    m_panel->hide();
}

void frmComm::portLabelChanged() { m_port->setText(m_parts.connection.portLabelText()); }

void frmComm::pPortPanelShow()
{
    m_panel->move(8, 22);
    m_panel->show();
    m_panel->raise();
    // The list is refilled on every show, so it reflects the ports present now.
    pPortListFill();
}

void frmComm::pPortListFill()
{
    std::vector<QString> lines;
    const int numbered = m_parts.settings.Com.EnumCnt;
    // An EnumCnt below 1 asks the devices for the real ports. From 1 to 64, numbered names are
    // made; for example 3 gives Com1, Com2 and Com3. Above 64, the list is emptied.
    if (numbered < 1) {
        m_parts.devices.pEnumPorts(lines);
    } else if (numbered <= kNumberedListMax) {
        for (int n = 1; n <= numbered; ++n)
            lines.push_back(QStringLiteral("Com") + QString::number(n));
    }
    m_panel->setLines(lines);
}

void frmComm::pDeviceManagerOpen()
{
    // The device report is shown through the same help popup as the connection help.
    showHelpText(pSerialDeviceReport(m_parts.devices, m_parts.lister));
}

void frmComm::pLogWidthToggle()
{
    m_logShown = !m_logShown;
    // Only the width changes; the height stays as it is.
    setFixedSize(m_logShown ? kLogWidth : kWidth, height());
    // The window is placed again from its current top-left, since its width has just changed.
    moveOnScreen(*this, windowPlace(*this).topLeft());
    // The status is elided again for the new visible width, and the frame is redrawn to fit.
    statusChanged();
    m_frame->pRefresh();
}

void frmComm::pShowHelp() { showHelpText(pConnectionHelp()); }

void frmComm::showHelpText(HelpPopupText help)
{
    // With no help handler set, nothing is shown.
    if (m_parts.showHelp)
        m_parts.showHelp(this, help);
}

void frmComm::closeEvent(QCloseEvent* event)
{
    // The window is hidden, never unloaded: the connection and its log go on.
    event->ignore();
    hide();
}
