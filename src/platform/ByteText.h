// The one conversion between Qt's Unicode text and the single-byte text of documents, the
// terminal and serial data: printable ASCII maps to itself, the rest through Windows-1252.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Characters with no single-byte form become '?'.
std::string toSingleBytes(const QString& text);
QString fromSingleBytes(std::string_view bytes);
