// The Editor Diagnostics dumps: the buffer dump's layout, which edits and drawings send which
// dump, and the window's numbering, pause and bounded log.
#include "editor/EditorDiagLog.h"
#include "editor/buffer/BfrDump.h"
#include "EditorBoxFixture.h"
#include "ModEditorFixture.h"
#include "fakes/RecordingSurface.h"

#include <QStringList>

namespace {

// Splits only at CR LF pairs, so a lone CR or LF stays inside its line, and text after the last CR
// LF is dropped. For example, "\r\nA\r\nB" gives "" and "A": the dump's leading CR LF makes an
// empty first line, and "B" is lost.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A drawing whose background and text calls do nothing. pDrawText can then run for the dump it
// sends without painting anything.
struct SilentDrawing final : EditorDrawing {
    void drawBackground(const clsEditorBox&) override {}
    void drawText(const clsEditorBox&) override {}
};

class EditorDiagTest : public EditorBoxFixture {};

} // namespace

TEST_F(EditorDiagTest, OneLetterInANewDocumentDumpsTheLetterAndTheGap)
{
    type("a");
    const EditorBoxFields& f = box->fields();
    const std::vector<std::string> lines =
        linesOf(BfrDumpText(box->buffer(), {f.CaretPtr, f.LineLen, 0, 0, 0}));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    // Counts print as two digits: a 20-byte buffer holding one character reads "BfrSize:20
    // CharCnt:01".
    EXPECT_NE(lines[1].find("BfrSize:20  CharCnt:01"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("CaretPtr:01  GapPtr:01  PstGapPtr:20"), std::string::npos)
        << lines[2];
    EXPECT_EQ(lines[4], "00000000001111111111");
    EXPECT_EQ(lines[5], "01234567890123456789");
    EXPECT_EQ(lines[6], "a" + std::string(19, '_'));
    // One block: the marks reach one column past the buffer.
    EXPECT_EQ(lines[7], " ^" + std::string(19, ' '));
}

// The text is 1400 characters, and the second argument to assign gives a 1500-byte buffer. Each
// block takes four lines and covers 100 positions, so ten blocks stop at position 999.
TEST_F(EditorDiagTest, ALongBufferShowsTenBlocksOfItsFirstThousandPositions)
{
    GapBuffer buffer;
    buffer.assign(std::string(1400, 'x'), 1500);
    const std::vector<std::string> lines = linesOf(BfrDumpText(buffer, {}));
    // Four header lines, then tens, units, bytes and marks for each of the ten blocks.
    ASSERT_EQ(lines.size(), 4u + 10 * 4);
    // Index 41 is 4 + 9 * 4 + 1, the second line of the tenth block. Its units restart at 0, as in
    // every block.
    EXPECT_EQ(lines[4 + 36 + 1].substr(0, 10), "0123456789"); // the tenth block's units line
    for (int block = 0; block < 10; ++block)
        EXPECT_EQ(lines[std::size_t(4 + block * 4 + 2)].size(), 100u);
}

TEST_F(EditorDiagTest, SelectionAndCrMarks)
{
    load("ab\rcd");
    GapBuffer buffer = box->buffer();
    // With the marks {0, 0, 0, 2, 2}, the CR at position 2 prints as '|' in the byte line. The
    // marks line starts "^- ".
    const std::string dump = BfrDumpText(buffer, {0, 0, 0, 2, 2});
    const std::vector<std::string> lines = linesOf(dump);
    EXPECT_EQ(lines[6].substr(0, 5), "ab|cd");
    EXPECT_EQ(lines[7].substr(0, 3), "^- ");
}

TEST_F(EditorDiagTest, EachModeSendsItsDumps)
{
    struct Case {
        int mode;
        std::size_t insertDumps;
        const char* drawStart;
        bool drawHasColours;
    };
    const Case cases[] = {
        {0, 1, "DrawText() \r\n UBound+1=", false},
        {1, 0, "DrawText() SyntaxColorDiag()", true},
        {2, 1, "DrawText() \r\n UBound+1=", true},
    };
    // Each mode gets a fresh box. Its dumps are cleared before the mode is set, so the counts
    // below hold only this case's dumps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        makeBox();
        notices.dumps.clear();
        notices.diagMode = c.mode;
        type("x");
        // Mode 1 sends no dump for the insert; modes 0 and 2 send one, headed by the insert call
        // and its byte shift.
        ASSERT_EQ(notices.dumps.size(), c.insertDumps);
        if (c.insertDumps) {
            EXPECT_EQ(notices.dumps[0].rfind("BfrTextInsert() ByteShift=0 ", 0), 0u);
        }
        SilentDrawing drawing;
        box->pDrawText(drawing);
        // Each mode sends exactly one dump for the first drawing. Modes 0 and 2 start with the
        // buffer's layout, mode 1 with the colour diagnosis.
        ASSERT_EQ(notices.dumps.size(), c.insertDumps + 1);
        const std::string& draw = notices.dumps.back();
        EXPECT_EQ(draw.rfind(c.drawStart, 0), 0u) << draw;
        EXPECT_EQ(draw.find("SyntaxColorDiag()") != std::string::npos, c.drawHasColours);
        // Nothing changed since: the next drawing sends nothing.
        box->pDrawText(drawing);
        EXPECT_EQ(notices.dumps.size(), c.insertDumps + 1);
    }
}

TEST_F(EditorDiagTest, NothingIsSentWhileTheWindowIsNotShown)
{
    // notices.diagMode keeps the fixture's default here. Neither the edits nor the drawing send a
    // dump.
    type("abc");
    key(8); // Backspace
    SilentDrawing drawing;
    box->pDrawText(drawing);
    EXPECT_TRUE(notices.dumps.empty());
}

TEST_F(EditorDiagTest, ADeleteDumpsBeforeAndAfter)
{
    type("abc");
    notices.diagMode = 0;
    // In mode 0 a Backspace sends two dumps: the delete's header, then the buffer as left with two
    // characters.
    key(8);
    ASSERT_EQ(notices.dumps.size(), 2u);
    EXPECT_EQ(notices.dumps[0].rfind("BfrTextDelete() ByteShift=", 0), 0u);
    EXPECT_NE(notices.dumps[1].find("CharCnt:02"), std::string::npos);
}

TEST(EditorDiagLog, DumpsAreNumberedOneToNinetyNine)
{
    EditorDiagLog log;
    // With logging off, the text holds only the newest dump. The 99th dump reads "99"; the 100th
    // wraps to "01".
    for (int i = 0; i < 99; ++i)
        log.pUpdate(QStringLiteral("d"));
    EXPECT_EQ(log.text(), QStringLiteral("99 d"));
    log.pUpdate(QStringLiteral("d"));
    EXPECT_EQ(log.text(), QStringLiteral("01 d"));
}

TEST(EditorDiagLog, PauseKeepsTextAndCounter)
{
    EditorDiagLog log;
    log.pUpdate(QStringLiteral("one"));
    log.togglePause();
    // A paused update returns false and changes neither the text nor the counter, so "three" is
    // numbered 02.
    EXPECT_FALSE(log.pUpdate(QStringLiteral("two")));
    EXPECT_EQ(log.text(), QStringLiteral("01 one"));
    log.togglePause();
    log.pUpdate(QStringLiteral("three"));
    EXPECT_EQ(log.text(), QStringLiteral("02 three"));
}

TEST(EditorDiagLog, LoggingAppendsAndClearEmpties)
{
    EditorDiagLog log;
    log.toggleLogging();
    log.pUpdate(QStringLiteral("one"));
    log.pUpdate(QStringLiteral("two"));
    // With logging on, each dump is appended after a CR LF, so the text starts with one.
    EXPECT_EQ(log.text(), QStringLiteral("\r\n01 one\r\n02 two"));
    log.clear();
    EXPECT_TRUE(log.text().isEmpty());
}

TEST(EditorDiagLog, TheLogIsBoundedAndKeepsTheNewestDumps)
{
    EditorDiagLog log;
    log.toggleLogging();
    const QString dump(5000, QLatin1Char('x'));
    // About 5 million characters are sent in all. The 6000-character floor means trimming removes
    // no more than about one dump plus its number and CR LF, and the newest dump is kept at the
    // end.
    for (int i = 0; i < 1000; ++i)
        log.pUpdate(dump + QString::number(i));
    EXPECT_LE(log.logChars(), EditorDiagLog::kLogCharsMax);
    EXPECT_GT(log.logChars(), EditorDiagLog::kLogCharsMax - 6000);
    EXPECT_TRUE(log.text().endsWith(QStringLiteral("x999")));
    EXPECT_EQ(log.text().size(), log.logChars());
}

TEST(EditorDiagLog, ShowOutputReplacesADumpOnceThenAppends)
{
    EditorDiagLog log;
    log.pUpdate(QStringLiteral("dump"));
    // The first output replaces the shown dump, with no number; the next is appended to it.
    log.pShowOutput(QStringLiteral("a"));
    log.pShowOutput(QStringLiteral("b"));
    EXPECT_EQ(log.text(), QStringLiteral("ab"));
}

namespace {

// Stands in for the diagnostics window. `shown` decides whether the module sees it as visible, and
// `dumps` records every text sent to it.
struct RecordingDiagSink final : EditorDiagSink {
    bool shown = true;
    std::vector<std::string> dumps;
    bool diagShown() const override { return shown; }
    void pUpdate(const std::string& text) override { dumps.push_back(text); }
};

class ModEditorDiagTest : public ModEditorFixture {};

} // namespace

TEST_F(ModEditorDiagTest, TheModuleSendsItsDocumentsDumpsToTheShownWindowInItsMode)
{
    RecordingDiagSink sink;
    type("a");
    EXPECT_EQ(editor.pEditor_DiagMode(), -1); // no window yet
    editor.pEditor_SetDiagSink(&sink);
    // A hidden sink receives nothing, even though it is attached.
    sink.shown = false;
    type("b");
    EXPECT_TRUE(sink.dumps.empty());
    sink.shown = true;
    // In mode 1 typing sends no dump, as in EachModeSendsItsDumps. Every dump recorded must
    // therefore come from the painting.
    editor.pEditor_SetDiagMode(1);
    type("c");
    // The drawing's dump goes out when the window paints the view.
    RecordingSurface surface;
    editor.pEditor_Paint(surface, QRect(0, 0, 800, 600));
    ASSERT_FALSE(sink.dumps.empty());
    for (const std::string& dump : sink.dumps)
        EXPECT_EQ(dump.rfind("DrawText() SyntaxColorDiag()", 0), 0u) << dump;
    // The sink is a local that the editor holds by address, so it is detached before it goes out
    // of scope.
    editor.pEditor_SetDiagSink(nullptr);
}
