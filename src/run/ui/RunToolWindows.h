// The run subsystem's smaller windows: the interpreter search, the system lists and the command
// window. Each window is made on first use, owned by the window that opened it, and unloads
// itself; the process and window lists outlive the system lists window.
#pragma once

#include "run/system/modSysEnumProcesses.h"
#include "run/system/modSysEnumWindows.h"

#include <QPointer>
#include <QString>
#include <functional>

class Clock;
class DesktopLauncher;
class QWidget;
class frmCompilerSearch;
class frmSystem;
class modShell;
namespace art {
class ArtRegistry;
}

class RunToolWindows {
public:
    struct Parts {
        const Clock& clock;
        modShell& shell;           // captures the search command's output; opens the terminal
        DesktopLauncher& desktop;  // the terminal emulator of the command window
        QString programHome;       // where the command window starts
        // The picture sheets of the frames and buttons, taken when a window is first made.
        std::function<const art::ArtRegistry&()> art;
    };

    explicit RunToolWindows(Parts parts);
    ~RunToolWindows();

    // Where OK in the interpreter search hands its path: frmPreferences.pSetPath.
    void setPathTarget(std::function<void(const QString&)> setPath)
    {
        m_setPath = std::move(setPath);
    }

    // frmCompilerSearch.pShow(owner, left, top).
    void showCompilerSearch(QWidget* owner, int left, int top);
    // frmSystem.pShow(owner, processes).
    void showSystemList(QWidget* owner, bool processes);
    // modShell.pCmdWindowOpen.
    void openCommandWindow();

    // The windows while they are loaded, else null.
    frmCompilerSearch* compilerSearch() const;
    frmSystem* systemList() const;

private:
    // The program's own top-level windows that carry a title.
    class QtTopWindows final : public TopWindowSource {
    public:
        std::vector<TopWindow> topLevelWindows() const override;
    };

    Parts m_parts;
    std::function<void(const QString&)> m_setPath;
    QtTopWindows m_topWindows;
    modSysEnumProcesses m_processes;
    modSysEnumWindows m_windows{m_topWindows};
    QPointer<frmCompilerSearch> m_search;
    QPointer<frmSystem> m_system;
};
