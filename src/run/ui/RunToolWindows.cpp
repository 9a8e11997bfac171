// Making and showing the run subsystem's smaller windows.
#include "run/ui/RunToolWindows.h"

#include "run/modShell.h"
#include "run/ui/frmCompilerSearch.h"
#include "run/ui/frmSystem.h"

#include <QApplication>
#include <QWidget>

RunToolWindows::RunToolWindows(Parts parts) : m_parts(std::move(parts)) {}

RunToolWindows::~RunToolWindows()
{
    // Either window may already have been deleted by its owner or unloaded itself. The QPointer
    // then reads null, and deleting null does nothing.
    delete m_search.data();
    delete m_system.data();
}

frmCompilerSearch* RunToolWindows::compilerSearch() const
{
    return m_search;
}

frmSystem* RunToolWindows::systemList() const
{
    return m_system;
}

void RunToolWindows::showCompilerSearch(QWidget* owner, int left, int top)
{
    // A window that has unloaded itself leaves the pointer null, so the next show builds it again.
    if (!m_search) {
        modShell& shell = m_parts.shell;
        CompilerSearchCore::Parts parts{
            [&shell](const QString& program, const QStringList& arguments) {
                QStringList lines;
                // pShellCapture returns the number of captured lines, which are then read by index
                // from 0; a count of 0 yields an empty list.
                const int count = shell.pShellCapture(program, arguments);
                for (int i = 0; i < count; ++i)
                    lines.append(shell.pShellCaptureLine(i));
                return lines;
            },
            [] { return qEnvironmentVariable("PATH"); },
            [this](const QString& path) {
                // m_setPath is read when OK is pressed, not when the window is made, so
                // setPathTarget may be called at any time.
                if (m_setPath)
                    m_setPath(path);
            }};
        m_search = new frmCompilerSearch(std::move(parts), m_parts.art(), m_parts.clock, owner);
    }
    m_search->pShow(owner, left, top);
}

void RunToolWindows::showSystemList(QWidget* owner, bool processes)
{
    // The process and window lists are members handed in by reference, so they outlive each
    // frmSystem made here.
    if (!m_system)
        m_system = new frmSystem(m_processes, m_windows, m_parts.art(), m_parts.clock, owner);
    m_system->pShow(owner, processes);
}

void RunToolWindows::openCommandWindow()
{
    m_parts.shell.pCmdWindowOpen(m_parts.desktop, m_parts.programHome);
}

std::vector<TopWindow> RunToolWindows::QtTopWindows::topLevelWindows() const
{
    std::vector<TopWindow> windows;
    // Every top-level widget is listed, hidden or untitled ones included, with its title and
    // visibility.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        windows.push_back({widget->windowTitle(), widget->isVisible()});
    return windows;
}
