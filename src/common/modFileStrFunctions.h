// Helpers that cut paths at "/" and command texts at their first switch, and the executable
// test of the directory listing.
#pragma once

#include <QString>

namespace modSysFileStrFunctions {

// Splits at the last "/": Folder the text before it (empty when it is the first character),
// FileName the text after it. Without a "/", FileName is the whole path and Folder is left as
// it was. Returns the length of FileName (0 without a "/").
int pPathSplit(const QString& path, QString& folder, QString& fileName);
// The part of path behind baseFolder (a "/" added to the base when missing), or "" when either
// is empty or path is not longer than the base. The leading part is not compared.
QString pPathRelative(const QString& path, const QString& baseFolder);
// The text after the last "/" for a path of at least 3 characters holding one; else "".
QString pPathFileName(const QString& path);
// Separates a folder text from the listing switches behind it: the switches begin at the first
// "/" that follows a blank (a "/" inside a path is part of the path). Text keeps what is before
// (its trailing blank included), Rest gets the rest from that "/". Returns the length of Rest;
// without switches Rest is empty, Text unchanged and the result 0.
int pSplitAtSlash(QString& text, QString& rest);
// 1 for a name ending ".exe", 2 ".bat", 3 ".com", in any letter case; 0 otherwise.
int pExecutableType(const QString& path);

} // namespace modSysFileStrFunctions

namespace modFileStrFunctions {

// The text after the last "/"; "" when the path ends with "/"; the whole path without a "/".
QString pPathFileName(const QString& path);

} // namespace modFileStrFunctions
