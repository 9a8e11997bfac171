// The interpreter search window without its window: the search methods, the listed lines, the
// path chosen by a click and its file check, the search that runs by itself once after loading,
// and OK, which hands the chosen path to the preferences.
#pragma once

#include "platform/Color.h"

#include <QString>
#include <QStringList>
#include <functional>

class CompilerSearchCore {
public:
    // The search methods, in the order of the window's method list.
    enum class Method : int { Which = 0, PathScan = 1 };

    struct Parts {
        // Runs a command (never through a shell) and gives the first lines it printed; empty
        // when it could not run. modShell::pShellCapture.
        std::function<QStringList(const QString& program, const QStringList& arguments)> capture;
        // The PATH whose folders the scan searches.
        std::function<QString()> pathVariable;
        // frmPreferences.pSetPath: stores [General] PythonPath, saves it and shows it.
        std::function<void(const QString& path)> setPath;
    };

    // The method list's entries.
    static QStringList searchMethods();

    explicit CompilerSearchCore(Parts parts);

    // The student chose a method in the list; no search runs.
    void cboSearchMethod_Click(int index);
    // Lists what method finds, at most 10 lines, and forgets nothing else.
    void pRunSearch(Method method);
    // "Find Paths": a search with the chosen method.
    void ctlButtonGroupCmpPath_BtnClick() { pRunSearch(Method(mintSearchMethod)); }
    // A click on listed line row: its path becomes the chosen path and is checked.
    void lstCompilers_Click(int row);
    // OK hands the chosen path to the preferences; without one it hands nothing, so a working
    // interpreter path is never erased by a search that found nothing or was not used.
    void okClick();
    // The 500 ms timer: its first tick runs the "which" search, whatever method is chosen.
    void tmrTask_Timer();

    const QStringList& lines() const { return m_lines; }
    const QString& chosenPath() const { return m_chosenPath; }
    // What the path box shows: the chosen path, or "Not Set" before one was chosen.
    QString pathText() const;
    // The file check of the chosen path; empty before a line was clicked.
    const QString& statusText() const { return m_statusText; }
    Color statusColor() const { return m_statusColor; }
    int searchMethodIndex() const { return mintSearchMethod; }
    bool startupSearchDone() const { return mlngStartupDone == 2; }

private:
    Parts m_parts;
    QStringList m_lines;         // what the list shows
    QString m_chosenPath;        // set by a click, handed over by OK
    bool m_chosen = false;       // a line was clicked since the window loaded
    QString m_statusText;        // the file check of the chosen path
    Color m_statusColor;
    int mintSearchMethod = 0;    // changed only by the student's choice
    int mlngStartupDone = 0;     // 2 once the first search ran
};
