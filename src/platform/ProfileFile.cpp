// Parsing and rewriting of profile files, line by line.
#include "platform/ProfileFile.h"

#include "platform/FileGate.h"

#include <cerrno>

namespace {

// Only space and tab count as blanks; line ends never reach here because fromBytes has already
// split them off.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Strips blanks from both ends only, so "  a b\t" gives "a b" and an all-blank line gives an empty
// array.
QByteArray trimBlanks(const QByteArray& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// Case-insensitive comparison, so "[serial]" matches a request for "Serial", and the same holds
// for keys.
bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = trimBlanks(line);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    // The first "]" closes the name and anything after it is ignored, so "[a]b]" names "a". A line
    // like "[abc" with no "]" is not a header.
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    // For "[ Main ]", close is 7, so mid(1, 6) is " Main ", which trims to "Main". "[]" gives an
    // empty name.
    return trimBlanks(trimmed.mid(1, close - 1));
}

// The key of a "key=value" line, or nothing when the line has no "=" or no key before it.
std::optional<QByteArray> keyName(const QByteArray& line)
{
    // The split is at the first "=", so the value may itself contain "=". Any line with text
    // before an "=" counts as a key line.
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    QByteArray key = trimBlanks(line.left(equals));
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

} // namespace

ProfileFile ProfileFile::fromBytes(const QByteArray& bytes)
{
    ProfileFile file;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    // A line ends at CR, LF or CR LF. "a\r\n\nb" gives "a", "", "b". A final line end adds no
    // empty line, and empty input gives no lines.
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        file.m_lines.push_back(bytes.mid(start, i - start));
        // Only CR followed by LF is merged into one line end; LF followed by CR ends two lines.
        if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        file.m_lines.push_back(bytes.mid(start));
    return file;
}

QByteArray ProfileFile::toBytes() const
{
    QByteArray out;
    for (const QByteArray& line : m_lines) {
        out += line;
        // Every line is written with CR LF, including the last, so "a\nb" comes back as
        // "a\r\nb\r\n".
        out += "\r\n";
    }
    return out;
}

std::optional<ProfileFile::SectionRange> ProfileFile::findSection(const QByteArray& section) const
{
    // The first header with a matching name wins; later sections with the same name are never
    // searched.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        SectionRange range{i, m_lines.size()};
        for (std::size_t j = i + 1; j < m_lines.size(); ++j) {
            // Any header ends the range, even one with the same name; with no later header, end
            // stays at the line count.
            if (sectionName(m_lines[j])) {
                range.end = j;
                break;
            }
        }
        return range;
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::findKey(const SectionRange& range,
                                                const QByteArray& key) const
{
    // Only lines strictly inside the section are searched, so lines before the first header can
    // never be found.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto name = keyName(m_lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QByteArray> ProfileFile::value(const QByteArray& section,
                                             const QByteArray& key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto line = findKey(*range, key);
    if (!line)
        return std::nullopt;
    const QByteArray& text = m_lines[*line];
    // indexOf finds the same first "=" that keyName split at, so "Baud = 9600 " gives "9600".
    return trimBlanks(text.mid(text.indexOf('=') + 1));
}

void ProfileFile::setValue(const QByteArray& section, const QByteArray& key,
                           const QByteArray& value)
{
    // The new line has no blanks around "=" and uses the caller's key spelling; replacing a line
    // also drops its old spacing and key case.
    const QByteArray keyLine = key + '=' + value;
    const auto range = findSection(section);
    if (!range) {
        // Lines ["[A]","x=1"] with setValue("B","y","2") become ["[A]","x=1","","[B]","y=2"]. No
        // empty line is added to an empty file or after a blank last line.
        if (!m_lines.empty() && !trimBlanks(m_lines.back()).isEmpty())
            m_lines.emplace_back();
        m_lines.push_back('[' + section + ']');
        m_lines.push_back(keyLine);
        return;
    }
    if (const auto line = findKey(*range, key)) {
        m_lines[*line] = keyLine;
        return;
    }
    // New keys go after the section's last non-blank line, so the empty line that separates it
    // from the next section stays where it is.
    std::size_t insertAt = range->header + 1;
    // For ["[A]","x=1","","[B]"] the range is {0,3}, so insertAt becomes 2 and y=2 lands before
    // the blank line. In an empty section it goes right after the header.
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (!trimBlanks(m_lines[i]).isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(insertAt), keyLine);
}

ProfileReadStatus readProfileFile(const QString& path, ProfileFile& file)
{
    // The file is reset first so that every failure return leaves it empty.
    file = ProfileFile();
    QByteArray bytes;
    const FileGate::FileResult read = FileGate::readWholeFile(path, bytes, kProfileFileMaxBytes);
    // The errno is tested before ok(): a missing file, or a path through something that is not a
    // folder, is Missing; any other failure is Unreadable.
    if (read.systemError == ENOENT || read.systemError == ENOTDIR)
        return ProfileReadStatus::Missing;
    if (!read.ok())
        return ProfileReadStatus::Unreadable;
    file = ProfileFile::fromBytes(bytes);
    return ProfileReadStatus::Read;
}
