// modAutoComplete: loads, look-ups, queries and the pop-up delay.
#include "tools/autocomplete/modAutoComplete.h"

#include "common/AppSettings.h"
#include "platform/FileGate.h"
#include "tools/ToolAssets.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace {

// Delay settings 1 to 10 step by 200 ms; setting 0 uses kNoDelayMs.
constexpr int kDelayStepMs = 200;
constexpr int kNoDelayMs = 50;
constexpr int kDelayMax = 10;

// Only spaces are trimmed; tabs stay part of the word.
std::string trimmedBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // Strings of different lengths never match, because the four-iterator std::equal compares the
    // lengths too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

modAutoComplete::modAutoComplete(const AutoCompleteSettings& settings, LibraryFileReader& files,
                                 AutoCompleteHost& host)
    : m_settings(settings), m_files(files), m_host(host)
{
}

std::string modAutoComplete::builtInData()
{
    std::string data;
    data.reserve(6000);
    // A CR is appended after every line, including the last one, because parse ignores any text
    // after the final line end.
    for (const std::string& line : toolAssetLines("autocomplete/builtin.txt")) {
        data += line;
        data.push_back('\r');
    }
    return data;
}

// A failed file load at start-up leaves the table empty: it does not fall back to the built-in
// data, so the student sees that the file named in the preferences was not used.
void modAutoComplete::pLoadAtStartup()
{
    // A blank or all-space file name counts as no file, and the built-in data is used.
    const QString file = m_settings.File.trimmed();
    if (!m_settings.UseFile || file.isEmpty()) {
        m_table.parse(builtInData());
        m_status = AutoCompleteStatus::EmbeddedDataUsed;
        return;
    }
    const std::optional<std::string> bytes = pReadFile(file);
    if (!bytes) {
        m_status = AutoCompleteStatus::FileErrorsAtStartup;
        return;
    }
    m_table.parse(*bytes);
    m_status = m_table.error() == AutoCompleteError::NoErrors
                   ? AutoCompleteStatus::FileReadAtStartup
                   : AutoCompleteStatus::FileErrorsAtStartup;
}

int modAutoComplete::pLoadFileFromDialog()
{
    const std::optional<QString> path =
        m_host.openFileDialog(QStringLiteral("Open AutoComplete File"), m_host.programFolder(),
                              {QStringLiteral("Text File (*.txt)"), QStringLiteral("*.txt")});
    // A cancelled dialog returns -1 and changes neither the table, the status nor the stored file
    // name.
    if (!path)
        return -1;
    const std::optional<std::string> bytes = pReadFile(*path);
    if (bytes) {
        m_table.parse(*bytes);
        m_status = m_table.error() == AutoCompleteError::NoErrors
                       ? AutoCompleteStatus::FileReadAtSetup
                       : AutoCompleteStatus::FileErrorsAtSetup;
    } else {
        m_status = AutoCompleteStatus::FileErrorsAtSetup;
    }
    // The chosen path is stored and the status shown even when the read failed. The return is 0
    // for any file read, even one whose parse reported errors.
    m_host.pSetAutoCompleteFile(*path);
    Color colour;
    const QString text = pGetStatusText(colour);
    m_host.pSetAutoCompleteStatus(text, colour);
    return bytes ? 0 : -1;
}

std::optional<std::string> modAutoComplete::pReadFile(const QString& path)
{
    const std::optional<qint64> size = m_files.fileSize(path);
    if (!size) {
        m_table.setError(AutoCompleteError::FileNotFound);
        return std::nullopt;
    }
    // The size is checked before anything is read, so an empty or oversized file is turned down
    // without being opened.
    if (*size == 0 || *size > kFileBytesMax) {
        m_table.setError(AutoCompleteError::FileTooLong);
        return std::nullopt;
    }
    std::string bytes;
    switch (m_files.read(path, bytes)) {
    case LibraryFileReader::Result::Ok:
        // The file may have changed between the two looks at it.
        if (bytes.empty() || qint64(bytes.size()) > kFileBytesMax) {
            m_table.setError(AutoCompleteError::FileTooLong);
            return std::nullopt;
        }
        return bytes;
    case LibraryFileReader::Result::Missing:
        m_table.setError(AutoCompleteError::FileNotFound);
        return std::nullopt;
    case LibraryFileReader::Result::Unreadable: break;
    }
    m_table.setError(AutoCompleteError::FileReadError);
    return std::nullopt;
}

QString modAutoComplete::pGetStatusText(Color& colour) const
{
    return autoCompleteStatusText(m_status, m_table, colour);
}

int modAutoComplete::pFindLibrary(const std::string& word)
{
    std::string name = trimmedBlanks(word);
    if (name.empty())
        return -1;
    const auto dot = name.find('.');
    // Example: "  math.sqrt" gives "math"; a dot at position 0 leaves the word whole, so ".x"
    // searches for ".x".
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    mlngLibCur = 0;
    // All libraries are compared: with two libraries of the same name, the last one wins. With no
    // match, the result is 0.
    for (int number = 1; number <= m_table.count(); ++number) {
        if (sameIgnoringCase(m_table.library(number)->Name, name))
            mlngLibCur = number;
    }
    return mlngLibCur;
}

int modAutoComplete::delayMs() const
{
    // Example: Delay 3 gives 600 ms, 0 gives 50 ms, 15 is clamped to 10 and gives 2000 ms, and a
    // negative value counts as 0.
    const int delay = std::clamp(m_settings.Delay, 0, kDelayMax);
    return delay == 0 ? kNoDelayMs : delay * kDelayStepMs;
}

void modAutoComplete::pTimerStart(int x, int y)
{
    m_anchorX = x;
    m_anchorY = y;
    m_host.pAutoCompleteTimerSet(delayMs());
}

void modAutoComplete::pTimerStop() { m_host.pAutoCompleteTimerSet(0); }

void modAutoComplete::pTimerEvent()
{
    // The list is shown once at the stored caret point, then the timer is set to 0, which stops
    // it.
    m_host.showList(m_anchorX, m_anchorY + kPopUpBelowCaret);
    m_host.pAutoCompleteTimerSet(0);
}

void modAutoComplete::pShowLibrary(int x, int y, int library)
{
    // The number is not checked here; current() later gives null for a number outside 1 to
    // count().
    mlngLibCur = library;
    m_host.showList(x, y + kPopUpBelowCaret);
}

void modAutoComplete::pSetCaretPos(int x, int y)
{
    m_anchorX = x;
    m_anchorY = y;
}

void modAutoComplete::pShowAtCaret() { m_host.showList(m_anchorX, m_anchorY + kPopUpBelowCaret); }

const AutoCompleteLibrary* modAutoComplete::current() const
{
    return mlngLibCur >= 1 && mlngLibCur <= m_table.count() ? m_table.library(mlngLibCur)
                                                            : nullptr;
}

std::string modAutoComplete::pGetLibImportLine() const
{
    // library() checks only the range 1 to 16, so a number past count() reads an empty record and
    // gives "".
    const AutoCompleteLibrary* lib = m_table.library(mlngLibCur);
    return lib ? lib->ImportLine : std::string();
}

int modAutoComplete::pGetLibFuncCnt() const
{
    const AutoCompleteLibrary* lib = current();
    return lib ? lib->FuncCnt : -1;
}

std::string modAutoComplete::pGetLibFunc(int index, bool bareName) const
{
    const AutoCompleteLibrary* lib = current();
    if (!lib || index < 0 || index >= lib->FuncCnt)
        return {};
    const std::string& entry = lib->Entry[std::size_t(index)];
    if (!bareName)
        return entry;
    // The name ends at its opening parenthesis, which a call takes along, or at the blank before
    // the description: a constant such as ".pi  the number" gives "pi", never "pi(" nor its
    // description.
    const auto end = entry.find_first_of("( \t", 1);
    if (end == std::string::npos)
        return entry.substr(1);
    // Example: ".sqrt(x)  root" finds "(" at 5 and gives "sqrt("; an entry with no "(", blank or
    // tab, such as ".e", gives "e".
    return entry.substr(1, entry[end] == '(' ? end : end - 1);
}

std::string modAutoComplete::pGetLibFuncInfo(int index) const
{
    const AutoCompleteLibrary* lib = current();
    if (!lib || index < 0 || index >= lib->FuncCnt)
        return {};
    return lib->Info[std::size_t(index)];
}

std::optional<qint64> DiskLibraryFileReader::fileSize(const QString& path)
{
    const QFileInfo info(path);
    // A missing file gives no size, which pReadFile reports as FileNotFound.
    if (!info.exists())
        return std::nullopt;
    return info.size();
}

// The file gate opens only a regular file, so a named pipe or a device can never make the read
// wait. One byte past the limit is read, so that the loader sees a file that is too long.
LibraryFileReader::Result DiskLibraryFileReader::read(const QString& path, std::string& bytes)
{
    std::vector<std::uint8_t> data;
    const FileGate::FileResult result =
        FileGate::readFileStart(path, data, modAutoComplete::kFileBytesMax + 1);
    // A file missing at read time is reported as Missing; every other failure is reported as
    // Unreadable.
    if (result.systemError == ENOENT)
        return Result::Missing;
    if (!result.ok())
        return Result::Unreadable;
    bytes.assign(data.begin(), data.end());
    return Result::Ok;
}
