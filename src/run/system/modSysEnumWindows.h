// The window list of the system lists window: the titles of the program's own top-level windows,
// one line each. The list is kept between builds, like the process list.
#pragma once

#include <QString>
#include <vector>

// One top-level window as the list sees it.
struct TopWindow {
    QString title;
    bool visible = false;
};

// Where the windows come from: the running program's top-level windows, or a test's list.
class TopWindowSource {
public:
    virtual ~TopWindowSource() = default;
    virtual std::vector<TopWindow> topLevelWindows() const = 0;
};

class modSysEnumWindows {
public:
    // A title longer than this is cut, as a 256-character title buffer would.
    static constexpr int kTitleMax = 255;

    explicit modSysEnumWindows(const TopWindowSource& source) : m_source(source) {}

    // Builds a new list: every window with a title, only the visible ones with visibleOnly.
    // Returns 1, as a finished enumeration does.
    int pEnumTopWindows(bool visibleOnly);
    // Lines of "nnn  " (with the numbering flag) and the title, CR LF after each.
    const QString& pWindowListText() const { return m_listText; }
    void pWindowListOption(bool on) { m_numbered = on; }

private:
    const TopWindowSource& m_source;
    QString m_listText;    // the lines of the last build
    bool m_numbered = false;
};
