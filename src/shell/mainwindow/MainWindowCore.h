// The main window's engine: the start-up steps, the 100 ms housekeeping tick, the save prompts
// with their answers, and the close sequence. The window only forwards events and timer ticks.
#pragma once

#include "shell/mainwindow/MainWindowHost.h"
#include "shell/mainwindow/MessageBuilder.h"
#include "shell/mainwindow/MsgBoxRequest.h"
#include "shell/menus/CommandServices.h"

#include <array>
#include <cstdint>

// State shared by the shell's windows for the whole run of the program.
struct ShellState {
    ::MsgBoxRequest MsgBoxRequest; // the one message-box request record
    bool mblnAppQuitting = false; // set when the main window quits; the menu window reads it
};

// The windows the close sequence unloads, in its order. The about box, the general diagnostics
// window, the system list, the terminal properties and the balloon are left as they are.
extern const std::array<const char*, 34> kCloseUnloadOrder;

// The period of the housekeeping and start-up timers in milliseconds.
constexpr int kTickMs = 100;

struct MainWindowParts {
    EditorDocuments& documents;
    MainWindowView& view;
    ShellState& shell;
    RunServices& run;
    StartupServices startup;
    CloseServices close;
    SampleServices samples;
    ChosenSample chosenSample;
    DocumentTargets& targets; // the document a save question is about, when it is answered
};

class MainWindowCore final {
public:
    explicit MainWindowCore(MainWindowParts parts);

    // The engine's part of the window's load: settings again, the document table with its first
    // document, and both 100 ms timers started at nowMs. A fresh window starts clean: the
    // quitting flag of a main window that quit before is cleared.
    void load(std::int64_t nowMs);
    // Runs every 100 ms tick that is due by nowMs, housekeeping first and then the start-up step
    // of the same tick, as the two timers started in that order.
    void tick(std::int64_t nowMs);

    void tmrEval_Timer();
    void tmrStartup_Timer();
    void pStartupStep();
    bool startupRunning() const { return mlngStartupRunning == 1; }
    int startupStep() const { return StartupStep; }

    void pShowMessageForUpload(const QString& text);
    void pHealthBarTask(int task, int shieldPercent, int healthPercent);

    void pPromptToSave(int action);
    // The launcher's close: with unsaved documents the main window comes to the front and asks
    // the quit question, whose "Close anyway" then ends the program too; returns true. With
    // nothing unsaved it asks nothing and returns false: the program may end at once.
    bool pPromptToEndProgram();
    void pMsgReturn(int buttonIdx, int msgType);
    // The message box was closed without an answer: it shows nothing any more.
    void messageWithdrawn() { m_boxMsgId = kNoMessage; }
    void pShowStandardMessage(int msgType, const QString& text);
    void pShowMessage(const QString& text, bool show);
    // A failure or notice in the message box, with one "OK" that answers nothing.
    void showAlert(const QString& title, const QString& text);
    void pRunSaveTask(int task);
    int saveTask() const { return mlngSaveTask; }

    // Form_Unload: releases the documents, closes the port and the sound device, stops a run,
    // frees the effect regions and unloads the other windows in their order.
    void closeSequence();

private:
    void pShowMessageBuild(int msgId, const QString& text, const QString& docName = QString());
    void caretStep();
    void uploadBalloonStep();
    TimedSaveHold timedSaveHold() const;

    struct UploadBalloonRequest {
        int Kind = 0;
        int TickCnt = 0;
        int TickLimit = 0;
        QString Reason; // why the upload failed, shown in the balloon
    };

    MainWindowParts m_parts;
    MessageBuilder m_builder;
    std::int64_t m_nextTickMs = 0;
    std::int64_t m_tickMs = 0; // the clock's time of the tick under way
    bool m_timersRunning = false;
    int StartupStep = 0;
    int mlngStartupRunning = 0;
    bool mblnCaretWanted = false;
    UploadBalloonRequest UploadBalloonPending;
    bool mblnHealthBarShown = false;
    int mlngSaveTask = 0;
    // The document the save question asked about; its answer acts on this one, whichever
    // document is active when the answer comes.
    DocumentKey m_askedDocument;
    // The MsgId of what the message box shows until it is answered, closed or shows another
    // message: one box serves every message, and the one shown last is the one standing.
    static constexpr int kNoMessage = -1;
    int m_boxMsgId = kNoMessage;
    // The quit question asked last came from the launcher: "Close anyway" ends the program.
    bool m_quitEndsProgram = false;
};
