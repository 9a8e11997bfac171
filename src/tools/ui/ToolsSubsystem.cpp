// The editor tools' composition: windows made on first use, and the calls routed to them.
#include "tools/ui/ToolsSubsystem.h"

#include "common/AppSettings.h"
#include "editor/modEditor.h"
#include "platform/FileDialogs.h"
#include "tools/autocomplete/ui/frmAutoComplete.h"
#include "tools/clipboards/ui/frmEditorClipboards.h"
#include "tools/find/ui/frmFind.h"
#include "tools/outline/ui/frmEditorOutline.h"

// Members are built in declaration order. m_parts comes first, so m_parts.settings can be read
// here, and m_libraryFiles is built before m_autoComplete takes it.
ToolsSubsystem::ToolsSubsystem(Parts parts)
    : m_parts(std::move(parts)),
      m_autoComplete(m_parts.settings.AutoComplete, m_libraryFiles, *this),
      m_clipboards(m_parts.settings.Clipboards)
{
}

ToolsSubsystem::~ToolsSubsystem() { unloadAll(); }

void ToolsSubsystem::attachMainWindow(ToolsMainWindow* window)
{
    // Detaching unloads every tool window before m_mainWindow is cleared.
    if (!window)
        unloadAll();
    m_mainWindow = window;
}

QWidget* ToolsSubsystem::owner() const
{
    // Before a main window attaches, or after it detaches, windows are made without a parent.
    return m_mainWindow ? m_mainWindow->toolOwner() : nullptr;
}

void ToolsSubsystem::showFind(int posX, int posY, bool alignToRight, bool modal)
{
    // The find window needs both the picture sheets and the editor, so nothing happens until both
    // are attached.
    if (!windowsReady())
        return;
    // m_find is a QPointer. Once the window is deleted it reads null, and the next call makes a
    // fresh window.
    if (!m_find)
        m_find = new frmFind({*m_art, m_parts.clock, *m_editor, m_links.showHelp}, owner());
    m_find->pShow(owner(), posX, posY, alignToRight, modal);
}

// The find window is made, hidden, when a search reports before the window was ever shown.
void ToolsSubsystem::pFindStatus(const QString& text)
{
    if (!windowsReady())
        return;
    if (!m_find)
        m_find = new frmFind({*m_art, m_parts.clock, *m_editor, m_links.showHelp}, owner());
    m_find->pUpdateStatus(text);
}

void ToolsSubsystem::showOutline()
{
    if (!windowsReady())
        return;
    // The outline window deletes itself when closed, so a show after a close builds a new one that
    // reads its place from the settings again.
    if (!m_outline)
        m_outline =
            new frmEditorOutline({*m_art, m_parts.settings, m_parts.saver, *m_editor}, owner());
    m_outline->pShow();
}

void ToolsSubsystem::outlineUpdate(const QString& docName)
{
    // An update never makes the window; with no outline window the document name is dropped.
    if (m_outline)
        m_outline->pUpdate(docName);
}

void ToolsSubsystem::clearOutline()
{
    if (m_outline)
        m_outline->pClear();
}

void ToolsSubsystem::showClipboards()
{
    // The clipboards window does not use the editor, so only the picture sheets are needed.
    if (!m_art)
        return;
    if (!m_clipboardsWindow)
        m_clipboardsWindow = new frmEditorClipboards(
            {*m_art, m_parts.clock, m_parts.settings, m_parts.saver, m_clipboards,
             m_parts.dialogs, m_links.projectsFolder, m_links.showAlert, m_links.showHelp},
            owner());
    m_clipboardsWindow->pShow();
}

bool ToolsSubsystem::localClipboardSet(int clipboardId, const std::string& text)
{
    // The text is stored whether or not the window exists. The window is only told which clipboard
    // changed, and the result is pAddText's.
    const bool taken = m_clipboards.pAddText(clipboardId, text);
    if (m_clipboardsWindow)
        m_clipboardsWindow->clipboardChanged(clipboardId);
    return taken;
}

std::string ToolsSubsystem::localClipboardGet(int clipboardId) const
{
    return m_clipboards.pGetText(clipboardId);
}

int ToolsSubsystem::localClipboardLen(int clipboardId) const
{
    return m_clipboards.pGetTextCnt(clipboardId);
}

QString ToolsSubsystem::sampleTitle(int n) const
{
    // The whole sample text is built and thrown away just to get the title, which is why m_samples
    // is mutable. For n outside 0..2 the title left by the last sample built is returned.
    m_samples.pGetSample(n);
    return m_samples.pGetSampleTitle();
}

int ToolsSubsystem::pLoadFileFromDialog(QWidget* owner)
{
    // openFileDialog is called back from inside pLoadFileFromDialog and parents the dialog to
    // m_dialogOwner. It is cleared afterwards, so other dialogs get no owner, and as a QPointer it
    // reads null if the owner is deleted meanwhile.
    m_dialogOwner = owner;
    const int result = m_autoComplete.pLoadFileFromDialog();
    m_dialogOwner = nullptr;
    return result;
}

void ToolsSubsystem::unloadAll()
{
    // The auto-complete pop-ups are only closed, not deleted. Deleting a null QPointer deletes
    // nothing, and each pointer reads null afterwards.
    closePopUps();
    delete m_find;
    delete m_outline;
    delete m_clipboardsWindow;
}

void ToolsSubsystem::pAutoCompleteTimerSet(int intervalMs)
{
    if (m_mainWindow)
        m_mainWindow->pAutoCompleteTimerSet(intervalMs);
}

void ToolsSubsystem::showList(int x, int y)
{
    // Unlike the other windows, the list needs an owner, because x and y are relative to its
    // top-left.
    if (!m_art || !owner())
        return;
    if (!m_list) {
        m_list = new frmAutoComplete(*m_art, m_autoComplete,
                                     [this](const std::string& name) {
                                         // m_editor is read when a name is inserted, not when the
                                         // list is made, so an editor detached in between receives
                                         // nothing.
                                         if (m_editor)
                                             m_editor->pEditor_InsertText(name);
                                     },
                                     owner());
    }
    m_list->pShow(owner(), x, y, false, false);
}

void ToolsSubsystem::closePopUps()
{
    if (m_list)
        m_list->pClose();
}

std::optional<QString> ToolsSubsystem::openFileDialog(const QString& title, const QString& folder,
                                                      const QStringList& filters)
{
    QList<FileDialogFilter> list;
    // Filters come as name and pattern pairs; an odd last entry is ignored. For example {"Text",
    // "*.txt", "All"} gives one filter.
    for (int i = 0; i + 1 < filters.size(); i += 2)
        list.push_back({filters[i], filters[i + 1]});
    return m_parts.dialogs.openFileName(m_dialogOwner, title, folder, list);
}

QString ToolsSubsystem::programFolder()
{
    // An empty link gives an empty folder text.
    return m_links.programFolder ? m_links.programFolder() : QString();
}

void ToolsSubsystem::pSetAutoCompleteFile(const QString& path)
{
    if (m_links.setAutoCompleteFile)
        m_links.setAutoCompleteFile(path);
}

void ToolsSubsystem::pSetAutoCompleteStatus(const QString& text, Color colour)
{
    if (m_links.setAutoCompleteStatus)
        m_links.setAutoCompleteStatus(text, colour);
}
