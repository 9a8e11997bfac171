// Loading and unloading of the file explorer and its properties dialog.
#include "tools/explorer/ui/FileExplorerWindows.h"

#include "controls/ui/ScreenPlacement.h"

namespace {

// The explorer first shows this far from its owner's corner.
constexpr int kFirstPosX = 100;
constexpr int kFirstPosY = 50;

// A window that asked to be unloaded from one of its own handlers goes once that handler is done.
template <typename Window>
void unload(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->hide();
    window.release()->deleteLater();
}

} // namespace

FileExplorerWindows::FileExplorerWindows(Parts parts) : m_parts(std::move(parts)) {}

FileExplorerWindows::~FileExplorerWindows() = default;

frmFileExplorer& FileExplorerWindows::loadExplorer()
{
    if (!m_explorer) {
        m_explorer = std::make_unique<frmFileExplorer>(frmFileExplorer::Parts{
            m_parts.settings, m_parts.clock, m_parts.art, m_parts.windows, m_syntax,
            m_parts.textSize, m_parts.programFolder ? m_parts.programFolder() : QString(),
            m_parts.openFile,
            [this](frmFileExplorer* owner) { showProps(owner); }});
        QObject::connect(m_explorer.get(), &frmFileExplorer::unloadRequest,
                         [this] { unloadExplorer(); });
    }
    return *m_explorer;
}

void FileExplorerWindows::showExplorer(QWidget* owner)
{
    const bool loaded = m_explorer != nullptr;
    frmFileExplorer& explorer = loadExplorer();
    // Where the window first stands is ours to choose: near its owner, whole on the screen.
    if (!loaded && owner)
        moveBesideOwner(explorer, *owner, QPoint(kFirstPosX, kFirstPosY));
    explorer.pShow(owner);
}

void FileExplorerWindows::showProps(frmFileExplorer* owner)
{
    if (!m_props) {
        m_props = std::make_unique<frmFileExplorerProps>(frmFileExplorerProps::Parts{
            m_parts.settings, m_parts.saver, m_parts.art, m_parts.clock,
            [this] { loadExplorer().pPropsUpdate(); }});
        QObject::connect(m_props.get(), &frmFileExplorerProps::unloadRequest,
                         [this] { unloadProps(); });
    }
    m_props->pShow(owner, -30, 30, true, false);
}

void FileExplorerWindows::unloadExplorer()
{
    unload(m_explorer);
}

void FileExplorerWindows::unloadProps()
{
    unload(m_props);
}

void FileExplorerWindows::unloadAll()
{
    unloadProps();
    unloadExplorer();
}
