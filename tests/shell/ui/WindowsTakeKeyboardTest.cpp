// The windows the program shows take the keyboard from the document behind them, as the program
// composes them: each opened the way the student opens it becomes the active window with the
// focus on its first control, no key typed there changes the document, a click back in the
// editor still types there, and a second request while the window is open takes the keyboard
// again.
#include "shell/mainwindow/ui/MainWindowRunParts.h"

#include "common/MenuCodes.h"
#include "common/QtTextMeasure.h"
#include "controls/ui/FocusKeys.h"
#include "controls/ui/MouseEvents.h"
#include "fakes/EventLoopWait.h"
#include "fakes/FakeFileDialogs.h"
#include "run/ui/frmSerialTerm.h"
#include "shell/help/ui/frmAboutQV.h"
#include "shell/help/ui/frmHelp.h"
#include "shell/mainwindow/ui/MainWindowMenus.h"
#include "shell/mainwindow/ui/frmMessage.h"
#include "shell/settings/ui/frmPreferences.h"
#include "shell/ui/AppToolWindows.h"
#include "shell/ui/EditorToolWindows.h"
#include "shell/ui/ShellPopUps.h"
#include "shell/ui/frmMain.h"
#include "tools/colorscheme/ui/frmColorSchemeProps.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window with the editor, the run, the editor tools and the shell's tool windows put
// together as the program puts them together, the main window loaded from its launcher.
struct ProgramWindows : MainWindowRunParts {
    ProgramWindows()
    {
        // Three documents at most, so that a third one fills the table; no about box at start.
        writeFile(QStringLiteral("QVCoder.ini"),
                  "[General]\r\nDocNumMax=3\r\n[Startup]\r\nFast=y\r\n");
        editingTools.attachArt(runContext.chrome.art());
        editingTools.attachEditor(&withRun.editor());
        withRun.attachTools(&editingTools);
        runContext.tools = &editingTools;
        popUps.attach(runContext.windows);
        shellTools = std::make_unique<AppToolWindows>(runContext, folders, special,
                                                      withRun.editor(), popUps, mainWindow);
        editorTools = std::make_unique<EditorToolWindows>(
            runContext, folders, popUps, shellTools->windows().preferencesOpeners(), mainWindow);
        launcher = std::make_unique<frmMain>(runContext);
        main = launcher->loadedMainWindow();
    }
    ~ProgramWindows()
    {
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    modEditor& mainEditor = withRun.editor(); // the editor behind the main window
    FakeFileDialogs dialogs;
    ToolsSubsystem editingTools{{settings.appSettings(), settings, clock, dialogs}};
    QtTextMeasure measure;
    ShellPopUps popUps{clock, clipboard, measure};
    std::function<frmWireDiagram*()> mainWindow = [this] { return main; };
    std::unique_ptr<AppToolWindows> shellTools;
    std::unique_ptr<EditorToolWindows> editorTools;
    std::unique_ptr<frmMain> launcher;
    frmWireDiagram* main = nullptr;
};

// One window: what comes before the student types into the document (may be empty), how the
// student opens the window, the window, and the control that takes the keyboard (null: the
// window itself).
struct ShownWindow {
    const char* name;
    std::function<void(ProgramWindows&)> prepare;
    std::function<void(ProgramWindows&)> open;
    std::function<QWidget*(ProgramWindows&)> window;
    std::function<QWidget*(ProgramWindows&)> focus;
};

// A failing case names its window.
void PrintTo(const ShownWindow& shown, std::ostream* os) { *os << shown.name; }

void menu(ProgramWindows& p, MenuCommand command)
{
    p.main->menus()->pMenuEvents(int(command), 0);
}

// Ctrl+V in the editor with more on the clipboard than the editor pastes at once.
void pasteTooMuch(ProgramWindows&)
{
    QGuiApplication::clipboard()->setText(QString(10001, u'a'));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
}

QWidget* messageBox(ProgramWindows& p) { return p.main->messageBox(); }
QWidget* itself(ProgramWindows&) { return nullptr; }

const ShownWindow kWindows[] = {
    {"Paste", {}, pasteTooMuch, messageBox, itself},
    {"SaveDocument", {}, [](ProgramWindows& p) { menu(p, MenuCommand::CloseDoc); }, messageBox,
     itself},
    {"OpenDocumentLimit",
     [](ProgramWindows& p) {
         menu(p, MenuCommand::FileNew);
         menu(p, MenuCommand::FileNew);
     },
     [](ProgramWindows& p) { menu(p, MenuCommand::Open); }, messageBox, itself},
    {"UnsavedDocuments", {}, [](ProgramWindows& p) { menu(p, MenuCommand::Exit); }, messageBox,
     itself},
    {"Preferences", {}, [](ProgramWindows& p) { menu(p, MenuCommand::Preferences); },
     [](ProgramWindows& p) -> QWidget* { return p.shellTools->windows().preferences(); }, itself},
    {"Outline", {}, [](ProgramWindows& p) { menu(p, MenuCommand::Outline); },
     [](ProgramWindows& p) -> QWidget* { return p.editingTools.outlineWindow(); },
     [](ProgramWindows& p) -> QWidget* { return p.editingTools.outlineWindow()->list(); }},
    {"Clipboards", {}, [](ProgramWindows& p) { menu(p, MenuCommand::Clipboards); },
     [](ProgramWindows& p) -> QWidget* { return p.editingTools.clipboardsWindow(); },
     [](ProgramWindows& p) -> QWidget* { return p.editingTools.clipboardsWindow()->textBox(0); }},
    {"CustomColorScheme", {}, [](ProgramWindows& p) { menu(p, MenuCommand::ColorSchemeSetup); },
     [](ProgramWindows& p) -> QWidget* { return p.editorTools->colorSchemeProps(); },
     [](ProgramWindows& p) -> QWidget* { return p.editorTools->colorSchemeProps()->optButton(0); }},
    {"SerialMonitor", {}, [](ProgramWindows& p) { menu(p, MenuCommand::SerialTerm); },
     [](ProgramWindows& p) -> QWidget* { return p.run.board().monitor(); },
     [](ProgramWindows& p) -> QWidget* { return p.run.board().monitor()->entry(); }},
    {"Help", {}, [](ProgramWindows& p) { menu(p, MenuCommand::HelpMain); },
     [](ProgramWindows& p) -> QWidget* { return p.shellTools->windows().help(); },
     [](ProgramWindows& p) -> QWidget* { return p.shellTools->windows().help()->txtHelp(); }},
    {"About", {}, [](ProgramWindows& p) { menu(p, MenuCommand::About); },
     [](ProgramWindows& p) -> QWidget* { return p.main->aboutBox(); }, itself},
};

class WindowsTakeKeyboardTest : public ::testing::TestWithParam<ShownWindow>,
                                protected ProgramWindows {
protected:
    static bool waitFor(const std::function<bool()>& done) { return runEventLoopUntil(done); }

    // The window of the case is the active window with the keyboard where it should be.
    ::testing::AssertionResult hasKeyboard()
    {
        QWidget* window = GetParam().window(*this);
        if (!window)
            return ::testing::AssertionFailure() << "the window was not made";
        QWidget* focus = GetParam().focus(*this);
        if (!focus)
            focus = window;
        if (waitFor([&] {
                return QApplication::activeWindow() == window
                       && QApplication::focusWidget() == focus;
            }))
            return ::testing::AssertionSuccess();
        const QWidget* active = QApplication::activeWindow();
        const QWidget* has = QApplication::focusWidget();
        return ::testing::AssertionFailure()
               << "active window: " << (active ? active->windowTitle().toStdString() : "none")
               << ", focus in: " << (has ? has->metaObject()->className() : "nothing");
    }
    // A click in the editor gives the main window the keyboard, as the window system does.
    void clickInEditor()
    {
        main->activateWindow();
        mouse::click(main, QPoint(200, 200));
        ASSERT_TRUE(waitFor([this] {
            return QApplication::activeWindow() == main && QApplication::focusWidget() == main;
        }));
    }
    // Letters and Return where the keyboard is leave the document as it is.
    void typeChangesNothing()
    {
        const std::string before = mainEditor.activeDocument()->text();
        const int edits = mainEditor.pEditor_GetEditCnt();
        keys::typeIntoFocus(QStringLiteral("qq"));
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_EQ(line->text(), "qq") << "the window's line takes what is typed";
        }
        keys::typeIntoFocus(QStringLiteral("\r"));
        EXPECT_EQ(mainEditor.activeDocument()->text(), before);
        EXPECT_EQ(mainEditor.pEditor_GetEditCnt(), edits);
    }
};

TEST_P(WindowsTakeKeyboardTest, TheShownWindowTakesTheKeyboardAndTypingChangesNoDocument)
{
    ASSERT_NE(main, nullptr);
    main->show();
    if (GetParam().prepare)
        GetParam().prepare(*this);
    clickInEditor();
    keys::typeIntoFocus(QStringLiteral("abc def"));
    ASSERT_EQ(mainEditor.activeDocument()->text(), "abc def");

    GetParam().open(*this);
    ASSERT_TRUE(hasKeyboard());
    typeChangesNothing();

    // The window stays modeless: a click in the editor types there again.
    clickInEditor();
    ASSERT_TRUE(GetParam().window(*this)->isVisible());
    const std::size_t length = mainEditor.activeDocument()->text().size();
    keys::typeIntoFocus(QStringLiteral("x"));
    EXPECT_EQ(mainEditor.activeDocument()->text().size(), length + 1);

    // Asked for again while it is open, the window takes the keyboard again.
    GetParam().open(*this);
    ASSERT_TRUE(hasKeyboard());
    typeChangesNothing();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsTakeKeyboardTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<ShownWindow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
