// The search engine over a gap buffer: options, counting and stepping, wrap-around, errors, and
// results that never depend on where the gap lies.
#include "editor/find/TextSearch.h"
#include "editor/syntax/TestGapBuffer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <vector>

namespace {

struct Options {
    bool matchCase = false;
    bool wholeWord = false;
    int mismatches = 0;
};

// The text index (gap left out) of a buffer position.
int textIndex(const TestGapBuffer& buffer, int pos)
{
    int index = 0;
    for (int p = 0; p < pos; ++p)
        index += buffer.bytes[p] != 0;
    return index;
}

struct Found {
    int count = 0;
    int first = -1; // text index of the first match
    int end = -1;   // text index after it
};

Found newSearch(const TestGapBuffer& buffer, const std::string& what, Options options = {})
{
    EditorFindState state;
    state.SearchText = QString::fromLatin1(what.c_str());
    state.MatchCase = options.matchCase;
    state.WholeWord = options.wholeWord;
    state.Mismatches = options.mismatches;
    TextSearch::prepareFind(state, false, false);
    Found found;
    found.count = TextSearch::search(buffer.bytes.data(), buffer.size(), state);
    if (found.count > 0) {
        found.first = textIndex(buffer, state.MatchPtr);
        found.end = textIndex(buffer, state.MatchEndPtr);
    }
    return found;
}

} // namespace

// Each case runs with the gap at every position of the text, and must give the same answer.
TEST(TextSearch, OptionsWithTheGapAnywhere)
{
    struct Case {
        const char* text;
        const char* what;
        Options options;
        int count;
        int first;
    };
    const Case cases[] = {
        {"aab", "ab", {}, 1, 1},              // a match inside a failed partial match
        {"xab", "ab", {}, 1, 1},
        {"aaaa", "aa", {}, 2, 0},             // matches do not overlap
        {"aaa", "aa", {}, 1, 0},
        {"cut cot bat", "cat", {false, false, 1}, 2, 0},
        {"cat", "cxx", {false, false, 1}, 0, -1},
        {"cat cxx", "cxx", {false, false, 2}, 2, 0},
        {"bat", "cat", {false, false, 3}, 0, -1}, // the first character must match
        {"c t\rc\rt cat", "c?t", {}, 3, 0},       // the wildcard stands for a blank or CR too
        {"print PRINT Print", "Print", {}, 3, 0},
        {"print PRINT Print", "Print", {true}, 1, 12},
        {"print(x)", "in", {false, true}, 0, -1},
        {"x in y", "in", {false, true}, 1, 2},
        {"in(x)", "in", {false, true}, 1, 0},
        {"_in_", "in", {false, true}, 1, 1}, // the underscore is not a word character
        {"int in", "in", {false, true}, 1, 4},
        {"in", "in", {false, true}, 1, 0},
        {"abcab", "b", {}, 2, 1},
        {"hello", "xyz", {}, 0, -1},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        for (int gapAt = 0; gapAt <= int(text.size()); ++gapAt) {
            SCOPED_TRACE(testing::Message() << c.text << " / " << c.what << " gap " << gapAt);
            const Found found = newSearch(TestGapBuffer(text, gapAt, 3), c.what, c.options);
            EXPECT_EQ(found.count, c.count);
            EXPECT_EQ(found.first, c.first);
            if (c.count > 0) {
                EXPECT_EQ(found.end, c.first + int(std::string_view(c.what).size()));
            }
        }
    }
}

TEST(TextSearch, SearchesThatCannotRunGiveMinusOne)
{
    const TestGapBuffer buffer("short text", 4);
    EXPECT_EQ(newSearch(buffer, "").count, -1);
    EXPECT_EQ(newSearch(buffer, std::string(buffer.size() + 1, 's')).count, -1);
    const TestGapBuffer big(std::string(200, 'a'));
    EXPECT_EQ(newSearch(big, std::string(50, 'a')).count, 4);
    EXPECT_EQ(newSearch(big, std::string(51, 'a')).count, -1);

    EditorFindState state;
    state.SearchText = "t";
    state.NextStart = buffer.size();
    EXPECT_EQ(TextSearch::BfrTextSearch(buffer.bytes.data(), buffer.size(), state), -1);
    state.NextStart = -1;
    EXPECT_EQ(TextSearch::BfrTextSearch(buffer.bytes.data(), buffer.size(), state), -1);
}

// pFind's stepping: a new search counts all and selects the first; Find Next goes on and wraps.
TEST(TextSearch, FindNextAndPreviousStepAndWrap)
{
    const TestGapBuffer buffer("one two one three one", 9);
    EditorFindState state;
    state.SearchText = "one";
    const auto step = [&](bool next, bool previous) {
        TextSearch::prepareFind(state, next, previous);
        const int found = TextSearch::search(buffer.bytes.data(), buffer.size(), state);
        return std::pair(found, found > 0 ? textIndex(buffer, state.MatchPtr) : -1);
    };
    EXPECT_EQ(step(false, false), std::pair(3, 0));
    EXPECT_EQ(state.MatchCnt, 3);
    EXPECT_EQ(step(true, false), std::pair(1, 8));
    EXPECT_EQ(state.MatchCnt, 1);
    EXPECT_EQ(step(true, false), std::pair(1, 18));
    EXPECT_EQ(step(true, false), std::pair(1, 0)); // wraps to the first
    // A backward step leaves the selected match behind: from the first it wraps to the last.
    EXPECT_EQ(step(false, true), std::pair(1, 18));
    EXPECT_EQ(step(false, true), std::pair(1, 8));
    EXPECT_EQ(step(true, false), std::pair(1, 18)); // Previous then Next: the next match
    EXPECT_EQ(state.Step, 7);
}

// Turning round goes to the neighbouring match, wherever the gap lies and however long the
// search text is (one letter, or a word whose ends are the same letter).
TEST(TextSearch, TurningRoundGoesToTheNeighbouringMatch)
{
    struct Case {
        const char* text;
        const char* what;
        std::vector<int> matches; // text indexes of the matches, in order
    };
    const Case cases[] = {{"a-b-a-b-a", "a", {0, 4, 8}},
                          {"abca abca abca", "abca", {0, 5, 10}},
                          {"one two one three one", "one", {0, 8, 18}}};
    for (const Case& c : cases) {
        const std::string text = c.text;
        for (int gapAt = 0; gapAt <= int(text.size()); ++gapAt) {
            SCOPED_TRACE(std::string(c.what) + " gap at " + std::to_string(gapAt));
            const TestGapBuffer buffer(text, gapAt, 3);
            EditorFindState state;
            state.SearchText = c.what;
            const auto step = [&](bool next, bool previous) {
                TextSearch::prepareFind(state, next, previous);
                EXPECT_GE(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 1);
                return textIndex(buffer, state.MatchPtr);
            };
            const std::vector<int>& m = c.matches;
            EXPECT_EQ(step(false, false), m[0]);
            EXPECT_EQ(step(true, false), m[1]);
            EXPECT_EQ(step(false, true), m[0]) << "Find Previous right after Find Next";
            EXPECT_EQ(step(true, false), m[1]) << "Find Next right after Find Previous";
            EXPECT_EQ(step(true, false), m[2]);
            EXPECT_EQ(step(true, false), m[0]) << "wraps forwards";
            EXPECT_EQ(step(false, true), m[2]) << "wraps backwards";
            EXPECT_EQ(step(false, true), m[1]);
        }
    }
}

// A partial match never spans the wrap: the end "a" and the start "b" are not "ab".
TEST(TextSearch, NoMatchAcrossTheWrap)
{
    for (int gapAt : {0, 2, 3}) {
        SCOPED_TRACE(gapAt);
        const TestGapBuffer buffer("bxa", gapAt, 2);
        EditorFindState state;
        state.SearchText = "ab";
        TextSearch::prepareFind(state, true, false);
        for (int start = 0; start < buffer.size(); ++start) {
            state.NextStart = start;
            EXPECT_EQ(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 0) << start;
            state.Backwards = true;
            state.SearchText = "ab";
            EXPECT_EQ(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 0) << start;
            state.Backwards = false;
        }
    }
}

// A match ending on the buffer's last position leaves the next step at 0, not past the end.
TEST(TextSearch, FindNextAfterAMatchAtTheVeryEndWraps)
{
    const TestGapBuffer buffer("ab ab", 0, 2);
    EditorFindState state;
    state.SearchText = "ab";
    TextSearch::prepareFind(state, false, false);
    ASSERT_EQ(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 2);
    TextSearch::prepareFind(state, true, false);
    state.NextStart = buffer.size() - 2;
    ASSERT_EQ(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 1);
    EXPECT_EQ(state.MatchEndPtr, buffer.size());
    EXPECT_EQ(state.NextStart, 0);
    EXPECT_EQ(TextSearch::search(buffer.bytes.data(), buffer.size(), state), 1);
    EXPECT_EQ(textIndex(buffer, state.MatchPtr), 0);
}

TEST(TextSearch, StatusTextsAndHistoryRecording)
{
    EditorFindState state;
    state.SearchText = "print";
    state.Step = 1;
    EXPECT_EQ(TextSearch::concludeFind(state, -1), "Error");
    EXPECT_EQ(TextSearch::concludeFind(state, 0), "No matches");
    state.MatchPtr = 12;
    state.MatchLine = 0;
    state.MatchCnt = 3;
    EXPECT_EQ(TextSearch::concludeFind(state, 3), "Ptr=12 Line=0 of 3 matches");
    EXPECT_EQ(state.Count, 0); // a new search alone records nothing

    state.Step = 2;
    TextSearch::concludeFind(state, 0);
    EXPECT_EQ(state.Count, 0); // nor a step that found nothing
    TextSearch::concludeFind(state, 1);
    EXPECT_EQ(state.Count, 1);
    state.Step = 3;
    state.SearchText = "other";
    TextSearch::concludeFind(state, 1);
    EXPECT_EQ(state.Count, 1); // only the first step after a new search records
}

namespace {

// The same search over a plain string: the first match and the count of non-overlapping ones.
Found modelSearch(const std::string& text, std::string what, Options options)
{
    const auto fold = [&](char ch) {
        return !options.matchCase && ch >= 'A' && ch <= 'Z' ? char(ch + 32) : ch;
    };
    for (char& ch : what)
        ch = fold(ch);
    const auto isWord = [](int ch) { return std::isalnum(ch) != 0; };
    const int length = int(what.size());
    Found found;
    for (int i = 0; i + length <= int(text.size());) {
        int misses = 0;
        bool match = true;
        for (int k = 0; k < length && match; ++k) {
            const char ch = fold(text[std::size_t(i + k)]);
            match = what[std::size_t(k)] == '?' || what[std::size_t(k)] == ch
                    || (k > 0 && ++misses <= options.mismatches);
        }
        if (!match) {
            ++i;
            continue;
        }
        const int before = i > 0 ? text[std::size_t(i - 1)] : -1;
        const int after = i + length < int(text.size()) ? text[std::size_t(i + length)] : -1;
        if (!options.wholeWord || (!isWord(before) && !isWord(after))) {
            found.first = found.count == 0 ? i : found.first;
            ++found.count;
        }
        i += length;
    }
    if (found.count > 0)
        found.end = found.first + length;
    return found;
}

} // namespace

TEST(TextSearch, RandomTextsAgreeWithAPlainStringModel)
{
    std::mt19937 random(77);
    const std::string alphabet = "aabB _\r?x";
    for (int round = 0; round < 3000; ++round) {
        std::string text(std::size_t(random() % 30 + 1), ' ');
        for (char& ch : text)
            ch = alphabet[random() % alphabet.size()];
        std::string what(std::size_t(random() % 3 + 1), ' ');
        for (char& ch : what)
            ch = alphabet[random() % alphabet.size()];
        if (what.find('\r') != std::string::npos)
            continue;
        const Options options{random() % 2 == 0, random() % 2 == 0, int(random() % 3)};
        const int gapAt = int(random() % (text.size() + 1));
        SCOPED_TRACE(testing::Message() << "round " << round << " gap " << gapAt);
        const TestGapBuffer buffer(text, gapAt, int(random() % 4 + 1));
        if (int(what.size()) > buffer.size())
            continue;
        const Found expected = modelSearch(text, what, options);
        const Found actual = newSearch(buffer, what, options);
        ASSERT_EQ(actual.count, expected.count);
        ASSERT_EQ(actual.first, expected.first);
        ASSERT_EQ(actual.end, expected.end);
    }
}
