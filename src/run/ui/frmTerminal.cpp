// The terminal window: load, controls, painting, input, docking and the scroll strips.
#include "run/ui/frmTerminal.h"

#include "common/AppSettings.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlViewScrollBar.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/ByteText.h"
#include "platform/KeyCodes.h"
#include "platform/QtColor.h"
#include "run/modShell.h"
#include "run/ui/TerminalStatusBar.h"
#include "run/ui/frmTerminalProps.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

namespace {

constexpr int kRepaintDelayMs = modShell::kPollIntervalMs;
const QColor kOutsideColour(24, 24, 24); // the window around the text area
const QColor kInputBackground(0, 64, 0);
// The window's minimum and maximum sizes.
constexpr QSize kSizeMin(250, 150);
constexpr QSize kSizeMax(1600, 1000);

// Tells of a press on a scroll strip before the strip acts on it.
class StripPressWatch final : public QObject {
public:
    using Pressed = std::function<void(ctlViewScrollBar* strip, QPoint at)>;
    StripPressWatch(QObject* parent, Pressed pressed) : QObject(parent), m_pressed(pressed) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            m_pressed(static_cast<ctlViewScrollBar*>(watched),
                      static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return false;
    }

private:
    Pressed m_pressed;
};

QRect desktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

} // namespace

frmTerminal::frmTerminal(Parts parts, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_parts(parts),
      m_core(parts.terminals.loadTerminal(*this)), m_owner(owner)
{
    setWindowTitle(QStringLiteral("Terminal"));
    // Closing unloads the window: its text, counters and zoom go with it, and so does a running
    // program (see closeEvent).
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing it leaves the keyboard where it is; a Python run hands it over on purpose.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(kSizeMin);
    setMaximumSize(kSizeMax);
    TerminalSettings& saved = m_parts.settings.Terminal;
    const QRect place =
        TerminalCore::pLoadGeometry(saved.PosX, saved.PosY, saved.Width, saved.Height,
                                    desktopRect());
    // The clamped values stand in the settings from now on; nothing is saved.
    saved.PosX = place.x();
    saved.PosY = place.y();
    saved.Width = place.width();
    saved.Height = place.height();
    setGeometry(place);
    m_core.pZoomStep(0, true);
    m_core.text().pSetFontHeight(TerminalCore::kBaseFontHeight);
    buildFrame();
    buildControls();
    m_mode = boardMode();
    buildClearRow();
    relayout();
    m_tmrFormMove.setInterval(kFollowIntervalMs);
    connect(&m_tmrFormMove, &QTimer::timeout, this, &frmTerminal::tmrFormMove_Timer);
    m_tmrFormMove.start();
    m_tmrViewScrolls.setInterval(kHoverEndIntervalMs);
    connect(&m_tmrViewScrolls, &QTimer::timeout, this, &frmTerminal::hoverEndTick);
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(kRepaintDelayMs);
    connect(&m_repaint, &QTimer::timeout, this, &frmTerminal::repaintIfDue);
}

frmTerminal::~frmTerminal() { m_parts.terminals.unloadTerminal(); }

void frmTerminal::buildFrame()
{
    m_frame = new ctlFormStyle(this, m_parts.art);
    m_frame->Client(this);
    m_frame->uSkin(1);
    m_frame->uSkinColor(1);
    m_frame->uCaption(windowTitle());
    m_frame->uCaptionPosShift(60);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uStayOnTop(false);
    m_frame->uBorderPctBoxs(true);
    // Every edge but the left one resizes the window, the top one included.
    m_frame->uResizable(true);
    m_frame->uKeyEventsSend(true);
    m_frame->uAllowTopResize(true);
    m_frame->uUseBotRightPctBox(true);
    m_frame->uDisableLeftEdgeResize(true);
    m_frame->pRefresh();
    m_frame->pUpdateSizeLimits(kSizeMin.width(), kSizeMax.width(), kSizeMin.height(),
                               kSizeMax.height());
    connect(m_frame, &ctlFormStyle::ResizeStart, this,
            [this] { m_frame->pUpdateObjectExtents(0, 0, 0, 0); });
}

void frmTerminal::buildControls()
{
    m_input = new QLineEdit(this);
    QFont inputFont(QString::fromLatin1(clsTermText::kFontFace), 9);
    inputFont.setStyleHint(QFont::Monospace);
    m_input->setFont(inputFont);
    m_input->setFrame(false);
    m_input->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 64, 0);"));
    m_input->setPlaceholderText(QString::fromLatin1(kPlaceholder));
    // A click or a Python run gives the line the keyboard; the window's showing alone does not.
    m_input->setFocusPolicy(Qt::ClickFocus);
    connect(m_input, &QLineEdit::returnPressed, this, &frmTerminal::sendInput);
    m_status = new TerminalStatusBar(this);
    m_vertical = new ctlViewScrollBar(m_parts.art, this);
    m_horizontal = new ctlViewScrollBar(m_parts.art, this);
    // A press is told to the core before the strip moves its thumb: an arrow steps a line.
    auto* pressWatch = new StripPressWatch(this, [this](ctlViewScrollBar* strip, QPoint at) {
        m_core.pScrollStripPress(strip == m_vertical,
                                 modViewScroll::pViewScrollHitTest(strip->bar(), at.x(), at.y()));
    });
    for (ctlViewScrollBar* strip : {m_vertical, m_horizontal}) {
        ViewScrollBar& bar = strip->bar();
        bar.Skin = 3;
        bar.Min = 0;
        bar.SmallChange = 10;
        bar.LargeChange = 100;
        const bool vertical = strip == m_vertical;
        strip->installEventFilter(pressWatch);
        connect(strip, &ctlViewScrollBar::Scroll, this,
                [this, vertical] { scrollStripMoved(vertical); });
        connect(strip, &ctlViewScrollBar::PointerOver, this, [this] {
            unsetCursor();
            m_tmrViewScrolls.start();
        });
    }
    buildIconRows();
}

void frmTerminal::buildClearRow()
{
    delete m_row1;
    // The rows in the title strip sit on the frame's bar, which keeps itself above the window.
    m_row1 = new ctlButtonGroup(m_parts.art, false, m_frame);
    BtnGrpProps block;
    block.Style = 1;
    block.PosX = 30;
    block.PosY = 1;
    block.Skin = 1;
    block.CornerColor = int(Color::fromRgb(6, 156, 34).value());
    if (m_mode == 1) {
        block.Count = 2;
        block.Caption = {QStringLiteral("Clear"), QStringLiteral("Connect")};
        block.BtnWidth = {45, 60};
        block.BtnGap = {1, 0};
    } else {
        block.Count = 1;
        block.Caption = {QStringLiteral("Clear")};
        block.BtnWidth = {45};
    }
    m_row1->pSetBtnGrpProps(block);
    // "Connect" opens the serial connection window, which belongs to the board connection.
    connect(m_row1, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            pClear();
        else if (m_connectionShow)
            m_connectionShow(this);
    });
    m_row1->show();
    // The caption follows the row, which is wider in CircuitPython mode.
    m_frame->uCaptionPosShift(m_row1->x() + m_row1->width());
    m_frame->pRefresh();
}

void frmTerminal::buildIconRows()
{
    m_rowTop = new ctlButtonGroup(m_parts.art, false, m_frame);
    BtnGrpProps top;
    top.Count = 1;
    top.Caption = {QString()};
    top.BtnWidth = {24};
    top.Style = 1;
    top.Skin = 1;
    m_rowTop->pSetBtnSmallIcon(1, 4, 5, 2, 2);
    m_rowTop->pSetBtnGrpProps(top);
    connect(m_rowTop, &ctlButtonGroup::BtnClick, this, &frmTerminal::showProps);

    m_row2 = new ctlButtonGroup(m_parts.art, false, this);
    BtnGrpProps icons;
    icons.Count = 3;
    icons.Caption = {QStringLiteral("P"), QStringLiteral("+"), QStringLiteral("-")};
    icons.BtnWidth = {21, 21, 21};
    icons.Color = 0xFF0000;
    icons.Skin = 1;
    m_row2->pSetBtnGrpProps(icons);
    connect(m_row2, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            showProps();
        else
            pZoomStep(index == 1 ? 1 : -1);
    });
}

int frmTerminal::boardMode() const { return int(m_parts.settings.BoardMode); }

void frmTerminal::relayout()
{
    const int w = width();
    const int h = height();
    m_row2->move(w - 90, h - 20);
    m_rowTop->pSetPos(w - 100, 1);
    m_input->setGeometry(3, h - clsTermText::kInputLineRise, w - 24, 19);
    m_core.text().pFormResize(w, h);
    layoutScrollStrips(0);
    scheduleRepaint();
}

void frmTerminal::layoutScrollStrips(int eventType)
{
    const std::optional<TerminalCore::ScrollLayout> layout =
        m_core.pViewScrollsLayout(width(), height(), eventType);
    if (!layout)
        return;
    m_status->setGeometry(layout->statusBar);
    statusChanged();
    m_vertical->setGeometry(layout->vertical.place);
    m_horizontal->setGeometry(layout->horizontal.place);
    showScrollStrips(*layout);
}

void frmTerminal::showScrollStrips()
{
    // The view moved or the text grew: the strips' ranges and thumbs follow; the status line and
    // the places of the controls stay as they are.
    if (const std::optional<TerminalCore::ScrollLayout> layout =
            m_core.pViewScrollsLayout(width(), height(), 0))
        showScrollStrips(*layout);
}

void frmTerminal::showScrollStrips(const TerminalCore::ScrollLayout& layout)
{
    const auto show = [](ctlViewScrollBar* strip, const TerminalCore::ScrollBar& from) {
        ViewScrollBar& bar = strip->bar();
        bar.Max = from.maximum;
        bar.Value = from.value;
        bar.VisibleFraction = from.viewRatio;
        // A thumb under the pointer stays there; otherwise it shows the view's place.
        if (!bar.ThumbDrag)
            strip->pViewScrollDraw(false);
    };
    show(m_vertical, layout.vertical);
    show(m_horizontal, layout.horizontal);
}

void frmTerminal::scrollStripMoved(bool vertical)
{
    ctlViewScrollBar* strip = vertical ? m_vertical : m_horizontal;
    const ViewScrollBar& bar = strip->bar();
    m_core.pScrollStripMoved(vertical, bar.Value, bar.ThumbDrag);
    showScrollStrips();
    scheduleRepaint();
}

void frmTerminal::changed()
{
    statusChanged();
    scheduleRepaint();
}

void frmTerminal::hoverEndTick()
{
    bool hovering = false;
    for (ctlViewScrollBar* strip : {m_vertical, m_horizontal}) {
        if (strip->bar().Hover)
            strip->pViewScrollLeaveTest();
        hovering = hovering || strip->bar().Hover;
    }
    if (!hovering)
        m_tmrViewScrolls.stop();
}

void frmTerminal::showProps()
{
    if (!m_props) {
        m_props = new frmTerminalProps({m_parts.settings, m_parts.saver, m_parts.art,
                                        m_parts.clock, [this] { pPropsUpdate(); }},
                                       this);
    }
    m_props->pShow(this, 100, 50, true, false);
}

void frmTerminal::sendInput()
{
    // Nothing is echoed: the terminal shows only what the program prints.
    m_parts.shell.pShellWrite(m_input->text());
    m_input->clear();
}

void frmTerminal::scheduleRepaint()
{
    if (!m_repaint.isActive())
        m_repaint.start();
}

void frmTerminal::repaintIfDue()
{
    if (!m_core.text().pTakeRepaint())
        return;
    showScrollStrips();
    update();
}

void frmTerminal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kOutsideColour);
    clsTermText& text = m_core.text();
    const QRect area = text.pTextArea();
    painter.fillRect(area, toQColor(clsTermText::pBackground()));
    painter.setClipRect(area);
    painter.setFont(terminalFont(text.pFontHeight()));
    const int ascent = painter.fontMetrics().ascent();
    for (const clsTermText::DrawnLine& line : text.pVisibleLines()) {
        painter.setPen(toQColor(line.colour));
        painter.drawText(line.x, line.y + ascent, fromSingleBytes(line.text));
    }
    m_parts.terminals.pTerminalPainted();
}

void frmTerminal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void frmTerminal::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_popUpMenuShow)
        m_popUpMenuShow(this);
}

void frmTerminal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_parts.terminals.setTerminalShown(true);
}

void frmTerminal::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_parts.terminals.setTerminalShown(false);
}

void frmTerminal::closeEvent(QCloseEvent* event)
{
    // The terminal is where a program shows itself and takes its input, and the only way to stop
    // one: closing it ends the program and what it started, as a new Run does, instead of leaving
    // a loop busy or an input() waiting where nobody sees it.
    m_parts.shell.endRun();
    QWidget::closeEvent(event);
}

void frmTerminal::wheelEvent(QWheelEvent* event)
{
    // The wheel over the horizontal strip, or a sideways wheel, shifts the text sideways.
    const QPoint delta = event->angleDelta();
    const bool sideways =
        delta.x() != 0 || m_horizontal->geometry().contains(event->position().toPoint());
    pMouseScrollWheel(delta.x() != 0 ? delta.x() : delta.y(), sideways);
    event->accept();
}

void frmTerminal::keyPressEvent(QKeyEvent* event)
{
    // A Python run gives the input line the keyboard; F5 there runs again as it does in the
    // editor, instead of falling dead once the program has ended. The input line passes on the
    // keys it does not use.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier && m_runRequest) {
        m_runRequest();
        event->accept();
        return;
    }
    // Typing tools (xdotool, on-screen keyboards) end a line with the X Linefeed key, which Qt
    // names by its ASCII code and the input line leaves alone: it sends the line as Return does.
    if (event->key() == kQtKeyLinefeed) {
        sendInput();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
