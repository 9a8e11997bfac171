// The auto-complete library table and its parser: up to 16 libraries, each with a name, an import
// line and up to 32 entries with their info texts, read from the library text format that
// students write themselves and that the built-in data uses too.
#pragma once

#include "platform/Color.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

// One library: the word a student types before a "." and what the pop-ups show for it.
struct AutoCompleteLibrary {
    static constexpr int kEntries = 32;

    std::string Name;       // the header line with every "[" and "]" removed
    std::string ImportLine; // "" when the library has none
    std::array<std::string, kEntries> Entry; // entry lines, each beginning with "."
    std::array<std::string, kEntries> Info;  // each entry's info lines joined with CR LF
    int FuncCnt = 0;        // entries in use, 0 to 32
};

// What the last load did; the texts are pStatusText's.
enum class AutoCompleteStatus : int {
    None = 0,
    EmbeddedDataUsed = 1,
    FileReadAtStartup = 2,
    FileReadAtSetup = 3,
    FileErrorsAtStartup = 4,
    FileErrorsAtSetup = 5,
};

// Why the last load or parse failed; the texts are pErrorText's. FileNotFound is ours: a missing
// file is told as missing rather than as too long.
enum class AutoCompleteError : int {
    NoErrors = 0,
    FileTooLong = 1,      // length 0 or above 100,000 bytes
    FileReadError = 2,    // the bytes could not be read
    LibraryNotFound = 3,  // no header in the first ten lines
    FunctionNotFound = 4, // no entry in the first ten lines
    FileNotFound = 5,     // no file of that name, or its length could not be taken
};

// The table and the counters of the last parse.
class AutoCompleteTable {
public:
    static constexpr int kLibraries = 16;
    static constexpr int kLineBytesMax = 100; // bytes kept of one line
    static constexpr int kCheckLine = 10;     // the line whose processing checks the progress

    // pParseData: replaces the whole table with what bytes hold. CR LF, CR or LF ends a line;
    // text after the last line end is never processed. Sets the counters and error().
    void parse(std::string_view bytes);

    // Library number 1..16; records beyond count() are empty. Null outside 1..16.
    const AutoCompleteLibrary* library(int number) const;
    int count() const { return m_libCnt; }

    int lines() const { return m_lines; }
    int libs() const { return m_libCnt; }
    int funcs() const { return m_funcs; }
    int infoLines() const { return m_infoLines; }
    AutoCompleteError error() const { return m_error; }
    void setError(AutoCompleteError error) { m_error = error; }

private:
    // Returns false when the line ends the parse.
    bool processLine(const std::string& line);
    void addInfoLine(const std::string& line);

    std::array<AutoCompleteLibrary, kLibraries> m_libraries;
    int m_libCnt = 0;
    int m_lines = 0;
    int m_funcs = 0;
    int m_infoLines = 0;
    AutoCompleteError m_error = AutoCompleteError::NoErrors;
    // The entry the next info line belongs to: -1 before a library's first entry and after an
    // entry that was not kept, so such info lines are dropped instead of landing on another
    // entry's info.
    int m_infoTarget = -1;
};

// pStatusText: "None"; the three read states with the counters of table; the two error states
// with the error text. colour is green 0x00A000 for reads, red 0x0000A0 for errors, else 0.
QString autoCompleteStatusText(AutoCompleteStatus status, const AutoCompleteTable& table,
                               Color& colour);
// pErrorText: "No Errors", "File Too Long", "File Read Error", "Library Not Found",
// "Function Not Found", "File Not Found"; "" for another code.
QString autoCompleteErrorText(AutoCompleteError error);
