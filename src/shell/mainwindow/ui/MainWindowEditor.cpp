// The editor's host in the main window: dialogs, folders, recent files and the other subsystems.
#include "shell/mainwindow/ui/MainWindowEditor.h"

#include "effects/screen/ScreenEffects.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "tools/ui/ToolsSubsystem.h"

namespace {

// The host's filter list holds description and pattern pairs.
QList<FileDialogFilter> dialogFilters(const QStringList& pairs)
{
    QList<FileDialogFilter> filters;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        filters.append({pairs[i], pairs[i + 1]});
    return filters;
}

} // namespace

MainWindowEditor::MainWindowEditor(modIniFileQV& settings, const SysFolders& folders,
                                   const UserFolders& special, HealthEvents* health,
                                   AutoCompleteHooks* autoComplete)
    : m_folders(folders),
      m_special(special),
      m_recents(settings.appSettings(), settings),
      m_schemes(settings.appSettings(), settings, *this),
      m_editor(settings.appSettings(), m_measure, m_clipboard, *this, health, autoComplete,
               &m_schemes)
{
    // Test probe: $QVCODER_TIMED_SAVE_MINUTE_MS is how many milliseconds a minute of the timed
    // save lasts, so that a test of the real program sees a period pass in seconds.
    m_editor.timedSaveSchedule().setMinuteMs(
        qEnvironmentVariableIntValue("QVCODER_TIMED_SAVE_MINUTE_MS"));
}

std::string MainWindowEditor::pSaveText() const
{
    const clsEditorBox* doc = m_editor.activeDocument();
    return doc ? BufferText::BfrCopyCRLF(doc->buffer().bytes()) : std::string();
}

void MainWindowEditor::pTakeFilePath(const QString& path)
{
    clsEditorBox* doc = m_editor.document(m_editor.activeSlot());
    if (!doc)
        return;
    doc->pTakeFilePath(path);
    // The same document under the uploaded file's name: its key stays.
    m_window->pFileTabTask(TabTask::Text, m_editor.activeSlot(), doc->pGetFileName());
}

void MainWindowEditor::pFileTabTask(TabTask task, int slot, const QString& text)
{
    const clsEditorBox* doc = m_editor.document(slot);
    m_keys.noteTabTask(task, slot, doc && doc->pGetCharCnt() == 0 && doc->pGetEditCnt() == 0);
    m_window->pFileTabTask(task, slot, text);
}

DocumentKey MainWindowEditor::activeDocumentKey() const
{
    return m_editor.activeDocument() ? m_keys.key(m_editor.activeSlot()) : DocumentKey{};
}

bool MainWindowEditor::holds(const DocumentKey& key) const
{
    return key.slot >= 0 && m_editor.document(key.slot) && m_keys.key(key.slot) == key;
}

void MainWindowEditor::activate(int slot)
{
    m_editor.pEditor_FileTabClick(slot);
    m_window->pFileTabTask(TabTask::Raise, slot, QString());
}

bool MainWindowEditor::withDocument(const DocumentKey& key, const std::function<void()>& action)
{
    if (!holds(key))
        return false;
    const DocumentKey before = activeDocumentKey();
    if (before == key) {
        action();
        return true;
    }
    activate(key.slot);
    action();
    if (holds(before))
        activate(before.slot);
    return true;
}

void MainWindowEditor::attachEffects(ScreenEffects* effects)
{
    m_effects = effects;
    m_editor.attachEffects(effects);
}

// The editor's own stops never switch Color Shifting off; only the menu's stop does.
void MainWindowEditor::effectStop()
{
    if (m_effects)
        m_effects->pEditor_EffectStop(false);
}

void MainWindowEditor::effectToggleDance()
{
    if (m_effects)
        m_effects->pEditor_EffectToggleDance();
}

void MainWindowEditor::effectToggleMoshPit()
{
    if (m_effects)
        m_effects->pEditor_EffectToggleMoshPit();
}

std::optional<QString> MainWindowEditor::openFileDialog(const QString& title,
                                                        const QString& folder,
                                                        const QStringList& filters)
{
    return m_dialogs.openFileName(m_window->dialogOwner(), title, folder,
                                  dialogFilters(filters));
}

std::optional<QString> MainWindowEditor::saveFileDialog(const QString& title,
                                                        const QString& folder,
                                                        const QString& proposedName,
                                                        const QStringList& filters)
{
    const std::optional<SaveDialogAnswer> answer =
        m_dialogs.saveFileName(m_window->dialogOwner(), title, folder,
                               proposedName, dialogFilters(filters));
    if (!answer)
        return std::nullopt;
    return answer->path;
}

QString MainWindowEditor::folderForPurpose(int purpose)
{
    QString folder;
    modSysFileFunctions::pFolderForPurpose(m_folders, m_special, purpose, folder);
    return folder;
}

// The menu may have shown a list read after this one was last loaded: the index counts in the
// list as the settings hold it now.
QString MainWindowEditor::recentGet(int index)
{
    m_recents.pRecentLoad();
    return m_recents.pRecentGet(index);
}

void MainWindowEditor::focusMainWindow()
{
    if (auto* window = qobject_cast<QWidget*>(m_window->dialogOwner())) {
        window->activateWindow();
        window->setFocus();
    }
}

// The find window opens beside the main window's right edge, 30 pixels in and down.
void MainWindowEditor::pFindShow()
{
    if (m_tools)
        m_tools->showFind(-30, 30, true, false);
}

void MainWindowEditor::pFindStatus(const QString& text)
{
    if (m_tools)
        m_tools->pFindStatus(text);
}

void MainWindowEditor::showOutline()
{
    if (m_tools)
        m_tools->showOutline();
}

void MainWindowEditor::clearOutline()
{
    if (m_tools)
        m_tools->clearOutline();
}

void MainWindowEditor::outlineUpdate(const QString& docName)
{
    if (m_tools)
        m_tools->outlineUpdate(docName);
}

void MainWindowEditor::showClipboards()
{
    if (m_tools)
        m_tools->showClipboards();
}

bool MainWindowEditor::localClipboardSet(int clipboardId, const std::string& text)
{
    return m_tools && m_tools->localClipboardSet(clipboardId, text);
}

std::string MainWindowEditor::localClipboardGet(int clipboardId)
{
    return m_tools ? m_tools->localClipboardGet(clipboardId) : std::string();
}

int MainWindowEditor::localClipboardLen(int clipboardId)
{
    return m_tools ? m_tools->localClipboardLen(clipboardId) : 0;
}

void MainWindowEditor::closeAutoCompletePopUps()
{
    if (m_tools)
        m_tools->closeAutoCompletePopUps();
}

void MainWindowEditor::showLibInfoAtCaret()
{
    if (m_tools)
        m_tools->showLibInfoAtCaret();
}
