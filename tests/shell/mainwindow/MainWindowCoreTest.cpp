// The main window's engine driven by a fake clock: start-up steps, housekeeping tick, save
// prompts and their answers, and the close sequence.
#include "shell/mainwindow/MainWindowCore.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingCommandTargets.h"
#include "fakes/RecordingMainWindowHost.h"

#include <gtest/gtest.h>

namespace {

// Lets the message box answer the core the way the real window does. Answers reach an owner
// through the request's Owner QObject pointer, and this class forwards both kinds of reply to the
// fixture's core.
class OwnerWindow final : public QObject, public MsgReturn {
public:
    // Binds to the fixture's core pointer rather than copying it. The pointer is still null when
    // the owner is built and is only set later in the fixture's constructor body.
    explicit OwnerWindow(MainWindowCore*& core) : m_core(core) {}
    // Passes the clicked button and the message id on unchanged, so the core's own answer handling
    // decides what the click does.
    void pMsgReturn(int buttonIdx, int msgType) override { m_core->pMsgReturn(buttonIdx, msgType); }
    void messageWithdrawn() override { m_core->messageWithdrawn(); }

private:
    // A reference into the fixture, so this object must not outlive the fixture that owns both it
    // and the core.
    MainWindowCore*& m_core;
};

// Every recording fake writes to the one shared log, so a test checks the order of calls across
// documents, view and targets by comparing one joined string. The startup and close hooks below
// log their own names into the same stream.
struct MainWindowCoreTest : ::testing::Test {
    MainWindowCoreTest()
    {
        // The parts are given by position. The lambda in the eighth place reads the fixture's
        // sample field when it is called, not when it is made, so a test can set sample after
        // construction.
        MainWindowParts parts{docs, view, shell, run, {}, {}, {}, [this] { return sample; },
                              targets};
        parts.startup.appStartup = [this] { log.add("AppStartup"); };
        parts.startup.dataFolderSetup = [this] { log.add("DataFolderSetup"); };
        parts.startup.createSettingsIfMissing = [this] { log.add("CreateIfMissing"); };
        parts.startup.loadAutoComplete = [this] { log.add("LoadAutoComplete"); };
        // Counted rather than logged, which keeps the countdown out of the joined logs that the
        // other tests compare.
        parts.startup.settingsCountdownTick = [this] { ++countdownTicks; };
        // Read on each call, so the startup test can switch between fast and normal start inside
        // one fixture.
        parts.startup.startupFast = [this] { return fast; };
        parts.close.commClose = [this] { log.add("CommClose"); };
        parts.close.soundGenClose = [this] { log.add("SoundGenClose"); };
        parts.close.shellStopFlagSet = [this] { log.add("ShellStop"); };
        parts.close.regionCleanUp = [this] { log.add("RegionCleanUp"); };
        // Sample 2 gives the text "sample2". Together with the title below, the sample case of the
        // prompt test expects OpenSample(sample2,Sine Wave Plot.py).
        parts.samples.pGetSample = [](int n) { return "sample" + std::to_string(n); };
        parts.samples.pGetSampleTitle = [] { return QString("Sine Wave Plot"); };
        // The fixture owns the core. The raw pointer is what the tests and OwnerWindow call
        // through.
        storage = std::make_unique<MainWindowCore>(parts);
        core = storage.get();
        // Points the request at the owner so the core's boxes have someone to answer.
        shell.MsgBoxRequest.Owner = &owner;
    }

    // Clicks button buttonIdx of the message box the last request filled.
    void answer(int buttonIdx)
    {
        // answerMessageBox forgets the owner once it has delivered an answer (see MessageBoxTest),
        // so it is set again before every click. Without this, a second answer in one test would
        // reach no one.
        shell.MsgBoxRequest.Owner = &owner;
        answerMessageBox(shell.MsgBoxRequest, buttonIdx);
    }
    // Closes the message box with its close button, without an answer.
    void closeBox()
    {
        shell.MsgBoxRequest.Owner = &owner;
        withdrawMessageBox(shell.MsgBoxRequest);
    }

    ShellLog log;
    // Kept apart from log so the run services' calls, such as the path search, are checked on
    // their own.
    CommandLog runLog;
    // Each fake holds a reference to log, so log must be declared before all of them.
    RecordingEditorDocuments docs{log};
    RecordingMainWindowView view{log};
    RecordingDocumentTargets targets{log};
    RecordingRunServices run{runLog};
    ShellState shell;
    FakeClock clock;
    std::unique_ptr<MainWindowCore> storage;
    // Must be declared before owner, which binds a reference to it.
    MainWindowCore* core = nullptr;
    OwnerWindow owner{core};
    bool fast = false;
    int sample = 0;
    int countdownTicks = 0;
};

// With load at 1000, a tick at 1099 does nothing and the tick at 1100 runs the first step. The
// tick at 1200 runs the second and last step, and from then on a tick at 2200 adds nothing.
TEST_F(MainWindowCoreTest, StartupStepsRunOnePerTickAndStopAfterTwo)
{
    for (bool fastStart : {false, true}) {
        SCOPED_TRACE(fastStart ? "Fast y" : "Fast n");
        fast = fastStart;
        // The log is cleared and the clock reset at the start of each pass so the second pass
        // starts as if freshly loaded.
        log.clear();
        clock.setMs(1000);
        core->load(clock.nowMs());
        EXPECT_EQ(log.joined(), "AppStartup|Init");
        log.clear();
        clock.advance(99);
        core->tick(clock.nowMs());
        EXPECT_TRUE(log.lines.isEmpty());
        clock.advance(1);
        core->tick(clock.nowMs());
        // Only a normal start opens the About box in the first step; with a fast start, neither
        // step logs it.
        const QString about = fastStart ? "" : "|About";
        EXPECT_EQ(log.joined(),
                  "AppStartup|DataFolderSetup|CreateIfMissing|LoadAutoComplete" + about);
        EXPECT_TRUE(core->startupRunning());
        log.clear();
        clock.advance(100);
        core->tick(clock.nowMs());
        EXPECT_EQ(log.joined(), fastStart ? "" : "AboutRaise")
            << "the second step only brings an open box forward";
        EXPECT_FALSE(core->startupRunning());
        log.clear();
        clock.advance(1000);
        core->tick(clock.nowMs());
        EXPECT_TRUE(log.lines.isEmpty());
    }
}

// One tick at 350 ms after a load at 0 catches up three housekeeping periods, each running
// EvalTick and one countdown tick. The leftover 50 ms does not make a fourth. The first
// housekeeping run still comes before the startup step.
TEST_F(MainWindowCoreTest, HousekeepingRunsEveryTickBeforeTheStartupStep)
{
    run.evalTick = [this] { log.add("EvalTick"); };
    core->load(0);
    log.clear();
    clock.setMs(350);
    core->tick(clock.nowMs());
    // Only the first two entries are compared, because the catch-up runs put more EvalTick entries
    // after them.
    EXPECT_EQ(log.lines.mid(0, 2).join(u'|'), "EvalTick|AppStartup");
    EXPECT_EQ(log.lines.count("EvalTick"), 3);
    EXPECT_EQ(countdownTicks, 3);
}

// The timed save keeps its period on the clock the ticks are driven by, and stops with them.
TEST_F(MainWindowCoreTest, EveryHousekeepingTickHandsTheTimedSaveTheClocksTime)
{
    // A fast start keeps the About entries out of the log. kTickMs is 100 here, as the expected
    // 1100, 1200 and 1300 show.
    fast = true;
    clock.setMs(1000);
    core->load(clock.nowMs());
    for (int i = 0; i < 3; ++i) {
        clock.advance(kTickMs);
        core->tick(clock.nowMs());
    }
    // 1350 is only half a period past 1300, so no fourth timed save is handed over.
    clock.advance(50);
    core->tick(clock.nowMs());
    EXPECT_EQ(docs.timedSaveTicks, (QList<std::int64_t>{1100, 1200, 1300}));
    // After the close sequence, a full period more hands no further time to the timed save.
    core->closeSequence();
    clock.advance(kTickMs);
    core->tick(clock.nowMs());
    EXPECT_EQ(docs.timedSaveTicks.size(), 3);
}

// The core starts out treating the window as in the background. It logs Caret(1,0) when the window
// comes to the front and Caret(0,0) when it leaves, and logs nothing when a tick sees the same
// state as before.
TEST_F(MainWindowCoreTest, CaretFollowsTheForegroundOnlyOnAChange)
{
    core->load(0);
    fast = true;
    const struct {
        bool foreground;
        const char* expected;
    } ticks[] = {{false, ""}, {true, "Caret(1,0)"}, {true, ""}, {false, "Caret(0,0)"},
                 {false, ""}, {true, "Caret(1,0)"}};
    for (const auto& step : ticks) {
        log.clear();
        view.foreground = step.foreground;
        clock.advance(kTickMs);
        core->tick(clock.nowMs());
        // Drops the housekeeping and startup entries so that only caret changes are compared.
        log.lines.removeIf([](const QString& l) { return !l.startsWith("Caret"); });
        EXPECT_EQ(log.joined(), step.expected);
    }
}

// A request waits one tick and shows on the second. A new request before that restarts the wait
// and replaces the reason. The balloon shows once, so the tick after it has none.
TEST_F(MainWindowCoreTest, UploadBalloonShowsOnTheSecondTickAndANewRequestRestartsTheWait)
{
    fast = true;
    core->load(0);
    core->pShowMessageForUpload("No board drive");
    auto balloonsAfterTick = [this](const char* balloon) {
        log.clear();
        clock.advance(kTickMs);
        core->tick(clock.nowMs());
        return log.lines.count(balloon);
    };
    const char* full = "Balloon(1,No space left on device: 6300 bytes are needed, 4096 are free.)";
    EXPECT_EQ(balloonsAfterTick(full), 0);
    core->pShowMessageForUpload("No space left on device: 6300 bytes are needed, 4096 are free.");
    EXPECT_EQ(balloonsAfterTick(full), 0);
    EXPECT_EQ(balloonsAfterTick(full), 1) << "the balloon tells the latest reason";
    EXPECT_EQ(balloonsAfterTick(full), 0);
    core->pShowMessageForUpload("");
    // The first tick after a request never shows the balloon, so its count is not checked.
    balloonsAfterTick("Balloon(1)");
    EXPECT_EQ(balloonsAfterTick("Balloon(1)"), 1) << "without a reason, the usual words";
}

// Traced in order: the first 2 comes before any show and is ignored, 0 shows (30,40), 2 updates
// (50,60) and 1 unloads. The 2 after the unload and the unknown task 7 log nothing.
TEST_F(MainWindowCoreTest, HealthBarUpdatesOnlyWhileShown)
{
    core->pHealthBarTask(2, 10, 20);
    core->pHealthBarTask(0, 30, 40);
    core->pHealthBarTask(2, 50, 60);
    core->pHealthBarTask(1, 0, 0);
    core->pHealthBarTask(2, 70, 80);
    core->pHealthBarTask(7, 1, 1);
    EXPECT_EQ(log.joined(), "HealthShow(30,40)|HealthUpdate(50,60)|HealthUnload");
}

// The action numbers are the ones pPromptToSave takes: 1 quit, 2 close, 3 sample and 4 open, as
// the case names give them.
struct PromptCase {
    const char* name;
    int action;
    int slotsFree;
    int modified;
    int edits;
    // When the only log entry is MessageBox, the case is checked against the box's title instead
    // of the log.
    const char* expected; // the log, or the title of the box asked for
};

// Quit asks only when modifiedDocs is above 0, while closing asks only when editCount is. A sample
// or an open needs a free slot and ignores unsaved work, and action 9 does nothing at all.
TEST_F(MainWindowCoreTest, SavePromptAsksOnlyWhenNeeded)
{
    const PromptCase cases[] = {
        {"quit, nothing unsaved", 1, 0, 0, 0, "UnloadMain"},
        {"quit, unsaved", 1, 5, 2, 0, "Alert: Unsaved Documents"},
        {"close, no edits", 2, 0, 1, 0, "DocClose"},
        {"close, 5 edits", 2, 5, 1, 5, "Alert: Save Document?"},
        {"sample, free slot", 3, 1, 3, 7, "OpenSample(sample2,Sine Wave Plot.py)"},
        {"sample, no slot", 3, 0, 0, 0, "Alert: Open Document Limit"},
        {"open, free slot", 4, 1, 3, 7, "FileOpenDialog"},
        {"open, no slot", 4, 0, 0, 0, "Alert: Open Document Limit"},
        {"unknown", 9, 5, 5, 5, ""},
    };
    sample = 2;
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Cleared so a title left over from an earlier case cannot make a later case pass.
        shell.MsgBoxRequest.Title.clear();
        docs.slotsFree = c.slotsFree;
        docs.modifiedDocs = c.modified;
        docs.editCount = c.edits;
        core->pPromptToSave(c.action);
        if (log.joined() == "MessageBox")
            EXPECT_EQ(shell.MsgBoxRequest.Title, c.expected);
        else
            EXPECT_EQ(log.joined(), c.expected);
    }
}

// Button 0 saves, 1 closes without saving and 2 cancels with no call at all. hello.py is the fake
// documents' default file name, and the lines are split with \r\n.
TEST_F(MainWindowCoreTest, SaveQuestionCountsTheEditsAndItsAnswersActOnTheDocument)
{
    docs.editCount = 5;
    const struct {
        int button;
        const char* expected;
    } answers[] = {{0, "FileSave(0)"}, {1, "DocClose"}, {2, ""}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.button);
        core->pPromptToSave(2);
        EXPECT_EQ(shell.MsgBoxRequest.Text,
                  "There are 5 unsaved edits to this document:\r\nhello.py\r\n\r\n"
                  "Do you want to save the edits?");
        log.clear();
        answer(a.button);
        EXPECT_EQ(log.joined(), a.expected);
    }
}

// With ten characters to a line, the name keeps its first nine characters and ends in ~ to fill
// the tenth.
TEST_F(MainWindowCoreTest, SaveQuestionNamesTheDocumentAsShortenedToTheBoxsLine)
{
    // The window shortens what does not fit one line of the box; the question takes that.
    docs.editCount = 12;
    docs.fileName = "a_rather_long_name_of_a_program.py";
    view.messageLineChars = 10;
    core->pPromptToSave(2);
    EXPECT_EQ(shell.MsgBoxRequest.Title, "Alert: Save Document?");
    EXPECT_EQ(shell.MsgBoxRequest.Text,
              "There are 12 unsaved edits to this document:\r\na_rather_~\r\n\r\n"
              "Do you want to save the edits?");
}

// The answer activates the asked slot, acts on it, then activates the slot that was active before
// the answer. DocumentKey is {slot, serial}, so {1, 9} in slot 1 is a different document from {1,
// 7}, and nothing is done for it.
TEST_F(MainWindowCoreTest, SaveAnswerActsOnTheDocumentAskedAboutWhicheverIsActive)
{
    // The question is about the document in slot 1; slot 2 is active when the answer comes.
    const DocumentKey asked{1, 7};
    const DocumentKey other{2, 8};
    const struct {
        const char* name;
        int button;
        QList<DocumentKey> openAtAnswer;
        const char* expected;
    } cases[] = {
        {"save", 0, {asked, other}, "Activate(1)|FileSave(0)|Activate(2)"},
        {"don't save", 1, {asked, other}, "Activate(1)|DocClose|Activate(2)"},
        {"cancel", 2, {asked, other}, ""},
        {"save, document gone", 0, {other}, ""},
        {"don't save, document gone", 1, {other}, ""},
        // A new document in the slot has a new key: it is not the one asked about.
        {"don't save, slot holds another", 1, {other, {1, 9}}, ""},
    };
    docs.editCount = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        targets.active = asked;
        targets.open = {asked, other};
        core->pPromptToSave(int(SaveTask::CloseDocument));
        targets.active = other;
        targets.open = c.openAtAnswer;
        log.clear();
        answer(c.button);
        EXPECT_EQ(log.joined(), c.expected);
    }
}

// The second question replaces the first, so the answer closes slot 2 and then reactivates slot 1.
// The core forgets the question once it is answered, so the second click does nothing even though
// the owner is set again.
TEST_F(MainWindowCoreTest, ASecondSaveQuestionWhileTheBoxIsOpenDecidesTheDocument)
{
    docs.editCount = 3;
    targets.open = {{1, 7}, {2, 8}};
    targets.active = {1, 7};
    core->pPromptToSave(int(SaveTask::CloseDocument));
    targets.active = {2, 8};
    core->pPromptToSave(int(SaveTask::CloseDocument));
    targets.active = {1, 7};
    log.clear();
    answer(1);
    EXPECT_EQ(log.joined(), "Activate(2)|DocClose|Activate(1)");
    // An answer is given once: the box asked again is asked about the active document again.
    log.clear();
    answer(1);
    EXPECT_EQ(log.joined(), "");
}

// What the message box holds back from the timed save at each tick: the document of an open
// save question, whichever tab is active, and a failure notice while any message stands, until
// it is answered, closed or replaced.
TEST_F(MainWindowCoreTest, TheTimedSaveIsHeldBackByWhatTheMessageBoxShows)
{
    const DocumentKey asked{1, 7};
    const DocumentKey other{2, 8};
    // Resets the open documents each time, because one step below closes slot 2's document.
    const auto askAbout = [&](DocumentKey key) {
        targets.open = {asked, other};
        targets.active = key;
        core->pPromptToSave(int(SaveTask::CloseDocument));
    };
    const TimedSaveHold none{};
    // No slot, but a notice is waiting, which is what any box other than a save question about a
    // document still open produces.
    const TimedSaveHold notice{-1, true};
    const TimedSaveHold question{1, true};
    const struct {
        const char* name;
        std::function<void()> step;
        TimedSaveHold expected;
    } steps[] = {
        {"nothing shown", [] {}, none},
        {"a question about slot 1", [&] { askAbout(asked); }, question},
        {"another tab clicked", [&] { targets.active = other; }, question},
        {"Cancel", [&] { answer(2); }, none},
        {"asked again", [&] { askAbout(asked); }, question},
        {"the box closed", [&] { closeBox(); }, none},
        {"asked again", [&] { askAbout(asked); }, question},
        {"a joke in its place", [&] { core->pShowMessage(QString(), true); }, notice},
        {"the joke answered", [&] { answer(0); }, none},
        {"asked about slot 2", [&] { askAbout(other); }, {2, true}},
        {"its document closed meanwhile", [&] { targets.open = {asked}; }, notice},
        {"the quit question in its place",
         [&] { core->pPromptToSave(int(SaveTask::Quit)); }, notice},
        {"Don't close", [&] { answer(0); }, none},
        {"an alert", [&] { core->showAlert("Save File", "x"); }, notice},
        {"its OK", [&] { answer(0); }, none},
    };
    // editCount makes the close question ask and modifiedDocs makes the quit question ask. The
    // load lets the ticks run housekeeping.
    fast = true;
    docs.editCount = 3;
    docs.modifiedDocs = 1;
    core->load(clock.nowMs());
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        clock.advance(kTickMs);
        core->tick(clock.nowMs());
        // Every tick must hand the timed save a hold; only the last one is checked.
        ASSERT_FALSE(docs.timedSaveHolds.isEmpty());
        const TimedSaveHold hold = docs.timedSaveHolds.last();
        EXPECT_EQ(hold.questionSlot, s.expected.questionSlot);
        EXPECT_EQ(hold.noticeWaits, s.expected.noticeWaits);
    }
}

// With nothing unsaved it returns false and shows nothing. Otherwise it brings the window to the
// front, asks, and returns true. Don't close (0) changes nothing, and Close anyway (1) unloads the
// main window and ends the program.
TEST_F(MainWindowCoreTest, LauncherQuitQuestionEndsTheProgramOnlyOnCloseAnyway)
{
    EXPECT_FALSE(core->pPromptToEndProgram());
    EXPECT_TRUE(log.lines.isEmpty());
    docs.modifiedDocs = 2;
    EXPECT_TRUE(core->pPromptToEndProgram());
    EXPECT_EQ(log.joined(), "Front|MessageBox");
    EXPECT_EQ(shell.MsgBoxRequest.Title, "Alert: Unsaved Documents");
    log.clear();
    answer(0);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_FALSE(shell.mblnAppQuitting);

    core->pPromptToEndProgram();
    log.clear();
    answer(1);
    EXPECT_EQ(log.joined(), "UnloadMain|EndProgram");

    // The main window's own quit question, asked last, quits the main window only.
    core->pPromptToEndProgram();
    // The main window's own quit question replaces the launcher's, so its Close anyway unloads the
    // main window with no EndProgram.
    core->pPromptToSave(int(SaveTask::Quit));
    log.clear();
    answer(1);
    EXPECT_EQ(log.joined(), "UnloadMain");
}

// Close anyway sets the quitting flag along with unloading. A later load clears the flag again.
TEST_F(MainWindowCoreTest, CloseAnywayQuitsAndDontCloseKeepsEverything)
{
    docs.modifiedDocs = 1;
    core->pPromptToSave(1);
    log.clear();
    answer(0);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_FALSE(shell.mblnAppQuitting);
    core->pPromptToSave(1);
    log.clear();
    answer(1);
    EXPECT_EQ(log.joined(), "UnloadMain");
    EXPECT_TRUE(shell.mblnAppQuitting);
    core->load(0);
    EXPECT_FALSE(shell.mblnAppQuitting);
}

// The alert replaces the save question. Its captions are only OK, and its answer reaches no save
// or close.
TEST_F(MainWindowCoreTest, AnAlertShowsItsTitleAndTextWithOneOkThatAnswersNothing)
{
    // Left over from the save question, which used custom captions.
    docs.editCount = 5;
    core->pPromptToSave(2);
    log.clear();
    core->showAlert("Save File", "The file could not be saved:\r\n/x/a.py\r\nDisk full");
    EXPECT_EQ(log.joined(), "MessageBox");
    const MessageBoxContent shown = takeMessageBoxContent(shell.MsgBoxRequest);
    EXPECT_EQ(shown.caption, "Save File");
    EXPECT_EQ(shown.text, "The file could not be saved:\r\n/x/a.py\r\nDisk full");
    EXPECT_EQ(shown.captions, QStringList({"OK"}));
    log.clear();
    answer(0);
    EXPECT_TRUE(log.lines.isEmpty());
}

// For message 4, button 0 starts the path search and button 1 does nothing. Messages 0 and 1
// answered with button 0 log nothing in the window's log.
TEST_F(MainWindowCoreTest, InterpreterPathAnswerOpensThePathFinder)
{
    core->pShowStandardMessage(4, "");
    answer(1);
    EXPECT_TRUE(runLog.lines.isEmpty());
    core->pShowStandardMessage(4, "");
    answer(0);
    EXPECT_EQ(runLog.joined(), "CompilerSearch(100,50)");
    for (int msg : {0, 1}) {
        core->pShowStandardMessage(msg, "");
        log.clear();
        answer(0);
        EXPECT_TRUE(log.lines.isEmpty());
    }
}

// ReleaseAll comes before the four close hooks. Thirty-four windows are unloaded, from frmMenu to
// frmDucky with frmMessage ninth, and the four listed windows are kept.
TEST_F(MainWindowCoreTest, CloseSequenceRunsInItsOrder)
{
    core->load(0);
    log.clear();
    core->closeSequence();
    EXPECT_EQ(log.joined(), "ReleaseAll|CommClose|SoundGenClose|ShellStop|RegionCleanUp");
    ASSERT_EQ(view.unloaded.size(), 34);
    EXPECT_EQ(view.unloaded.first(), "frmMenu");
    EXPECT_EQ(view.unloaded.indexOf("frmMessage"), 8);
    EXPECT_EQ(view.unloaded.last(), "frmDucky");
    for (const char* kept : {"frmAboutQV", "frmDiagGeneral", "frmSystem", "frmPopUpBalloon"})
        EXPECT_FALSE(view.unloaded.contains(kept)) << kept;
    // The timers end with the window.
    log.clear();
    // Any time well past the last tick proves the timers are stopped.
    core->tick(10000);
    EXPECT_TRUE(log.lines.isEmpty());
}

// Built from the same fakes, with no sample function in the eighth place and no sample hooks set.
// Task 3 then opens nothing and logs nothing.
TEST_F(MainWindowCoreTest, SampleTaskWithoutSamplesOpensNothing)
{
    MainWindowParts parts{docs, view, shell, run, {}, {}, {}, {}, targets};
    MainWindowCore bare(parts);
    bare.pRunSaveTask(3);
    EXPECT_TRUE(log.lines.isEmpty());
}

} // namespace
