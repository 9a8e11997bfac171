// A plain scan of at most one pass around the buffer; search texts are at most 50 characters,
// so retrying after each failed partial match costs little.
#include "editor/find/TextSearch.h"

#include "platform/ByteText.h"

#include <algorithm>
#include <string>

namespace {

std::uint8_t folded(std::uint8_t byte) { return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte; }

bool isWordByte(int byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z')
           || (byte >= 'a' && byte <= 'z');
}

// IsNotWordChar: neither neighbour is a word character (-1 stands for a buffer end).
bool IsNotWordChar(int before, int after) { return !isWordByte(before) && !isWordByte(after); }

// One scan of the buffer positions from `first` to just before `stop`, by `step` (+1 or -1).
struct Segment {
    int first;
    int stop;
};

class Scanner {
public:
    Scanner(const std::uint8_t* bfr, int size, const std::string& pattern, EditorFindState& state)
        : m_bfr(bfr), m_size(size), m_pattern(pattern), m_state(state),
          m_step(state.Backwards ? -1 : 1)
    {
    }

    // Scans one segment; true when a Continue step found its match.
    bool scan(Segment segment)
    {
        for (int pos = segment.first; pos != segment.stop; pos += m_step) {
            if (m_bfr[pos] == 0)
                continue;
            int last = pos;
            if (!matchAt(pos, segment.stop, last))
                continue; // a failed partial match: try again from the next position
            if (counts(std::min(pos, last), std::max(pos, last)) && m_state.Continue)
                return true;
            pos = last; // matches do not overlap
        }
        return false;
    }

private:
    // Whether the pattern matches the text bytes from `pos` on; `last` is the match's last byte.
    bool matchAt(int pos, int stop, int& last) const
    {
        int misses = 0;
        std::size_t matched = 0;
        for (int p = pos; matched < m_pattern.size(); p += m_step) {
            if (p == stop)
                return false;
            std::uint8_t byte = m_bfr[p];
            if (byte == 0)
                continue;
            if (!m_state.MatchCase)
                byte = folded(byte);
            const std::uint8_t want = std::uint8_t(m_pattern[matched]);
            const bool same = want == m_state.Wildcard || want == byte;
            // The first character must match; a mismatch stands for one other character.
            if (!same && (matched == 0 || ++misses > m_state.Mismatches))
                return false;
            last = p;
            ++matched;
        }
        return true;
    }

    bool counts(int lowest, int highest)
    {
        if (m_state.WholeWord && !IsNotWordChar(textByte(lowest, -1), textByte(highest, 1)))
            return false;
        if (m_state.MatchCntRun == 0) {
            m_state.MatchPtr = lowest;
            m_state.MatchEndPtr = highest + 1;
        }
        ++m_state.MatchCntRun;
        return true;
    }

    // The nearest text byte beyond `pos` in direction `dir`, or -1 at the buffer's end.
    int textByte(int pos, int dir) const
    {
        for (int p = pos + dir; p >= 0 && p < m_size; p += dir) {
            if (m_bfr[p] != 0)
                return m_bfr[p];
        }
        return -1;
    }

    const std::uint8_t* m_bfr;
    int m_size;
    const std::string& m_pattern;
    EditorFindState& m_state;
    int m_step;
};

} // namespace

void TextSearch::prepareFind(EditorFindState& State, bool FindNext, bool FindPrevious)
{
    if (FindNext || FindPrevious) {
        State.Step += 1;
        State.Continue = true;
        State.Backwards = !FindNext;
        return;
    }
    State.NextStart = 0;
    State.Backwards = false;
    State.MatchCntRun = 0;
    State.MatchCnt = 0;
    State.Step = 1;
    State.Continue = false;
}

int TextSearch::BfrTextSearch(const std::uint8_t* Bfr, int Size, EditorFindState& State)
{
    State.MatchCntRun = 0;
    std::string pattern = toSingleBytes(State.SearchText);
    const int length = int(pattern.size());
    if (!Bfr || length == 0 || length > Size || length > kSearchTextMax || State.NextStart < 0
        || State.NextStart >= Size)
        return -1;
    if (!State.MatchCase)
        std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                       [](char ch) { return char(folded(std::uint8_t(ch))); });
    if (State.Backwards)
        std::reverse(pattern.begin(), pattern.end()); // the scan meets the last character first

    Scanner scanner(Bfr, Size, pattern, State);
    // One pass around the buffer: from NextStart to the end in the scan's direction, then from
    // the other end back to NextStart. A partial match never carries over from one to the other.
    const int start = State.NextStart;
    const Segment first = State.Backwards ? Segment{start, -1} : Segment{start, Size};
    const Segment second = State.Backwards ? Segment{Size - 1, start} : Segment{0, start};
    if (!scanner.scan(first))
        scanner.scan(second);
    State.MatchCnt = State.MatchCntRun;
    return State.MatchCntRun;
}

namespace {

// Where a step in the state's direction goes on from the match it leaves: just after the match
// forwards, just before it backwards, so turning round goes to the neighbouring match instead of
// meeting the selected one again. A start past either end of the buffer wraps round.
int stepStart(const EditorFindState& State, int Size)
{
    const int start = State.Backwards ? State.MatchPtr - 1 : State.MatchEndPtr;
    if (start < 0 || start >= Size)
        return State.Backwards ? Size - 1 : 0;
    return start;
}

} // namespace

int TextSearch::search(const std::uint8_t* Bfr, int Size, EditorFindState& State)
{
    // MatchCnt counts the last run's matches: one of them is selected, and the step leaves it.
    if (State.Continue && State.MatchCnt >= 1)
        State.NextStart = stepStart(State, Size);
    const int found = BfrTextSearch(Bfr, Size, State);
    if (found < 1)
        return found;
    State.NextStart = stepStart(State, Size);
    return found;
}

QString TextSearch::concludeFind(EditorFindState& State, int result)
{
    if (result >= 1 && State.Step == 2)
        State.historyAddWord(State.SearchText);
    if (result < 0)
        return QStringLiteral("Error");
    if (result == 0)
        return QStringLiteral("No matches");
    return QStringLiteral("Ptr=%1 Line=%2 of %3 matches")
        .arg(State.MatchPtr)
        .arg(State.MatchLine)
        .arg(State.MatchCnt);
}
