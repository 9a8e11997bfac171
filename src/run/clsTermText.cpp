// The terminal text store: cleaning, the line index, the bound, and the visible
// lines.
#include "run/clsTermText.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = '\t';

// The text area within the window, and where drawing starts inside it.
constexpr int kAreaLeft = 3;
constexpr int kAreaTop = 21;
constexpr int kTextX = kAreaLeft + 4;
constexpr int kTextY = kAreaTop + 2;

} // namespace

clsTermText::clsTermText(Measure measure) : m_measure(std::move(measure)) { recomputeMetrics(); }

std::size_t clsTermText::pAddText(std::string_view text, int colorCode, bool scroll)
{
    const std::size_t before = m_text.size();
    appendCleaned(text, colorCode);
    if (m_text.size() == before)
        return 0;
    measureLongest(before);
    dropOldest();
    if (scroll && m_follow)
        followEnd();
    m_repaint = true;
    return m_text.size();
}

int clsTermText::storedLines() const
{
    // The last line, a prompt that has no line end yet included, stands in the last place.
    const int partial = !m_text.empty() && m_text.back() != kCr ? 1 : 0;
    return pLineCount() + partial;
}

void clsTermText::followEnd() { m_firstVisible = pScrollRange(true).maximum; }

void clsTermText::clampView()
{
    if (m_follow)
        followEnd();
    m_firstVisible = std::clamp(m_firstVisible, 0, pScrollRange(true).maximum);
    m_firstColumn = std::clamp(m_firstColumn, 0, pScrollRange(false).maximum);
}

// The lengths of the lines that the bytes from `from` on end or continue.
void clsTermText::measureLongest(std::size_t from)
{
    std::size_t lineStart = 0;
    if (from > 0) {
        const std::size_t lastCr = m_text.rfind(kCr, from - 1);
        lineStart = lastCr == std::string::npos ? 0 : lastCr + 1;
    }
    int column = int(from - lineStart);
    for (std::size_t i = from; i < m_text.size(); ++i) {
        if (m_text[i] == kCr) {
            m_longestLine = std::max(m_longestLine, column);
            column = 0;
        } else {
            ++column;
        }
    }
    m_longestLine = std::max(m_longestLine, column);
}

clsTermText::ScrollRange clsTermText::pScrollRange(bool vertical) const
{
    ScrollRange range;
    range.total = vertical ? storedLines() : m_longestLine;
    range.view = vertical ? m_viewLines : std::min(m_viewColumns, kDrawnLineMax);
    range.maximum = std::max(0, range.total - range.view);
    return range;
}

void clsTermText::appendCleaned(std::string_view text, int colorCode)
{
    const std::size_t before = m_text.size();
    m_text.resize(before + text.size());
    char* out = m_text.data() + before;
    // Two rules apply in turn: a CR LF pair of the given text becomes CR; then an LF that follows
    // a CR of the result is dropped. So CR LF LF ends one line, CR LF LF LF two.
    bool pairOpen = false;
    bool lastWasCr = false;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == kLf && pairOpen) {
            pairOpen = false;
            continue;
        }
        pairOpen = ch == kCr;
        if (ch == kLf && lastWasCr) {
            lastWasCr = false;
            continue;
        }
        lastWasCr = ch == kCr;
        if (ch == kCr || ch == kLf) {
            m_lineEnds.push_back(m_dropped + std::uint64_t(out - m_text.data()));
            m_lineColours.push_back(std::uint8_t(colorCode));
            *out++ = kCr;
        } else if ((byte >= 32 && byte < 127) || ch == kTab) {
            *out++ = ch;
        }
    }
    m_text.resize(std::size_t(out - m_text.data()));
}

void clsTermText::dropOldest()
{
    if (m_text.size() <= kMaxBytes && m_lineEnds.size() <= kMaxLines)
        return;
    // The oldest whole lines go until three quarters of the bound are left.
    const std::uint64_t keepFrom =
        m_dropped + m_text.size() - std::min(m_text.size(), kMaxBytes / 4 * 3);
    std::size_t lines = std::size_t(std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), keepFrom)
                                    - m_lineEnds.begin());
    if (m_lineEnds.size() > kMaxLines)
        lines = std::max(lines, m_lineEnds.size() - kMaxLines / 4 * 3);
    std::uint64_t cut = lines > 0 ? m_lineEnds[lines - 1] + 1 : m_dropped;
    // One line alone past the bound (a print loop that never ends a line) loses
    // its start.
    if (m_dropped + m_text.size() - cut > kMaxBytes)
        cut = keepFrom;
    m_text.erase(0, std::size_t(cut - m_dropped));
    m_dropped = cut;
    m_lineEnds.erase(m_lineEnds.begin(), m_lineEnds.begin() + std::ptrdiff_t(lines));
    m_lineColours.erase(m_lineColours.begin(), m_lineColours.begin() + std::ptrdiff_t(lines));
    m_firstVisible = std::max(0, m_firstVisible - int(lines));
    // The longest line may have gone with them.
    m_longestLine = 0;
    measureLongest(0);
    clampView();
}

void clsTermText::pClear()
{
    m_text.clear();
    m_text.shrink_to_fit();
    m_lineEnds.clear();
    m_lineColours.clear();
    m_dropped = 0;
    m_firstVisible = 0;
    m_firstColumn = 0;
    m_follow = true;
    m_longestLine = 0;
    m_repaint = true;
}

std::string clsTermText::pCopyAllText() const
{
    std::string copy;
    copy.reserve(m_text.size() + m_lineEnds.size());
    for (const char ch : m_text) {
        copy.push_back(ch);
        if (ch == kCr)
            copy.push_back(kLf);
    }
    return copy;
}

void clsTermText::pFormResize(int width, int height)
{
    m_width = width;
    m_height = height;
    recomputeMetrics();
}

void clsTermText::pSetFontHeight(int fontHeight)
{
    m_fontHeight = fontHeight;
    recomputeMetrics();
}

void clsTermText::recomputeMetrics()
{
    m_char = m_measure(m_fontHeight);
    // Only characters wholly left of the vertical strip count, each at its true advance: a
    // rounded advance would give a column too many on some fonts, and the end of the longest line
    // would stay under the strip.
    const int columnRoom = m_width - kVerticalStripInset - kTextX;
    m_viewColumns = m_char.width > 0 ? std::max(0, int(columnRoom / m_char.width)) : 0;
    // Only lines wholly above the input line count, the first standing one line below kTextY;
    // the input line, the scroll strip and the status line cover the rest of the text area.
    const int room = m_height - kInputLineRise - kTextY - m_char.height;
    m_viewLines = m_char.height > 0 ? std::max(1, room / m_char.height) : 1;
    clampView();
    m_repaint = true;
}

void clsTermText::pGetViewColsAndLines(int& columns, int& lines) const
{
    columns = m_viewColumns;
    lines = m_viewLines;
}

void clsTermText::pGetColAndLineCnts(int& columnCount, int& lineCount) const
{
    columnCount = m_longestLine;
    lineCount = pLineCount();
}

void clsTermText::pScrollEvent(double value, bool vertical)
{
    const ScrollRange range = pScrollRange(vertical);
    const int first = std::clamp(roundHalfEven(value), 0, range.maximum);
    if (vertical) {
        m_firstVisible = first;
        m_follow = first >= range.maximum;
    } else {
        m_firstColumn = first;
    }
    m_repaint = true;
}

std::string_view clsTermText::lineText(std::size_t index) const
{
    const std::uint64_t start = index == 0 ? m_dropped : m_lineEnds[index - 1] + 1;
    const std::uint64_t end =
        index < m_lineEnds.size() ? m_lineEnds[index] : m_dropped + m_text.size();
    return std::string_view(m_text).substr(std::size_t(start - m_dropped),
                                           std::size_t(end - start));
}

std::vector<clsTermText::DrawnLine> clsTermText::pVisibleLines()
{
    std::vector<DrawnLine> drawn;
    const std::size_t count = m_lineEnds.size();
    const bool hasPartial = !m_text.empty() && m_text.back() != kCr;
    const std::size_t first = std::size_t(std::max(0, m_firstVisible));
    const std::size_t last =
        first + std::min<std::size_t>(count, std::size_t(std::max(0, m_viewLines)));
    Color colour = pDefaultColour();
    int y = kTextY;
    for (std::size_t index = first; index <= last; ++index) {
        if (index > count || (index == count && !hasPartial))
            break;
        const std::string_view text = lineText(index);
        y += m_char.height;
        if (index < count)
            colour = pColourOfCode(m_lineColours[index], colour);
        if (text.size() > std::size_t(m_firstColumn))
            drawn.push_back({text.substr(std::size_t(m_firstColumn), kDrawnLineMax), colour,
                             kTextX, y});
    }
    return drawn;
}

bool clsTermText::pTakeRepaint()
{
    const bool due = m_repaint;
    m_repaint = false;
    return due;
}

QRect clsTermText::pTextArea() const
{
    // Filled from (3, 21) up to, not including, (W - 4, H - 19).
    return QRect(kAreaLeft, kAreaTop, m_width - 4 - kAreaLeft, m_height - 19 - kAreaTop);
}

Color clsTermText::pColourOfCode(int code, Color current)
{
    switch (code) {
    case kWhite: return Color(0xFFFFFF);
    case kYellow: return Color(0x00FFFF);
    case kGreen: return Color(0x00FF00);
    case kRed: return Color(0x0000FF);
    default: return current;
    }
}
