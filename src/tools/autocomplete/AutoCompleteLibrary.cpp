// The library text parser and the status texts.
#include "tools/autocomplete/AutoCompleteLibrary.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;

// Only the line's characters are lowercased, which is enough because the word is already
// lowercase, so "IMPORT" matches. The word also matches inside a longer word.
bool containsImport(const std::string& line)
{
    static constexpr std::string_view kWord = "import";
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    };
    return std::search(line.begin(), line.end(), kWord.begin(), kWord.end(), same) != line.end();
}

// Every bracket is removed, wherever it stands: "[math]" gives "math", and "[a[b]]" gives "ab".
std::string withoutBrackets(const std::string& line)
{
    std::string name;
    for (char c : line) {
        if (c != '[' && c != ']')
            name.push_back(c);
    }
    return name;
}

} // namespace

void AutoCompleteTable::parse(std::string_view bytes)
{
    // The whole previous table and all counters are cleared, so a failed parse leaves no libraries
    // from an earlier one.
    m_libraries = {};
    m_libCnt = 0;
    m_lines = 0;
    m_funcs = 0;
    m_infoLines = 0;
    m_error = AutoCompleteError::NoErrors;
    m_infoTarget = -1;

    // A line ends with CR LF, CR or LF: a student's file written on Linux has LF alone.
    std::string line;
    line.reserve(kLineBytesMax);
    bool afterCR = false;
    for (char byte : bytes) {
        // An LF right after a CR is skipped, so "a\r\n" counts as one line, not as a line followed
        // by an empty one.
        const bool secondHalfOfCRLF = byte == kLF && afterCR;
        afterCR = byte == kCR;
        if (secondHalfOfCRLF)
            continue;
        if (byte != kCR && byte != kLF) {
            // Bytes past the 100th are dropped, but the rest of the line is still read up to its
            // line end.
            if (int(line.size()) < kLineBytesMax)
                line.push_back(byte);
            continue;
        }
        // Empty lines count toward m_lines as well, so the line-10 check counts blank lines too.
        ++m_lines;
        if (!line.empty()) {
            if (!processLine(line))
                return;
            // Ten lines in, a file that is no library file at all is given up early.
            if (m_lines == kCheckLine && m_libCnt == 0) {
                m_error = AutoCompleteError::LibraryNotFound;
                return;
            }
            if (m_lines == kCheckLine && m_funcs == 0) {
                m_error = AutoCompleteError::FunctionNotFound;
                return;
            }
        }
        line.clear();
    }
}

bool AutoCompleteTable::processLine(const std::string& line)
{
    if (line.front() == '[') {
        // A 17th header ends the parse with error() left as it was, keeping the first 16
        // libraries.
        if (m_libCnt == kLibraries)
            return false;
        m_libraries[std::size_t(m_libCnt)].Name = withoutBrackets(line);
        ++m_libCnt;
        m_infoTarget = -1;
        return true;
    }
    // Lines before the first header belong to no library and are skipped.
    if (m_libCnt == 0)
        return true;
    AutoCompleteLibrary& lib = m_libraries[std::size_t(m_libCnt - 1)];
    // The import test comes first: an entry or info line holding the word is the import line.
    if (containsImport(line)) {
        lib.ImportLine = line;
    } else if (line.front() == '.') {
        // Entries past the 32nd are dropped, and m_infoTarget -1 drops their info lines too.
        if (lib.FuncCnt < AutoCompleteLibrary::kEntries) {
            lib.Entry[std::size_t(lib.FuncCnt)] = line;
            m_infoTarget = lib.FuncCnt;
            ++lib.FuncCnt;
            ++m_funcs;
        } else {
            m_infoTarget = -1;
        }
    } else {
        addInfoLine(line);
    }
    return true;
}

void AutoCompleteTable::addInfoLine(const std::string& line)
{
    if (m_infoTarget < 0)
        return;
    std::string& info = m_libraries[std::size_t(m_libCnt - 1)].Info[std::size_t(m_infoTarget)];
    // Consecutive info lines are joined with CR LF, with no separator before the first one.
    if (!info.empty())
        info += "\r\n";
    info += line;
    ++m_infoLines;
}

const AutoCompleteLibrary* AutoCompleteTable::library(int number) const
{
    if (number < 1 || number > kLibraries)
        return nullptr;
    return &m_libraries[std::size_t(number - 1)];
}

QString autoCompleteErrorText(AutoCompleteError error)
{
    switch (error) {
    case AutoCompleteError::NoErrors: return QStringLiteral("No Errors");
    case AutoCompleteError::FileTooLong: return QStringLiteral("File Too Long");
    case AutoCompleteError::FileReadError: return QStringLiteral("File Read Error");
    case AutoCompleteError::LibraryNotFound: return QStringLiteral("Library Not Found");
    case AutoCompleteError::FunctionNotFound: return QStringLiteral("Function Not Found");
    case AutoCompleteError::FileNotFound: return QStringLiteral("File Not Found");
    }
    return {};
}

QString autoCompleteStatusText(AutoCompleteStatus status, const AutoCompleteTable& table,
                               Color& colour)
{
    static const char* const kTexts[] = {"None",
                                         "Embedded Data Used",
                                         "File Read At Startup",
                                         "File Read At Setup",
                                         "File Errors At Startup",
                                         "File Errors At Setup"};
    colour = Color(0);
    const int code = int(status);
    // Codes 1 to 3 add the counters, the line count padded to three digits and the info line count
    // to two. For example, 42 lines, 3 libraries, 20 entries and 5 info lines give "File Read At
    // Startup  Lines=042  Libs=3  Funcs=20  InfoLines=05".
    if (code < 0 || code > 5)
        return {};
    QString text = QString::fromLatin1(kTexts[code]);
    if (code >= 1 && code <= 3) {
        colour = Color(0x00A000);
        text += QStringLiteral("  Lines=%1  Libs=%2  Funcs=%3  InfoLines=%4")
                    .arg(table.lines(), 3, 10, QLatin1Char('0'))
                    .arg(table.libs())
                    .arg(table.funcs())
                    .arg(table.infoLines(), 2, 10, QLatin1Char('0'));
    } else if (code >= 4) {
        colour = Color(0x0000A0);
        text += QStringLiteral("  ") + autoCompleteErrorText(table.error());
    }
    return text;
}
