// Facts about single files and folders: existence, change stamps, descriptions, times.
#pragma once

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

} // namespace modSysFileFunctions
