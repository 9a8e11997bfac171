// The main window: its controls, its load, the event routing and its unload.
#include "shell/ui/frmWireDiagram.h"

#include "platform/Clock.h"
#include "shell/modIniFileQV.h"
#include "shell/ui/ShellButtonRow.h"
#include "shell/ui/frmAboutQV.h"
#include "shell/ui/frmMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QUrl>

namespace {

// Painted through darker(160), its brightness divided by 1.6, as the 21-pixel strip along the
// window's top edge.
constexpr QColor kTitleColor(16, 128, 139);

} // namespace

// The controls are built before the core is made, because the core gets this window as one of its
// parts and its load can already set the caption and add tabs.
frmWireDiagram::frmWireDiagram(QWidget* launcher, ShellContext& context)
    : QWidget(launcher, Qt::Window), m_context(context)
{
    setWindowTitle("QV Coder");
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(362, 200);
    setMaximumSize(1800, 1000);
    resize(800, 600);
    buildControls();
    m_context.editorInput.attachWindow(this);
    m_core = std::make_unique<MainWindowCore>(coreParts());
    // The core's load gets the clock's time in milliseconds, the same clock that later drives each
    // tick.
    m_core->load(context.clock.nowMs());
    pUpdateMode(int(context.settings.appSettings().BoardMode));
    // The editor is told the starting size set by resize above; resizeEvent later calls this with
    // a different set of flags.
    m_context.editorInput.pEditor_FormResize(width(), height(), true, false, false);
    // A document table that names its first document itself has made its tab already.
    if (m_tabs->count() == 0) {
        pCaptionSet("Untitled1.py");
        pFileTabTask(1, 0, "Untitled1.py");
    }
    // Every kTickMs the core's tick runs with the clock's time, until unload stops the timer.
    m_tmrEval.setInterval(kTickMs);
    connect(&m_tmrEval, &QTimer::timeout, this, &frmWireDiagram::tmrEval_Timer);
    m_tmrEval.start();
}

frmWireDiagram::~frmWireDiagram()
{
    // Detaches the editor input from this window when the window is deleted without unload having
    // run first.
    m_context.editorInput.attachWindow(nullptr);
}

// The startup hooks capture the context's settings object by reference, so the core must not call
// them once that object is gone.
MainWindowParts frmWireDiagram::coreParts()
{
    modIniFileQV& settings = m_context.settings;
    MainWindowParts parts{m_context.documents, *this, m_context.shell, m_context.run,
                          {}, m_context.close, m_context.samples, {}};
    parts.startup.appStartup = [&settings] { settings.AppStartup(); };
    parts.startup.dataFolderSetup = m_context.dataFolderSetup;
    parts.startup.createSettingsIfMissing = [&settings] { settings.pIniFile_CreateIfMissing(); };
    parts.startup.settingsCountdownTick = [&settings] { settings.tick(); };
    parts.startup.startupFast = [&settings] { return settings.appSettings().Startup.Fast; };
    return parts;
}

void frmWireDiagram::buildControls()
{
    // Its labels come later from pUpdateMode; button 0 runs or uploads, button 1 undoes, and any
    // other index does nothing.
    m_runRow = new ShellButtonRow(this);
    m_runRow->move(150, 1);
    connect(m_runRow, &ShellButtonRow::BtnClick, this, [this](int index) {
        if (index == 0)
            m_context.editorInput.pEditor_Run();
        else if (index == 1)
            m_context.editorInput.pEditor_Undo();
    });
    m_caption2 = new QLabel(this);
    m_caption2->setStyleSheet("color: white;");
    m_tabs = new QTabBar(this);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setExpanding(false);
    m_iconRow = new ShellButtonRow(this);
    m_iconRow->setButtons({"P", "+", "-"}, {28, 28, 28}, {2, 2});
    // Button 0, "P", has no action in this handler; "+" zooms by 1 and "-" by -1.
    connect(m_iconRow, &ShellButtonRow::BtnClick, this, [this](int index) {
        if (index == 1)
            m_context.editorInput.pEditor_Zoom(1);
        else if (index == 2)
            m_context.editorInput.pEditor_Zoom(-1);
    });
}

void frmWireDiagram::tmrEval_Timer()
{
    m_core->tick(m_context.clock.nowMs());
}

// adjustSize fits the label to the new text, because relayout only moves the label and never sizes
// it.
void frmWireDiagram::pCaptionSet(const QString& text)
{
    m_caption2->setText(text);
    m_caption2->adjustSize();
}

QString frmWireDiagram::caption2() const
{
    return m_caption2->text();
}

// Any mode other than 0 or 1 leaves the row with no buttons at all.
void frmWireDiagram::pUpdateMode(int mode)
{
    // Only the first button changes with the mode: "Run" for local Python, "Upload" for a board.
    if (mode == 0)
        m_runRow->setButtons({"Run", "Undo"}, {40, 52}, {1});
    else if (mode == 1)
        m_runRow->setButtons({"Upload", "Undo"}, {58, 52}, {1});
    else
        m_runRow->setButtons({}, {}, {});
}

// Tasks: 0 inserts a tab, 1 inserts and selects it, 2 removes, 3 renames and selects, 4 selects, 5
// and 6 move a tab one place left or right, 7 colours its text; an unknown task does nothing. For
// example, task 5 on tab 0, or task 6 on the last tab, leaves the order as it is.
void frmWireDiagram::pFileTabTask(int task, int tabIdx, const QString& tabText)
{
    switch (task) {
    case 0:
    case 1:
        m_tabs->insertTab(tabIdx, tabText);
        if (task == 1)
            m_tabs->setCurrentIndex(tabIdx);
        break;
    case 2:
        m_tabs->removeTab(tabIdx);
        break;
    case 3:
        m_tabs->setTabText(tabIdx, tabText);
        m_tabs->setCurrentIndex(tabIdx);
        break;
    case 4:
        m_tabs->setCurrentIndex(tabIdx);
        break;
    case 5:
        if (tabIdx > 0)
            m_tabs->moveTab(tabIdx, tabIdx - 1);
        break;
    case 6:
        if (tabIdx + 1 < m_tabs->count())
            m_tabs->moveTab(tabIdx, tabIdx + 1);
        break;
    case 7:
        // Text "y" marks the tab red; any other text gives an invalid QColor, which puts back the
        // default text colour.
        m_tabs->setTabTextColor(tabIdx, tabText == "y" ? QColor(200, 40, 40) : QColor());
        break;
    default:
        break;
    }
}

void frmWireDiagram::pShowStandardMessage(int msgType, const QString& text)
{
    m_core->pShowStandardMessage(msgType, text);
}

void frmWireDiagram::pHealthBarTask(int task, int shield, int health)
{
    m_core->pHealthBarTask(task, shield, health);
}

// The window counts as foreground only while it is visible and is Qt's active window.
bool frmWireDiagram::isForegroundWindow() const
{
    return isVisible() && QApplication::activeWindow() == this;
}

void frmWireDiagram::pCaretUpdate(bool show, bool)
{
    // The editor draws its own caret; the window only keeps whether it may show one.
    m_caretShown = show;
}

// The about box is made on first use and is reused afterwards; raise brings it forward when it is
// already shown.
void frmWireDiagram::showAboutBox()
{
    if (!m_about) {
        auto& settings = m_context.settings;
        m_about = new frmAboutQV(this, settings.appSettings(), settings);
    }
    m_about->show();
    m_about->raise();
}

void frmWireDiagram::showMessageBox()
{
    // The message box is likewise made once, with the shell's message request, and then updated on
    // each call.
    if (!m_message)
        m_message = new frmMessage(this, m_context.shell.MsgBoxRequest);
    m_message->pUpdate(this, 100, 80);
}

// A queued upload failure: kind 1 shows "Upload Error" near the window's top left until it is
// clicked; other kinds show nothing.
void frmWireDiagram::pShowUploadBalloon(int kind)
{
    // The balloon service is optional: if no callback is set, the call does nothing.
    if (kind != 1 || !m_context.windows.showBalloon)
        return;
    const QRect frame = frameGeometry();
    // The balloon is placed 100 pixels right of and 50 pixels below the window frame's top-left
    // corner.
    m_context.windows.showBalloon(this, frame.left() + 100, frame.top() + 50, "Upload Error",
                                  "Ensure that board is\r\nconnected", 0, 250, 90, 3);
}

void frmWireDiagram::unloadMainWindow()
{
    // A quit asked for inside an event of this window or of one of its children (the message
    // box's button, the close button) must not delete them while that event still runs: the
    // close sequence runs once control is back in the event loop.
    if (m_unloadPending || m_unloaded)
        return;
    // Together the two flags turn repeated requests into no-ops, both before the queued call runs
    // and after it.
    m_unloadPending = true;
    QTimer::singleShot(0, this, &frmWireDiagram::unload);
}

void frmWireDiagram::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The timer stops first, so no core tick runs during the close sequence or after the core has
    // closed.
    m_tmrEval.stop();
    m_core->closeSequence();
    m_context.editorInput.attachWindow(nullptr);
    hide();
    emit unloaded();
    // deleteLater defers the deletion to the event loop, so the slots that receive unloaded can
    // still use the window.
    deleteLater();
}

void frmWireDiagram::unloadWindow(const char* name)
{
    // Only the message window can be unloaded by name; any other name is ignored.
    if (qstrcmp(name, "frmMessage") == 0 && m_message)
        m_message->unload();
}

void frmWireDiagram::closeEvent(QCloseEvent* event)
{
    // The close button asks about unsaved documents; the answer decides whether to unload.
    event->ignore();
    if (!m_unloaded)
        m_core->pPromptToSave(int(SaveTask::Quit));
}

void frmWireDiagram::keyPressEvent(QKeyEvent* event)
{
    const KeyInput key = translateKeyPress(*event, m_capsLock);
    m_context.editorInput.pEditor_KeyDown(key.keyCode, key.capsLock, key.shift);
}

namespace {

// The editor's mouse buttons: 1 left, 2 right, 4 middle.
int editorButtons(Qt::MouseButtons buttons)
{
    // Example: left and right held together give 1 | 2 = 3.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

void frmWireDiagram::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Press and release pass button(), the one button that changed; mouseMoveEvent passes
    // buttons(), the whole set held at that moment.
    m_context.editorInput.pEditor_MouseDown(editorButtons(event->button()),
                                            shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    m_context.editorInput.pEditor_MouseMove(editorButtons(event->buttons()),
                                            shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    m_context.editorInput.pEditor_MouseUp(editorButtons(event->button()),
                                          shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release, so the editor sees a second button-down
    // before the double-click notice.
    mousePressEvent(event);
    m_context.editorInput.pEditor_MouseDblClick();
}

bool frmWireDiagram::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab belong to the editor, not to moving the focus between buttons.
    return false;
}

void frmWireDiagram::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags without URLs are not accepted, so dropEvent only ever receives URL drops.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmWireDiagram::dropEvent(QDropEvent* event)
{
    QString name;
    // The first URL that names a local file wins; if there is none, an empty name is still passed
    // to the editor.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            name = url.toLocalFile();
            break;
        }
    }
    m_context.editorInput.pEditor_FileOpen(name, 0);
    event->acceptProposedAction();
}

void frmWireDiagram::resizeEvent(QResizeEvent*)
{
    // The child controls are placed before the editor hears of the new size.
    relayout(width(), height());
    m_context.editorInput.pEditor_FormResize(width(), height(), false, true, false);
}

void frmWireDiagram::relayout(int width, int height)
{
    // Icon row 90 pixels from the right edge and 20 from the bottom; tab bar just below the
    // 21-pixel title strip with 3-pixel side margins. The caption sits at half the width but never
    // left of x 270: width 362 gives 270, width 800 gives 400.
    m_iconRow->move(width - 90, height - 20);
    m_tabs->setGeometry(3, 21, width - 6, 19);
    m_caption2->move(std::max(270, width / 2), 3);
}

void frmWireDiagram::paintEvent(QPaintEvent*)
{
    // The editor's image fills the window from its top-left corner; without an image, dark grey is
    // painted instead.
    QPainter painter(this);
    const QImage* view = m_context.editorInput.editorImage();
    if (view && !view->isNull())
        painter.drawImage(0, 0, *view);
    else
        painter.fillRect(rect(), QColor(32, 32, 32));
    // The title strip is painted last, so it covers the top 21 rows of the editor image.
    painter.fillRect(QRect(0, 0, width(), 21), kTitleColor.darker(160));
}
