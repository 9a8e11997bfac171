// The file types the explorer can list: their captions, their search patterns, and the
// "FileTypeList" setting that chooses them ("y" or "n" per type, comma-separated).
#pragma once

#include <QString>

#include <array>
#include <vector>

struct ExplorerFileType {
    const char* caption;  // as the properties dialog lists it
    const char* patterns; // joined by "|"
};

inline constexpr std::array<ExplorerFileType, 9> kExplorerFileTypes{{
    {"All files", "*.*"},
    {"Python (.py)", "*.py"},
    {"Text (.txt)", "*.txt"},
    {"C (.c,.h)", "*.c|*.h"},
    {"C++ (.cpp)", "*.cpp"},
    {"C - - (.cmm)", "*.cmm"},
    {"Quorvane (.qvp)", "*.qvp"},
    {"Assembly (.asm,.inc)", "*.asm|*.inc"},
    {"Fortran77 (.f)", "*.f"},
}};

// frmFileExplorer.pGetFilter: the search patterns of a type list, joined by "|". An empty list
// gives "*.*"; a selected "All files" gives "*.*" alone; nothing selected gives "" (folders only).
QString pGetFilter(const QString& TypeList);
// frmFileExplorerProps.pChecksFromTypeList: one check per item, set where the list's part of that
// index holds a "y" in either case.
std::vector<bool> pChecksFromTypeList(const QString& TypeList, int ItemCount);
// frmFileExplorerProps.pTypeListFromChecks: "y" or "n" per item joined by ","; "" for no items.
QString pTypeListFromChecks(const std::vector<bool>& Checks);
// pBoolToCheckValue: a settings Boolean as a check box's value, 1 when set, else 0.
void pBoolToCheckValue(bool Value, int& CheckValue);
