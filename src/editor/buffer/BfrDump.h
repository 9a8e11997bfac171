// The text dump of a gap buffer for the Editor Diagnostics window: its pointers, then blocks of
// 100 positions with digits, bytes and caret and selection marks.
#pragma once

#include "editor/buffer/GapBuffer.h"

#include <string>

// The document's pointers the dump shows beside the buffer's own.
struct BfrDumpPointers {
    int CaretPtr = 0;
    int LineLen = 0;
    int SlctStartPtr = 0;
    int SlctEndPtr = 0;
    int SlctLen = 0;
};

// The dump shows at most this many positions, from position 0.
constexpr int kBfrDumpPositionsMax = 1000;

// Every line ends with CR LF. A gap byte shows as "_", a CR as "|"; "^" marks the caret and "-"
// the selected text bytes.
std::string BfrDumpText(const GapBuffer& buffer, const BfrDumpPointers& pointers);
