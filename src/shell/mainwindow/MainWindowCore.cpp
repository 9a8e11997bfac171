// The main window's clock, questions and close-down, without the window.
#include "shell/mainwindow/MainWindowCore.h"

#include <utility>

// closeSequence passes these names to unloadWindow in this order, one at a time.
const std::array<const char*, 34> kCloseUnloadOrder = {
    "frmMenu",          "frmBmpFileStore",       "frmHelp",          "frmHelpPopup",
    "frmPopUpMenu",     "frmArtScrolls",         "frmColorPicker",   "frmArtButtons",
    "frmMessage",       "frmStartupMsg",         "frmPreferences",   "frmCompilerSearch",
    "frmArtGeneral",    "frmFind",               "frmDiag",          "frmEditorDiag",
    "frmSoundProps",    "frmSoundGen",           "frmTerminal",      "frmSerialTerm",
    "frmComm",          "frmHealthBar",          "frmArtIcons",      "frmEditorClipboards",
    "frmEditorClipboardProps", "frmEditorOutline", "frmFileExplorer", "frmFileExplorerProps",
    "frmAutoComplete",  "frmAutoCompleteFuncInfo", "frmAiAssistant", "frmColorSchemeProps",
    "frmHealthItems",   "frmDucky",
};

namespace {

// A service left empty is skipped, so any part may leave its services unset.
void call(const std::function<void()>& service)
{
    if (service)
        service();
}

} // namespace

MainWindowCore::MainWindowCore(MainWindowParts parts) : m_parts(std::move(parts)) {}

void MainWindowCore::load(std::int64_t nowMs)
{
    // appStartup runs here and again at startup step 0.
    m_parts.shell.mblnAppQuitting = false;
    call(m_parts.startup.appStartup);
    m_parts.documents.pEditor_Init();
    // The first tick falls one kTickMs after load. StartupStep 0 with mlngStartupRunning 1 starts
    // the startup sequence on that tick.
    m_nextTickMs = nowMs + kTickMs;
    m_tickMs = nowMs;
    m_timersRunning = true;
    StartupStep = 0;
    mlngStartupRunning = 1;
}

void MainWindowCore::tick(std::int64_t nowMs)
{
    // After a stall, the loop runs one step for each period that passed. If now is two and a half
    // periods past m_nextTickMs, it runs three steps, all with the same m_tickMs. closeSequence
    // clears m_timersRunning, which stops the loop at its next check.
    while (m_timersRunning && m_nextTickMs <= nowMs) {
        m_nextTickMs += kTickMs;
        m_tickMs = nowMs;
        tmrEval_Timer();
        if (mlngStartupRunning == 1)
            tmrStartup_Timer();
    }
}

void MainWindowCore::tmrStartup_Timer()
{
    if (mlngStartupRunning == 1)
        pStartupStep();
}

void MainWindowCore::pStartupStep()
{
    // An unset startupFast counts as not fast, so the about box is shown.
    const bool fast = m_parts.startup.startupFast && m_parts.startup.startupFast();
    // Step 0 runs on the first tick and step 1 on the next. Step 1 clears mlngStartupRunning, so
    // the sequence stops after two ticks.
    switch (StartupStep) {
    case 0:
        call(m_parts.startup.appStartup);
        call(m_parts.startup.dataFolderSetup);
        call(m_parts.startup.createSettingsIfMissing);
        call(m_parts.startup.loadAutoComplete);
        if (!fast)
            m_parts.view.showAboutBox();
        break;
    case 1:
        // The second show of the start-up only brings the box forward: a student who closed it
        // at once must not see it come back.
        if (!fast)
            m_parts.view.raiseAboutBox();
        mlngStartupRunning = 0;
        break;
    default:
        break;
    }
    // Whatever the step, reaching 300 stops the sequence.
    if (StartupStep >= 300)
        mlngStartupRunning = 0;
    else
        ++StartupStep;
}

void MainWindowCore::tmrEval_Timer()
{
    caretStep();
    m_parts.run.pEditor_EvalTick();
    // The hold is worked out again on every tick from the message currently shown.
    m_parts.documents.pEditor_TimedSaveTick(m_tickMs, timedSaveHold());
    call(m_parts.startup.settingsCountdownTick);
    uploadBalloonStep();
}

void MainWindowCore::caretStep()
{
    // The caret is updated only when the foreground state changes, not on every tick.
    const bool foreground = m_parts.view.isForegroundWindow();
    if (foreground && !mblnCaretWanted) {
        mblnCaretWanted = true;
        m_parts.view.pCaretUpdate(true, false);
    } else if (!foreground && mblnCaretWanted) {
        mblnCaretWanted = false;
        m_parts.view.pCaretUpdate(false, false);
    }
}

// A timed save must not decide a question for the student: the document asked about keeps its
// file as it is until the answer, whichever tab is active meanwhile. The quit question is about
// no document, so the saves go on during it. A failure notice waits for any message the box
// shows, since it would take that message's place.
TimedSaveHold MainWindowCore::timedSaveHold() const
{
    TimedSaveHold hold;
    hold.noticeWaits = m_boxMsgId != kNoMessage;
    if (m_boxMsgId == int(MsgId::msgSaveDoc))
        hold.questionSlot = m_parts.targets.slotOf(m_askedDocument);
    return hold;
}

void MainWindowCore::uploadBalloonStep()
{
    UploadBalloonRequest& pending = UploadBalloonPending;
    // Kind 0 means no balloon is waiting.
    if (pending.Kind == 0)
        return;
    // The counter is incremented before the test: with TickCnt 0 and TickLimit 2, the first tick
    // makes it 1 and waits, and the second makes it 2 and shows the balloon.
    if (++pending.TickCnt >= pending.TickLimit) {
        m_parts.view.pShowUploadBalloon(pending.Kind, pending.Reason);
        // Clearing the request sets Kind back to 0, so each request shows its balloon only once.
        pending = {};
    }
}

void MainWindowCore::pShowMessageForUpload(const QString& text)
{
    UploadBalloonPending = {1, 0, 2, text};
}

void MainWindowCore::pHealthBarTask(int task, int shieldPercent, int healthPercent)
{
    switch (task) {
    case 0:
        mblnHealthBarShown = true;
        m_parts.view.showHealthBar(shieldPercent, healthPercent);
        break;
    case 1:
        mblnHealthBarShown = false;
        m_parts.view.unloadHealthBar();
        break;
    case 2:
        // An update only draws while the bar is shown, so updates after an unload do not bring it
        // back.
        if (mblnHealthBarShown)
            m_parts.view.updateHealthBar(shieldPercent, healthPercent);
        break;
    default:
        break;
    }
}

void MainWindowCore::pShowMessageBuild(int msgId, const QString& text, const QString& docName)
{
    m_builder.fill(m_parts.shell.MsgBoxRequest, msgId, text, docName);
    // The id is read from the request the builder filled in, and it is what pMsgReturn and
    // timedSaveHold go by.
    m_boxMsgId = m_parts.shell.MsgBoxRequest.MsgId;
    m_parts.view.showMessageBox();
}

void MainWindowCore::pShowStandardMessage(int msgType, const QString& text)
{
    pShowMessageBuild(msgType, text);
}

void MainWindowCore::pShowMessage(const QString&, bool)
{
    // Both arguments are ignored: this always shows the code-review message with empty text.
    pShowMessageBuild(int(MsgId::msgCodeReview), QString());
}

void MainWindowCore::showAlert(const QString& title, const QString& text)
{
    MessageBuilder::fillAlert(m_parts.shell.MsgBoxRequest, title, text);
    m_boxMsgId = int(MsgId::msgAlert);
    m_parts.view.showMessageBox();
}

void MainWindowCore::pPromptToSave(int action)
{
    EditorDocuments& docs = m_parts.documents;
    // Opening needs a free document slot, and this is checked before any question, so a full table
    // shows the limit message and nothing else.
    const bool opensDocument = action == int(SaveTask::OpenSample)
                               || action == int(SaveTask::OpenFile);
    if (opensDocument && docs.pEditor_GetDocSlotsFree() == 0) {
        pShowMessageBuild(int(MsgId::msgDocLimit), QString());
        return;
    }
    if (action == int(SaveTask::Quit)) {
        if (docs.pEditor_GetModifiedDocCnt() > 0) {
            // Here a Yes answer runs the Quit task without endProgram, unlike pPromptToEndProgram.
            m_quitEndsProgram = false;
            pShowMessageBuild(int(MsgId::msgUnsavedDocs), QString());
        } else {
            pRunSaveTask(int(SaveTask::Quit));
        }
        return;
    }
    mlngSaveTask = action;
    // Only closing a document counts edits. Any other action, or a document with no edits, runs at
    // once without a question.
    const int edits = action == int(SaveTask::CloseDocument) ? docs.pEditor_GetEditCnt() : 0;
    if (edits == 0) {
        pRunSaveTask(mlngSaveTask);
        mlngSaveTask = 0;
    } else {
        // The key is kept so that the answer acts on this document even if another tab becomes
        // active meanwhile.
        m_askedDocument = m_parts.targets.activeDocumentKey();
        // A long name is shortened to one line of the box, which keeps its size.
        pShowMessageBuild(int(MsgId::msgSaveDoc), editCountText(edits),
                          m_parts.view.fitToMessageLine(docs.pEditor_GetFileName(), {}));
    }
}

bool MainWindowCore::pPromptToEndProgram()
{
    // With nothing modified, no question is asked and false is returned; true means the question
    // is now up.
    if (m_parts.documents.pEditor_GetModifiedDocCnt() == 0)
        return false;
    m_quitEndsProgram = true;
    m_parts.view.bringToFront();
    pShowMessageBuild(int(MsgId::msgUnsavedDocs), QString());
    return true;
}

void MainWindowCore::pMsgReturn(int buttonIdx, int msgType)
{
    // The box is put away before the answer acts, which may show it again.
    m_boxMsgId = kNoMessage;
    EditorDocuments& docs = m_parts.documents;
    if (msgType == int(MsgId::msgUnsavedDocs)) {
        // The flag is cleared whatever the answer, so a later quit question starts unset.
        const bool endsProgram = std::exchange(m_quitEndsProgram, false);
        // Only button 1 quits; any other answer leaves everything open.
        if (buttonIdx != 1)
            return;
        pRunSaveTask(int(SaveTask::Quit));
        mlngSaveTask = 0;
        if (endsProgram)
            m_parts.view.endProgram();
    } else if (msgType == int(MsgId::msgSaveDoc)) {
        // The question was about one document: the answer acts on that one, or on none when it
        // has been closed meanwhile.
        const DocumentKey asked = std::exchange(m_askedDocument, DocumentKey{});
        // Button 0 saves the document asked about and button 1 closes it; any other button does
        // nothing.
        if (buttonIdx == 0)
            m_parts.targets.withDocument(asked, [&docs] { docs.pEditor_FileSave(false); });
        else if (buttonIdx == 1)
            m_parts.targets.withDocument(asked, [&docs] { docs.pEditor_DocClose(); });
    } else if (msgType == int(MsgId::msgNoInterpreterPath) && buttonIdx == 0) {
        m_parts.run.showCompilerSearch(100, 50);
    }
}

void MainWindowCore::pRunSaveTask(int task)
{
    switch (task) {
    case int(SaveTask::Quit):
        // mblnAppQuitting is set before the main window unloads.
        m_parts.shell.mblnAppQuitting = true;
        m_parts.view.unloadMainWindow();
        break;
    case int(SaveTask::CloseDocument):
        m_parts.documents.pEditor_DocClose();
        break;
    case int(SaveTask::OpenSample): {
        const SampleServices& samples = m_parts.samples;
        // Without both sample services, nothing is opened.
        if (!samples.pGetSample || !samples.pGetSampleTitle)
            break;
        // Without chosenSample, sample 0 is opened.
        const int index = m_parts.chosenSample ? m_parts.chosenSample() : 0;
        const std::string text = samples.pGetSample(index);
        // The sample opens with its title plus ".py" as the file name.
        m_parts.documents.pEditor_OpenSample(text, samples.pGetSampleTitle() + ".py");
        break;
    }
    case int(SaveTask::OpenFile):
        m_parts.documents.pEditor_FileOpenDialog();
        break;
    default:
        break;
    }
}

void MainWindowCore::closeSequence()
{
    // The tick loop is stopped first, so no timer step runs on documents being released.
    m_timersRunning = false;
    // No message counts as shown any more.
    m_boxMsgId = kNoMessage;
    m_parts.documents.pEditor_ReleaseAll();
    call(m_parts.close.commClose);
    call(m_parts.close.soundGenClose);
    call(m_parts.close.shellStopFlagSet);
    call(m_parts.close.regionCleanUp);
    // The windows are unloaded after the documents and services are closed, in kCloseUnloadOrder.
    for (const char* name : kCloseUnloadOrder)
        m_parts.view.unloadWindow(name);
}
