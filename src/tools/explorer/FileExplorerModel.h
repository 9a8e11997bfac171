// The file explorer without its window: the listing of the program folder or one of its
// subfolders as lines, what a click on a line selects, and which file the preview and "Open File"
// take. Each line keeps the real name of its entry, so a file is always opened by its name and
// never read back out of the text the list shows.
#pragma once

#include "tools/explorer/DirList.h"

#include <QString>
#include <vector>

struct FileExplorerSettings;

class FileExplorerModel {
public:
    enum class LineKind { Parent, Folder, File };
    struct Line {
        QString text;  // as the list shows it
        LineKind kind;
        QString name;  // the entry's real name; empty for the parent line
    };

    // The line that leads one folder up.
    static QString parentLine();

    // settings is the record's [File Explorer] section; programFolder the folder listed at the
    // top level (no trailing "/").
    FileExplorerModel(FileExplorerSettings& settings, const Clock& clock, QString programFolder);

    // The command of the next listing: the type filter, then the switches "/st " and "/ag " as the
    // settings ask and always "/ie /tm /nw34 ". A blank stands before the switches, since only a
    // "/" after a blank starts them here (paths are full of slashes).
    QString listingCommand() const;
    // frmFileExplorer.pRefresh: lists the selected folder with listingCommand(), parent line first.
    void pRefresh();
    // Lists the selected folder with command; nothing for an empty command.
    void pListFolder(const QString& command, bool withParentLine);

    const std::vector<Line>& lines() const { return m_lines; }
    // The full path of the folder of the last listing.
    QString listedFolder() const;
    // The folder the next listing shows, relative to the program folder ("" the top level).
    const QString& selectedFolder() const { return m_selectedFolder; }

    // frmFileExplorer.pClassifyLine for the line at row: a folder line selects that folder for
    // the next listing (the parent line the folder above, never above the program folder); a
    // file line selects that file. Rows outside the list change nothing.
    void pClassifyLine(int row);
    // The full path of the file clicked last; "" before the first.
    const QString& selectedFile() const { return m_selectedFile; }
    // The header's text and the path the preview and "Open File" take: the file clicked last, or
    // the listed folder with a trailing "/" before any file was clicked.
    QString headerText() const;

private:
    FileExplorerSettings& m_settings;
    QString m_programFolder;
    modSysFileFunctions::DirList m_list;
    std::vector<Line> m_lines;
    QString m_listedFolder;   // relative to the program folder
    QString m_selectedFolder; // relative to the program folder
    QString m_selectedFile;   // full path
};
