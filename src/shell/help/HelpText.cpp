// The help text builder over a byte buffer that grows as needed.
#include "shell/help/HelpText.h"

#include "platform/ByteText.h"

// A non-empty "abc" is stored as " abc\r\n" and an empty line as just "\r\n", so each added line
// puts exactly one '\r' in the buffer, which is what pHelpHeadingsBuild counts as a line.
void modHelpSupport::pHelpLineAdd(std::string_view text)
{
    if (!text.empty()) {
        m_buffer += ' ';
        m_buffer += text;
    }
    m_buffer += "\r\n";
}

int modHelpSupport::pHelpTextReplace(std::string_view find, std::string_view replacement)
{
    // Equal lengths keep the buffer's size and every line's position unchanged, so heading line
    // numbers found later stay valid.
    if (m_buffer.empty() || find.size() != replacement.size())
        return -1;
    // An empty find would match at every position and, with a step of find.size() == 0, the loop
    // would never move on.
    if (find.empty())
        return 0;
    int count = 0;
    // The next search starts after the text just written, so "''" in "''''" gives two replacements
    // and a replacement can never be matched again.
    for (std::size_t at = m_buffer.find(find); at != std::string::npos;
         at = m_buffer.find(find, at + find.size())) {
        m_buffer.replace(at, find.size(), replacement);
        ++count;
    }
    return count;
}

void modHelpSupport::pHelpTextTerminate(int count)
{
    for (int i = 0; i < count; ++i)
        m_buffer += "\r\n";
}

int modHelpSupport::pHelpHeadingsBuild()
{
    m_headings.clear();
    int line = 0;
    bool inHeading = false;
    std::string collected;
    char previous = 0;
    // line counts the '\r' bytes before a heading, so a heading on the first line gets 0. In
    // "->Keys<" the '>' after '-' opens the heading and "Keys" is collected up to '<'. Bytes past
    // HeadingBytesMax are dropped, but the scan still waits for '<'.
    for (char byte : m_buffer) {
        if (!inHeading) {
            if (byte == '\r')
                ++line;
            else if (byte == '>' && previous == '-') {
                inHeading = true;
                collected.clear();
            }
        } else if (byte == '<') {
            inHeading = false;
            // One-byte and empty headings are skipped.
            if (collected.size() >= 2)
                pHelpHeadingAdd(collected, line);
        } else if (collected.size() < std::size_t(HeadingBytesMax)) {
            collected += byte;
        }
        previous = byte;
    }
    return int(m_headings.size());
}

void modHelpSupport::pHelpHeadingAdd(std::string_view bytes, int line)
{
    // Headings beyond HeadingsMax are dropped without notice, and the scan goes on, so the
    // returned count never exceeds 31.
    if (int(m_headings.size()) >= HeadingsMax)
        return;
    m_headings.push_back({fromSingleBytes(bytes).trimmed(), line});
}

QStringList modHelpSupport::pHelpHeadingText() const
{
    QStringList items;
    for (const Heading& heading : m_headings)
        items << QStringLiteral(" ") + heading.text;
    return items;
}

bool modHelpSupport::pHelpTextRender(bool withHeadings, QString& text, int& headingCount)
{
    headingCount = 0;
    if (m_buffer.empty())
        return false;
    if (withHeadings) {
        headingCount = pHelpHeadingsBuild();
        // The empty lines are appended to the buffer itself, after the scan, so they hold no
        // heading marks.
        pHelpTextTerminate(15);
    }
    text = fromSingleBytes(m_buffer);
    return true;
}

int modHelpSupport::pHelpScrollToLine(int index) const
{
    if (index < 0 || index >= int(m_headings.size()))
        return -1;
    return m_headings[std::size_t(index)].line;
}
