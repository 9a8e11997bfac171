// The main window: its load, the event routing and its unload.
#include "shell/mainwindow/ui/frmWireDiagram.h"

#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlTabGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "effects/ui/EffectsSubsystem.h"
#include "editor/ui/QtDrawSurface.h"
#include "platform/Clock.h"
#include "shell/help/ui/frmAboutQV.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/mainwindow/ui/frmMessage.h"
#include "shell/settings/modIniFileQV.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

frmWireDiagram::frmWireDiagram(QWidget* launcher, ShellContext& context)
    : QWidget(launcher, Qt::Window | Qt::FramelessWindowHint), m_context(context),
      m_effects(*this, context.editorInput, context.effects)
{
    // The window draws its own title bar; the desktop's task bar shows the caption.
    setWindowTitle("QV Coder");
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Dead keys (the French "^", the German accents) are composed by the input method, which
    // serves only windows that take its text.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The editor paints every pixel of the area it is asked for; nothing is erased before.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(800, 600);
    m_chrome = new MainWindowChrome(*this, context.chrome, context.editorInput, menuHooks);
    m_chrome->load();
    connectChrome();
    attachToSubsystems(this);
    m_core = std::make_unique<MainWindowCore>(coreParts());
    m_core->load(context.clock.nowMs());
    if (context.editor)
        m_menus = std::make_unique<MainWindowMenus>(MainWindowMenuParts{
            *this, *this, *this, [this](SaveTask task) { m_core->pPromptToSave(int(task)); },
            context, *context.editor});
    if (m_menus)
        m_menus->connectHooks(menuHooks);
    pUpdateMode(int(context.settings.appSettings().BoardMode));
    m_context.editorInput.pEditor_FormResize(width(), height());
    // A document table that names its first document itself has made its tab already.
    if (m_chrome->tabStrip()->model().tabCount() == 0) {
        pCaptionSet("Untitled1.py");
        pFileTabTask(TabTask::Add, 0, "Untitled1.py");
    }
    m_tmrEval.setInterval(kTickMs);
    connect(&m_tmrEval, &QTimer::timeout, this, &frmWireDiagram::tmrEval_Timer);
    m_tmrEval.start();
    tmrTripleClick.setInterval(250);
    connect(&tmrTripleClick, &QTimer::timeout, this, &frmWireDiagram::tmrTripleClick_Timer);
    // A coarse timer may fire a few per cent early; the list should open when the delay ends.
    tmrAutoComplete.setTimerType(Qt::PreciseTimer);
    connect(&tmrAutoComplete, &QTimer::timeout, this, [this] {
        if (m_context.tools)
            m_context.tools->autoCompleteTimerEvent();
    });
}

frmWireDiagram::~frmWireDiagram()
{
    attachToSubsystems(nullptr);
}

void frmWireDiagram::attachToSubsystems(frmWireDiagram* window)
{
    if (m_context.editor)
        m_context.editor->attachWindow(window);
    m_context.run.attachMainWindow(runWindowParts(window));
    if (m_context.healthBar)
        m_context.healthBar->attach(window);
    if (m_context.tools)
        m_context.tools->attachMainWindow(window);
}

void frmWireDiagram::pAutoCompleteTimerSet(int intervalMs)
{
    if (intervalMs < 1) {
        tmrAutoComplete.stop();
        return;
    }
    tmrAutoComplete.start(intervalMs);
}

void frmWireDiagram::connectChrome()
{
    EditorInput& editor = m_context.editorInput;
    MainWindowChrome* chrome = m_chrome;
    connect(chrome, &MainWindowChrome::RunClick, this, [&editor] { editor.pEditor_Run(); });
    connect(chrome, &MainWindowChrome::UndoClick, this, [&editor] { editor.pEditor_Undo(); });
    connect(chrome, &MainWindowChrome::PreferencesClick, this, [this] {
        if (m_context.windows.showPreferences)
            m_context.windows.showPreferences(this, 100, 50);
    });
    connect(chrome, &MainWindowChrome::CloseRequest, this,
            [this] { m_core->pPromptToSave(int(SaveTask::Quit)); });
    connect(chrome, &MainWindowChrome::HelpShow, this, &frmWireDiagram::showAboutBox);
    connect(chrome, &MainWindowChrome::ArrowKeyDown, this, &frmWireDiagram::pKeyDownRoute);
    connect(chrome, &MainWindowChrome::ResizeDone, this, [this, &editor](int width, int height) {
        mblnBorderDrag = false;
        editor.pEditor_FormResize(width, height);
    });
}

MainWindowParts frmWireDiagram::coreParts()
{
    modIniFileQV& settings = m_context.settings;
    DocumentTargets& targets = m_context.editor ? static_cast<DocumentTargets&>(*m_context.editor)
                                                : m_oneDocument;
    MainWindowParts parts{m_context.documents, *this, m_context.shell, m_context.run, {},
                          m_context.close, m_context.samples, {}, targets};
    parts.chosenSample = [this] { return m_menus ? m_menus->sampleIdx() : 0; };
    parts.startup.appStartup = [&settings] { settings.AppStartup(); };
    parts.startup.dataFolderSetup = m_context.dataFolderSetup;
    parts.startup.createSettingsIfMissing = [&settings] { settings.pIniFile_CreateIfMissing(); };
    parts.startup.settingsCountdownTick = [&settings] { settings.tick(); };
    parts.startup.startupFast = [&settings] { return settings.appSettings().Startup.Fast; };
    // The window goes: the holes go with it and no effect outlives it.
    if (EffectsSubsystem* effects = m_context.effects)
        parts.close.regionCleanUp = [effects] { effects->screen().windowClosing(); };
    parts.startup.loadAutoComplete = [this] {
        if (m_context.tools)
            m_context.tools->pLoadAtStartup();
    };
    return parts;
}

void frmWireDiagram::tmrEval_Timer()
{
    m_core->tick(m_context.clock.nowMs());
}

void frmWireDiagram::pCaptionSet(const QString& text)
{
    m_chrome->pCaptionSet(text);
}

void frmWireDiagram::pUpdateMode(int mode)
{
    // Only the first button changes with the mode: "Run" for local Python, "Upload" for a board.
    m_chrome->pSetModeButtons(mode);
}

void frmWireDiagram::pShowColorSchemeProps(int x, int y)
{
    if (m_context.windows.showColorSchemeProps)
        m_context.windows.showColorSchemeProps(this, x, y, false);
}

void frmWireDiagram::pFileTabTask(TabTask task, int tabIdx, const QString& tabText)
{
    m_chrome->pFileTabTask(task, tabIdx, tabText);
}

void frmWireDiagram::pShowStandardMessage(int msgType, const QString& text)
{
    m_core->pShowStandardMessage(msgType, text);
}

void frmWireDiagram::pShowErrorMessage(const QString&)
{
    if (!m_context.windows.showBalloon)
        return;
    const QPoint at = windowPlace(*this).topLeft() + QPoint(100, 50);
    m_context.windows.showBalloon(this, at.x(), at.y(), "Error", "This file is open already.", 5,
                                  300, 90, 3);
}

void frmWireDiagram::pTerminalShow()
{
    const QRect place = windowPlace(*this);
    m_context.run.showTerminal(place.x() + place.width(), place.y());
}

void frmWireDiagram::pHealthBarTask(int task, int shield, int health)
{
    m_core->pHealthBarTask(task, shield, health);
}

void frmWireDiagram::pHealthBarUpdate(int shield, int health)
{
    // frmHealthBar.pUpdate: the one health bar window, loaded by the update when it is not.
    if (m_context.effects)
        m_context.effects->pHealthBarUpdate(shield, health);
}

void frmWireDiagram::showHealthBar(int shieldPercent, int healthPercent)
{
    if (m_context.effects)
        m_context.effects->pHealthBarShow(shieldPercent, healthPercent);
}

void frmWireDiagram::updateHealthBar(int shieldPercent, int healthPercent)
{
    if (m_context.effects)
        m_context.effects->pHealthBarUpdate(shieldPercent, healthPercent);
}

void frmWireDiagram::pEditor_EffectStop(bool stopAll)
{
    if (m_context.effects)
        m_context.effects->screen().pEditor_EffectStop(stopAll);
}

void frmWireDiagram::pEditor_EffectIdleTick(bool reset)
{
    if (m_context.effects)
        m_context.effects->screen().pEditor_EffectIdleTick(reset);
}

bool frmWireDiagram::isForegroundWindow() const
{
    return isVisible() && QApplication::activeWindow() == this;
}

void frmWireDiagram::pCaretUpdate(bool show, bool)
{
    // The editor draws its own caret; the window keeps whether it may show one, and a change
    // repaints the view so the caret appears or goes at once.
    if (m_caretShown == show)
        return;
    m_caretShown = show;
    m_context.editorInput.pEditor_Refresh();
}

void frmWireDiagram::showAboutBox()
{
    if (!m_about) {
        auto& settings = m_context.settings;
        m_about = new frmAboutQV(this, settings.appSettings(), settings, m_context.chrome);
    }
    m_about->show();
    takeKeyboard(*m_about);
}

void frmWireDiagram::raiseAboutBox()
{
    if (m_about)
        m_about->raise();
}

void frmWireDiagram::showMessageBox()
{
    if (!m_message)
        m_message = new frmMessage(this, m_context.shell.MsgBoxRequest, m_context.chrome,
                                   m_context.clock);
    m_message->pUpdate(this, 100, 80);
}

QString frmWireDiagram::fitToMessageLine(const QString& text, const QString& tail) const
{
    return frmMessage::fitToNotesLine(text, tail);
}

// A queued upload failure: kind 1 shows "Upload Error" near the window's top left until it is
// clicked, with the system's reason when there is one (a full drive is no loose cable); other
// kinds show nothing. The balloon wraps its message 400 pixels from its left edge, so the
// balloon for a reason is wider than that.
void frmWireDiagram::pShowUploadBalloon(int kind, const QString& reason)
{
    if (kind != 1 || !m_context.windows.showBalloon)
        return;
    const QRect frame = windowPlace(*this);
    if (reason.isEmpty())
        m_context.windows.showBalloon(this, frame.left() + 100, frame.top() + 50, "Upload Error",
                                      "Ensure that board is\r\nconnected", 0, 250, 90, 3);
    else
        m_context.windows.showBalloon(this, frame.left() + 100, frame.top() + 50, "Upload Error",
                                      reason, 0, 430, 120, 3);
}

void frmWireDiagram::unloadMainWindow()
{
    // A quit asked for inside an event of this window or of one of its children (the message
    // box's button, the close button) must not delete them while that event still runs: the
    // close sequence runs once control is back in the event loop.
    if (m_unloadPending || m_unloaded)
        return;
    m_unloadPending = true;
    QTimer::singleShot(0, this, &frmWireDiagram::unload);
}

void frmWireDiagram::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void frmWireDiagram::endProgram()
{
    emit programEndAccepted();
}

bool frmWireDiagram::askBeforeProgramEnds()
{
    return !m_unloaded && m_core->pPromptToEndProgram();
}

void frmWireDiagram::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_tmrEval.stop();
    m_core->closeSequence();
    // The tool windows and pop-ups live for the whole run, outside this window: they go with it.
    if (m_context.windows.unloadAll)
        m_context.windows.unloadAll();
    attachToSubsystems(nullptr);
    hide();
    emit unloaded();
    deleteLater();
}

void frmWireDiagram::unloadWindow(const char* name)
{
    if (qstrcmp(name, "frmMessage") == 0 && m_message)
        m_message->unload();
    if (m_context.effects)
        m_context.effects->unloadWindow(name);
}

void frmWireDiagram::closeEvent(QCloseEvent* event)
{
    // The desktop's close (the drawn close button raises CloseRequest) asks about unsaved
    // documents; the answer decides whether to unload.
    event->ignore();
    if (!m_unloaded)
        m_core->pPromptToSave(int(SaveTask::Quit));
}

void frmWireDiagram::keyPressEvent(QKeyEvent* event)
{
    const KeyInput key = translateKeyPress(*event, m_capsLock);
    m_context.editorInput.pEditor_KeyDown(key.keyCode, key.capsLock, key.shift);
}

void frmWireDiagram::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed character arrives as text without a key; each one is typed as its key.
    const QString text = event->commitString();
    for (const char32_t character : text.toUcs4()) {
        const KeyInput key = translateCharacter(character, m_capsLock.isOn());
        m_context.editorInput.pEditor_KeyDown(key.keyCode, key.capsLock, key.shift);
    }
    event->accept();
}

void frmWireDiagram::pKeyDownRoute(VirtualKey keyCode, int shift)
{
    m_context.editorInput.pEditor_KeyDown(keyCode, m_capsLock.isOn(), shift);
}

namespace {

// The editor's mouse buttons: 1 left, 2 right, 4 middle.
int editorButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

void frmWireDiagram::mousePressEvent(QMouseEvent* event)
{
    if (mblnTripleClickArmed) {
        tmrTripleClick_Timer();
        m_context.editorInput.pEditor_MouseTripleClick();
        return;
    }
    pCaretUpdate(true, false);
    if (m_chrome->frame()->pBorderHitTest()) {
        mblnBorderDrag = true;
        return;
    }
    const QPointF at = event->position();
    m_context.editorInput.pEditor_MouseDown(editorButtons(event->button()),
                                            shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseMoveEvent(QMouseEvent* event)
{
    if (mblnBorderDrag)
        return;
    const QPointF at = event->position();
    m_context.editorInput.pEditor_MouseMove(editorButtons(event->buttons()),
                                            shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (mblnBorderDrag)
        return;
    const QPointF at = event->position();
    m_context.editorInput.pEditor_MouseUp(editorButtons(event->button()),
                                          shiftBits(event->modifiers()), at.x(), at.y());
}

void frmWireDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts no press of its own: the editor would take it
    // as the start of a drag, and the release would shrink the word's selection to nothing.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    m_context.editorInput.pEditor_MouseDblClick();
    mblnTripleClickArmed = true;
    tmrTripleClick.start();
}

void frmWireDiagram::tmrTripleClick_Timer()
{
    mblnTripleClickArmed = false;
    tmrTripleClick.stop();
}

bool frmWireDiagram::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab belong to the editor, not to moving the focus between buttons.
    return false;
}

void frmWireDiagram::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmWireDiagram::dropEvent(QDropEvent* event)
{
    QString name;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            name = url.toLocalFile();
            break;
        }
    }
    // A dropped file is opened as a file chosen in the Open dialog: its folder becomes the folder
    // of the next dialog. Without a local file the empty name opens nothing.
    m_context.editorInput.pEditor_FileOpen(name, true);
    event->acceptProposedAction();
}

void frmWireDiagram::resizeEvent(QResizeEvent*)
{
    // Every change of size, from the frame's border, its maximize button or the desktop, lays
    // the window out again.
    m_chrome->relayout(width(), height());
    m_context.editorInput.pEditor_FormResize(width(), height());
}

// The editor paints the parts of the view that need it straight onto the window: a key's rows
// and the status strip are two small rectangles, not the band between them.
void frmWireDiagram::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QtDrawSurface surface(painter);
    for (const QRect& area : event->region()) {
        surface.setBounds(area);
        m_context.editorInput.pEditor_Paint(surface, area);
    }
}
