// Whole-file and first-bytes reads into a byte array, with one 0 byte after the file's bytes so a
// caller that scans for the end needs no bound.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Fills bytes with the file's bytes followed by one 0 byte and returns the file length plus one;
// -1 for an empty, missing or unreadable file, or one too large for a 32-bit count.
int readFileBytes(std::vector<std::uint8_t>& bytes, const QString& path);
// The same for no more than the first limit bytes of the file: for a preview, which shows only
// the first lines and must not stall on a large file. Returns the count read plus one.
int readFileBytesStart(std::vector<std::uint8_t>& bytes, const QString& path, int limit);
