// Facts about single files and folders: existence, change stamps, descriptions, times.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace modSysFileFunctions {

// 0 when a file system entry (file or folder) is at path, -1 when none is. The path is taken
// literally: "*" and "?" are ordinary characters in file names here.
int pFileExists(const QString& path);
// 1 when path is an existing folder, -1 otherwise.
int pFolderExists(const QString& path);
// A number that changes whenever the file is modified (modification time and size), or -1 when
// the file does not exist. Only equality of two stamps means anything.
std::int64_t pFileChangeStamp(const QString& path);

// "Name  Ver:  Date:MM/dd/yy  Size:n" for an existing file (size receives the length), or ""
// (size untouched) when there is none. Programs here carry no version resource, so the version
// is always empty.
QString pFileDescription(const QString& path, qint64& size);
// The creation (the modification time where the file system keeps none) and modification times
// in local time: 0, or -1 when nothing is at path.
int pFileTimes(const QString& path, QDateTime& created, QDateTime& modified);
// No file here has a version resource: always -1, nothing changed.
int pFileVersion(const QString& path, std::uint32_t& versionMS, std::uint32_t& versionLS,
                 QString& text);
// -1 when the text is not empty and holds the path separator ("/"), else 0. The name is the
// one every caller knows, from the days of the backslash.
int pHasBackslash(const QString& text);
// Splits at the last "/": Folder keeps the "/" (empty without one), FileName the rest (the
// whole path without one). Returns 0.
int pPathSplit(const QString& path, QString& folder, QString& fileName);
int pPathFolderPart(const QString& path, QString& folder);
// Path shortened to at most maxChars characters for a narrow place: the start of the path,
// "...", and the file name with its "/"; when that does not fit, the file name alone, cut and
// ending "..." when it is itself too long.
QString pPathCompact(const QString& path, int maxChars);

} // namespace modSysFileFunctions

namespace modSysUserInfo {

// The user's login name: its length, or -1 with name untouched.
int pUserName(QString& name);

} // namespace modSysUserInfo
