// The main window "QV Coder": its drawn frame, document tabs, the editor area, the Run and Undo
// buttons, the icon row, the view scroll bars, key and drop routing, the 100 ms timers and the
// close sequence. Its logic lives in MainWindowCore and its controls in MainWindowChrome; this
// window translates events and shows what the engine asks for.
#pragma once

#include "effects/modHealthBar.h"
#include "platform/KeyCodes.h"
#include "run/RunHost.h"
#include "shell/help/ui/frmAboutQV.h"
#include "shell/mainwindow/MainWindowCore.h"
#include "shell/mainwindow/ui/MainWindowChrome.h"
#include "shell/mainwindow/ui/MainWindowEffects.h"
#include "shell/mainwindow/ui/MainWindowMenus.h"
#include "shell/mainwindow/ui/frmMessage.h"
#include "shell/ui/ShellContext.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class ctlButtonGroup;
class ctlTabGroup;

class frmWireDiagram final : public QWidget,
                             public MainWindowView,
                             public MsgReturn,
                             public EditorWindow,
                             public RunMainWindow,
                             public HealthBarHost,
                             public TerminalMenuHost,
                             public ToolsMainWindow {
    Q_OBJECT
public:
    // The window is created hidden, owned by the launcher; its load runs here.
    frmWireDiagram(QWidget* launcher, ShellContext& context);
    ~frmWireDiagram() override;

    // Public members other parts call.
    void pCaptionSet(const QString& text) override;
    void pUpdateMode(int mode);
    // frmColorSchemeProps.pShow(this window, x, y, False): the custom colour-scheme editor at
    // this window's corner plus (x, y).
    void pShowColorSchemeProps(int x, int y);
    void pFileTabTask(TabTask task, int tabIdx, const QString& tabText) override;
    void pPromptToSave(int action) override { m_core->pPromptToSave(action); }
    void pShowStandardMessage(int msgType, const QString& text) override;
    void pShowErrorMessage(const QString& text) override;
    void showAlert(const QString& title, const QString& text) override
    {
        m_core->showAlert(title, text);
    }
    void pShowMessage(const QString& text, bool show) override { m_core->pShowMessage(text, show); }
    void pShowMessageForUpload(const QString& text) override
    {
        m_core->pShowMessageForUpload(text);
    }
    void pHealthBarTask(int task, int shield, int health) override;
    void pHealthBarUpdate(int shield, int health) override;
    // The terminal beside the main window, after a Run.
    void pTerminalShow() override;
    void pEditor_CaptionSet(const QString& text, bool) override { pCaptionSet(text); }
    void pEditor_EffectStop(bool stopAll) override;
    void pEditor_EffectIdleTick(bool reset) override;
    void attachTerminalMenu(PopUpMenuReturn* terminal) override
    {
        if (m_menus)
            m_menus->setTerminal(terminal);
    }
    void showTerminalMenu() override
    {
        if (m_menus)
            m_menus->pPopUpMenuShow(PopUpOwner::Terminal, PopUpMenuKind::Terminal, 0);
    }
    void pMsgReturn(int ButtonIdx, int MsgType) override { m_core->pMsgReturn(ButtonIdx, MsgType); }
    void messageWithdrawn() override { m_core->messageWithdrawn(); }

    // ToolsMainWindow: the tool windows belong to this window; tmrAutoComplete fires once.
    QWidget* toolOwner() override { return this; }
    void pAutoCompleteTimerSet(int intervalMs) override;

    // The close sequence now, then the window goes; what the launcher's unload calls.
    void unload();
    // The launcher is closing: with unsaved documents this window comes to the front, asks the
    // quit question and returns true; programEndAccepted follows "Close anyway". With nothing
    // unsaved it returns false.
    bool askBeforeProgramEnds();
    // One tick of the 100 ms timers at the clock's time.
    void tmrEval_Timer();
    // 250 ms after a double click without a further press: the next press is an ordinary one.
    void tmrTripleClick_Timer();

    // What the title bar and the tab strip ask of the menus; the menus fill it.
    MainWindowMenuHooks menuHooks;

    MainWindowCore& core() { return *m_core; }
    MainWindowChrome& chrome() { return *m_chrome; }
    frmMessage* messageBox() const { return m_message; }
    frmAboutQV* aboutBox() const { return m_about; }
    ctlTabGroup* tabStrip() const { return m_chrome->tabStrip(); }
    ctlButtonGroup* runRow() const { return m_chrome->runRow(); }
    QString caption2() const { return m_chrome->caption2(); }

    // MainWindowView
    bool isForegroundWindow() const override;
    void pCaretUpdate(bool show, bool recreate) override;
    void showAboutBox() override;
    void raiseAboutBox() override;
    void pShowUploadBalloon(int kind, const QString& reason) override;
    void showMessageBox() override;
    // MainWindowView and EditorWindow: one line of the message box.
    QString fitToMessageLine(const QString& text, const QString& tail) const override;
    void unloadMainWindow() override;
    void bringToFront() override;
    void endProgram() override;
    void unloadWindow(const char* name) override;
    void showHealthBar(int shieldPercent, int healthPercent) override;
    void updateHealthBar(int shieldPercent, int healthPercent) override;
    void unloadHealthBar() override { unloadWindow("frmHealthBar"); }

    // EditorWindow
    void updateEditorView(const QRect& area) override { update(area); }
    QObject* dialogOwner() override { return this; }
    void pViewScrollsUpdate(ScrollUpdates updateBits) override
    {
        m_chrome->pViewScrollsUpdate(updateBits);
    }
    bool caretShown() const override { return m_caretShown; }
    void showEditorContextMenu(bool libInfoWanted) override
    {
        if (m_menus)
            m_menus->editorPopUpMenu(libInfoWanted);
    }

    // The menu bar, the context menus and the commands; null without a document table.
    MainWindowMenus* menus() const { return m_menus.get(); }
    // The effect timer and the window's shape for the screen effects.
    MainWindowEffects& effects() { return m_effects; }

signals:
    // The window has run its close sequence and is going away.
    void unloaded();
    // The launcher's quit question was answered "Close anyway": the program ends once this
    // window has gone.
    void programEndAccepted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The editor's host, the run, the health bar and the tools talk to this window while it is
    // loaded; null takes it back from them.
    void attachToSubsystems(frmWireDiagram* window);
    void connectChrome();
    MainWindowParts coreParts();
    void pKeyDownRoute(VirtualKey keyCode, int shift);

    ShellContext& m_context;
    OneDocumentTargets m_oneDocument; // the answers' documents without a document table
    std::unique_ptr<MainWindowCore> m_core;
    MainWindowChrome* m_chrome = nullptr; // a child object of the window
    std::unique_ptr<MainWindowMenus> m_menus;
    QPointer<frmMessage> m_message;
    QPointer<frmAboutQV> m_about;
    QTimer m_tmrEval;
    QTimer tmrTripleClick;
    MainWindowEffects m_effects;
    QTimer tmrAutoComplete; // the auto-complete list's delay
    bool mblnTripleClickArmed = false; // a double click happened less than 250 ms ago
    CapsLockState m_capsLock;
    bool m_caretShown = false;
    bool mblnBorderDrag = false; // a press on the border: the editor sees no mouse until done
    bool m_unloadPending = false;
    bool m_unloaded = false;
};
