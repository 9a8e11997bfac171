// Recording fakes of the document table and the main window as the main window's engine sees
// them; every call appends one line to one shared log.
#pragma once

#include "shell/mainwindow/MainWindowHost.h"

#include <QStringList>

struct ShellLog {
    QStringList lines;
    void add(const QString& line) { lines << line; }
    QString joined() const { return lines.join(u'|'); }
    void clear() { lines.clear(); }
};

// What every fake here shares: the log its calls go to.
class LogsToShell {
public:
    explicit LogsToShell(ShellLog& log) : m_log(log) {}

protected:
    ShellLog& m_log;
};

class RecordingEditorDocuments final : public EditorDocuments, LogsToShell {
public:
    using LogsToShell::LogsToShell;
    void pEditor_Init() override { m_log.add("Init"); }
    int pEditor_GetDocSlotsFree() const override { return slotsFree; }
    int pEditor_GetModifiedDocCnt() const override { return modifiedDocs; }
    int pEditor_GetEditCnt() const override { return editCount; }
    QString pEditor_GetFileName() const override { return fileName; }
    void pEditor_FileSave(bool saveAs) override { m_log.add(QString("FileSave(%1)").arg(saveAs)); }
    void pEditor_DocClose() override { m_log.add("DocClose"); }
    void pEditor_OpenSample(std::string_view text, const QString& name) override
    {
        m_log.add(QString("OpenSample(%1,%2)")
                      .arg(QString::fromUtf8(text.data(), qsizetype(text.size())), name));
    }
    void pEditor_FileOpenDialog() override { m_log.add("FileOpenDialog"); }
    // Every housekeeping tick calls it: the times and holds go to their own lists, not to the
    // log.
    void pEditor_TimedSaveTick(std::int64_t nowMs, const TimedSaveHold& hold) override
    {
        timedSaveTicks << nowMs;
        timedSaveHolds << hold;
    }
    void pEditor_ReleaseAll() override { m_log.add("ReleaseAll"); }

    int slotsFree = 9;
    int modifiedDocs = 0;
    int editCount = 0;
    QString fileName = QStringLiteral("hello.py");
    QList<std::int64_t> timedSaveTicks;
    QList<TimedSaveHold> timedSaveHolds;
};

// Documents by key: the active one and those still open. Making another one active for an
// answer, and back, is logged.
class RecordingDocumentTargets final : public DocumentTargets, LogsToShell {
public:
    using LogsToShell::LogsToShell;
    DocumentKey activeDocumentKey() const override { return active; }
    int slotOf(const DocumentKey& key) const override { return open.contains(key) ? key.slot : -1; }
    bool withDocument(const DocumentKey& key, const std::function<void()>& action) override
    {
        if (!open.contains(key))
            return false;
        const bool other = !(key == active);
        if (other)
            m_log.add(QString("Activate(%1)").arg(key.slot));
        action();
        if (other)
            m_log.add(QString("Activate(%1)").arg(active.slot));
        return true;
    }

    DocumentKey active{0, 1};
    QList<DocumentKey> open{{0, 1}};
};

class RecordingMainWindowView final : public MainWindowView, LogsToShell {
public:
    using LogsToShell::LogsToShell;
    bool isForegroundWindow() const override { return foreground; }
    void pCaretUpdate(bool show, bool recreate) override
    {
        m_log.add(QString("Caret(%1,%2)").arg(show).arg(recreate));
    }
    void showAboutBox() override { m_log.add("About"); }
    void raiseAboutBox() override { m_log.add("AboutRaise"); }
    void pShowUploadBalloon(int kind, const QString& reason) override
    {
        m_log.add(reason.isEmpty() ? QString("Balloon(%1)").arg(kind)
                                   : QString("Balloon(%1,%2)").arg(kind).arg(reason));
    }
    void showMessageBox() override { m_log.add("MessageBox"); }
    // Shortens by characters, as far as the box's line is kept short here.
    QString fitToMessageLine(const QString& text, const QString& tail) const override
    {
        const int room = messageLineChars - int(tail.size());
        return (text.size() <= room ? text : text.left(room - 1) + u'~') + tail;
    }
    void unloadMainWindow() override { m_log.add("UnloadMain"); }
    void bringToFront() override { m_log.add("Front"); }
    void endProgram() override { m_log.add("EndProgram"); }
    void unloadWindow(const char* name) override { unloaded << name; }
    void showHealthBar(int shield, int health) override
    {
        m_log.add(QString("HealthShow(%1,%2)").arg(shield).arg(health));
    }
    void updateHealthBar(int shield, int health) override
    {
        m_log.add(QString("HealthUpdate(%1,%2)").arg(shield).arg(health));
    }
    void unloadHealthBar() override { m_log.add("HealthUnload"); }

    bool foreground = false;
    int messageLineChars = 40;
    QStringList unloaded;
};
