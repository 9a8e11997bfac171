// The help text builder: lines collected in one byte buffer, heading marks found in it, and the
// whole text handed to the help window's text box at once.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

class modHelpSupport {
public:
    // At most this many headings are kept, each of at most HeadingBytesMax bytes.
    static constexpr int HeadingsMax = 31;
    static constexpr int HeadingBytesMax = 32;

    struct Heading {
        QString text; // trimmed
        int line;     // zero-based line that holds the heading
    };

    void pHelpTitleSet(const QString& title) { m_title = title; }
    QString pHelpTitleGet() const { return m_title; }
    void pHelpTextReset() { m_buffer.clear(); }
    // A non-empty line goes in with one blank in front; every line ends with CR LF.
    void pHelpLineAdd(std::string_view text);
    // Overwrites every occurrence in place; -1 when the text is empty or the lengths differ.
    int pHelpTextReplace(std::string_view find, std::string_view replacement);
    void pHelpTextTerminate(int count);
    // Scans for headings marked "->" text "<"; returns their count.
    int pHelpHeadingsBuild();
    void pHelpHeadingAdd(std::string_view bytes, int line);
    // The heading list's items: a blank and the heading text each.
    QStringList pHelpHeadingText() const;
    // The whole text for the text box, or nothing (false) while it is empty. With headings the
    // scan runs first and 15 empty lines follow, so the last heading can scroll to the top.
    bool pHelpTextRender(bool withHeadings, QString& text, int& headingCount);
    // The line to scroll to the top for heading index; -1 for an index without a heading.
    int pHelpScrollToLine(int index) const;

    const std::string& bytes() const { return m_buffer; }
    const std::vector<Heading>& headings() const { return m_headings; }

private:
    QString m_title;
    std::string m_buffer;
    std::vector<Heading> m_headings;
};
