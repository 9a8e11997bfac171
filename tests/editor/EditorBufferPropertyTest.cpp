// Random edits, caret moves, selections and undo steps against a plain string model; the buffer's
// invariants are checked after every step.
#include "EditorBoxFixture.h"

#include <deque>
#include <optional>
#include <random>

namespace {

// Holds what the box should contain after each step in plain text indices, so comparing needs no
// gap arithmetic.
struct Model {
    std::string text;
    int caret = 0;
    std::optional<std::pair<int, int>> selection; // [start, end) in text indices
};

class EditorBufferPropertyTest : public EditorBoxFixture {
protected:
    // Rebuilds the box after setting the 80-column limit, the same limit modelInsert applies.
    void SetUp() override
    {
        settings.General.LineLenMax = 80;
        makeBox();
    }

    void checkInvariants(const char* step)
    {
        SCOPED_TRACE(step);
        const GapBuffer& b = box->buffer();
        ASSERT_GE(b.GapPtr, 0);
        ASSERT_LT(b.GapPtr, b.PstGapPtr) << "the gap never empties";
        ASSERT_LE(b.PstGapPtr, b.BfrSize);
        ASSERT_LE(std::size_t(b.BfrSize), b.TextBfr.size());
        ASSERT_EQ(b.Color.size(), std::size_t(b.BfrSize));
        ASSERT_EQ(b.CharCnt, b.BfrSize - b.gapSize());
        // Gap bytes and their colours must be zero, and every other byte a CR or printable ASCII,
        // so tabs, line feeds and other bytes never reach the buffer.
        for (int i = 0; i < b.BfrSize; ++i) {
            const std::uint8_t byte = b.TextBfr[std::size_t(i)];
            const bool inGap = i >= b.GapPtr && i < b.PstGapPtr;
            if (inGap) {
                ASSERT_EQ(byte, 0) << "gap byte at " << i;
                ASSERT_EQ(b.Color[std::size_t(i)], 0) << "gap colour at " << i;
            } else {
                ASSERT_TRUE(byte == 13 || (byte >= 32 && byte <= 126)) << "byte at " << i;
            }
        }
        // Drawing through NoDrawing only refreshes the colour codes, which are then compared with
        // a fresh colouring of the whole text.
        NoDrawing drawing;
        box->pDrawText(drawing);
        std::vector<std::uint8_t> full;
        SyntaxColorTracker().colorizeAll({b.TextBfr.data(), b.BfrSize, b.GapPtr, b.PstGapPtr},
                                         full);
        ASSERT_EQ(b.Color, full) << "edit-by-edit colouring equals a whole-text colouring";
        const int caret = box->fields().CaretPtr;
        // A caret at PstGapPtr would name the same text place as GapPtr; only the GapPtr form is
        // allowed.
        ASSERT_FALSE(caret > b.GapPtr && caret <= b.PstGapPtr) << "caret inside the gap";
        ASSERT_EQ(text(), model.text);
        ASSERT_EQ(caretIndex(), model.caret);
        const int selected = box->pGetSelectedCharCnt();
        if (model.selection) {
            ASSERT_EQ(selected, model.selection->second - model.selection->first);
            ASSERT_EQ(textIndex(box->fields().SlctStartPtr), model.selection->first);
        } else {
            ASSERT_EQ(selected, 0);
        }
    }

    // The model keeps at most 50 earlier states and drops the oldest.
    void snapshot()
    {
        undo.push_back(model);
        if (undo.size() > 50)
            undo.pop_front();
    }

    // Gives the length of the line holding index at, without its CR. For "ab\rcd" at 4: rfind from
    // 3 finds the CR at 2, start is 3, there is no later CR so end is 5, and the length is 2. At 0
    // the search result is ignored and start is 0.
    int lineLength(int at) const
    {
        const std::string& t = model.text;
        std::size_t start = t.rfind('\r', at == 0 ? std::string::npos : std::size_t(at - 1));
        start = (at == 0 || start == std::string::npos) ? 0 : start + 1;
        const std::size_t end = std::min(t.find('\r', std::size_t(at)), t.size());
        return int(end - start);
    }

    // Keeps what the box keeps of inserted text: tabs become four spaces, CRs and printable ASCII
    // stay, and everything else, line feeds included, is dropped.
    void modelInsert(const std::string& raw)
    {
        std::string cleaned;
        for (char c : raw) {
            if (c == '\t')
                cleaned += "    ";
            else if (c == '\r' || (c >= 32 && c <= 126))
                cleaned.push_back(c);
        }
        const bool atBufferEnd = box->fields().CaretPtr == box->buffer().BfrSize;
        // A line break (CRs, perhaps with blanks after them) splits a full line all the same.
        const bool lineBreak = !cleaned.empty() && cleaned.front() == '\r' &&
                               cleaned.find_first_not_of("\r ") == std::string::npos;
        // The whole insert is refused when the caret's line already has 80 characters, unless it
        // is a line break or the box's caret pointer equals BfrSize.
        if (cleaned.empty() || (!atBufferEnd && !lineBreak && lineLength(model.caret) >= 80))
            return;
        model.text.insert(std::size_t(model.caret), cleaned);
        model.caret += int(cleaned.size());
    }

    // Takes a snapshot, removes the selected span and leaves the caret at the span's start.
    void modelDeleteSelection()
    {
        snapshot();
        model.text.erase(std::size_t(model.selection->first),
                         std::size_t(model.selection->second - model.selection->first));
        model.caret = model.selection->first;
        model.selection.reset();
    }

    // The model's place of a cell: a column past the line's end gives its end, a line past the
    // text gives the text's end.
    int modelPointer(int column, int line) const
    {
        int start = 0;
        for (int l = 0; l < line; ++l) {
            const std::size_t cr = model.text.find('\r', std::size_t(start));
            if (cr == std::string::npos)
                return int(model.text.size());
            start = int(cr) + 1;
        }
        return start + std::min(column, lineLength(start));
    }

    std::string randomText()
    {
        // Mixes characters the model keeps with ones modelInsert drops or expands, with lengths
        // from 0 to 16, so empty inserts occur too.
        static const std::string alphabet = "abcdefXYZ09 :#()\r\t\n\x01\xC3~";
        std::string s(std::size_t(pick(0, 16)), ' ');
        for (char& c : s)
            c = alphabet[std::size_t(pick(0, int(alphabet.size()) - 1))];
        return s;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void step()
    {
        // There are eleven outcomes: inserting text takes three, undo two, arrows two, and typing,
        // backspace, click and drag one each.
        switch (pick(0, 10)) {
        case 0:
        case 7:
        case 8: {
            const std::string raw = randomText();
            // An empty insert changes neither the model nor, as the check shows, the box.
            if (!raw.empty()) {
                // Inserting text drops the selection but leaves the selected text in place.
                model.selection.reset();
                snapshot();
                modelInsert(raw);
            }
            box->pInsertText(raw);
            checkInvariants("insert text");
            break;
        }
        case 1: {
            // Each of these characters has a key in keyOf, and CR is Enter.
            const char c = "abz1 :(\r"[pick(0, 7)];
            if (model.selection)
                modelDeleteSelection();
            snapshot();
            modelInsert(std::string(1, c));
            type(std::string(1, c));
            checkInvariants("type");
            break;
        }
        case 2: {
            const bool wordWise = pick(0, 2) == 0;
            if (model.selection) {
                modelDeleteSelection();
            } else {
                int n = 1;
                if (wordWise) {
                    n = 0;
                    bool word = false;
                    // Ctrl+Backspace counts back to a CR, or to a space that follows a word, for
                    // at most 100 characters. For "ab  " with the caret at 4, both spaces and "ab"
                    // go and n is 4; right after a CR, n is 0 and nothing is deleted.
                    for (int i = model.caret - 1; i >= 0 && n < 100; --i) {
                        const char c = model.text[std::size_t(i)];
                        if (c == '\r' || (c == ' ' && word))
                            break;
                        word = word || c != ' ';
                        ++n;
                    }
                }
                if (n > 0) {
                    snapshot();
                    const int gone = std::min(n, model.caret);
                    model.text.erase(std::size_t(model.caret - gone), std::size_t(gone));
                    model.caret -= gone;
                }
            }
            // Key 8 is Backspace, and kCtrlBit makes it word-wise.
            key(8, wordWise ? clsEditorBox::kCtrlBit : 0);
            checkInvariants("backspace");
            break;
        }
        case 3:
        case 4: {
            const bool left = pick(0, 1) == 0;
            model.selection.reset();
            // Any selection is dropped and the caret moves one place from where it was, held at
            // the text's ends; 37 is Left and 39 Right.
            model.caret = std::clamp(model.caret + (left ? -1 : 1), 0, int(model.text.size()));
            key(left ? 37 : 39);
            checkInvariants("arrow");
            break;
        }
        case 5: {
            const int column = pick(0, 30), line = pick(0, 8);
            model.selection.reset();
            model.caret = modelPointer(column, line);
            click(column, line);
            checkInvariants("click");
            break;
        }
        case 6: {
            const int c1 = pick(0, 30), l1 = pick(0, 8), c2 = pick(0, 30), l2 = pick(0, 8);
            const int p1 = modelPointer(c1, l1), p2 = modelPointer(c2, l2);
            // The caret ends where the drag is released, and a drag back onto its own start leaves
            // no selection.
            model.caret = p2;
            model.selection.reset();
            if (p1 != p2)
                model.selection = std::pair{std::min(p1, p2), std::max(p1, p2)};
            drag(c1, l1, c2, l2);
            checkInvariants("drag");
            break;
        }
        default:
            // pUndo is still sent when the model has nothing left to undo, and the box must then
            // stay unchanged.
            if (!undo.empty()) {
                model = undo.back();
                undo.pop_back();
            }
            box->pUndo();
            checkInvariants("undo");
            break;
        }
    }

    Model model;
    std::deque<Model> undo;
    std::mt19937 rng;
};

TEST_F(EditorBufferPropertyTest, RandomEditsKeepTheBufferEqualToTheModel)
{
    std::size_t longest = 0;
    int refusals = 0;
    // Runs thirty seeds of 800 steps each, each on a fresh box and model; a fatal failure stops
    // the walk so that later steps don't pile up errors.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rng.seed(seed);
        makeBox();
        model = {};
        undo.clear();
        for (int i = 0; i < 800 && !HasFatalFailure(); ++i) {
            step();
            longest = std::max(longest, model.text.size());
            // makeBox does not replace sound, so the count read last covers every seed and shows
            // that the line limit refused at least one step.
            refusals = sound.asterisks;
        }
        if (HasFatalFailure())
            return;
    }
    // The walk reached long texts and full lines, not just a few bytes.
    EXPECT_GT(longest, 200u);
    EXPECT_GT(refusals, 0);
}

} // namespace
