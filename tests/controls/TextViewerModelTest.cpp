// Read-only viewer: cleaned and coloured text, the first visible lines, loads that fail or empty.
#include "controls/TextViewerModel.h"
#include "editor/syntax/modEditorSyntaxColor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TextViewerTest : public testing::Test {
protected:
    TextViewerTest() { viewer.setMetrics(7, 14, 700, 3 + 14 * 9); } // ten rows

    std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const TextViewerRun& run : viewer.runs())
            out.push_back(run.text);
        return out;
    }

    QString writeFile(const QByteArray& bytes)
    {
        // Every call writes the same file name, so each write replaces the previous contents.
        const QString path = dir.filePath(QStringLiteral("preview.py"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // syntax is declared before viewer so that it is built before viewer is given a reference to
    // it.
    modEditorSyntaxColor syntax;
    TextViewerModel viewer{syntax};
    QTemporaryDir dir;
};

} // namespace

TEST_F(TextViewerTest, LineEndsOfEitherKindShowTheSameLines)
{
    viewer.load("a = 1\r\nb = 2\r\n");
    const auto crlf = viewer.runs();
    viewer.load("a = 1\nb = 2\n");
    const auto lf = viewer.runs();
    ASSERT_EQ(crlf.size(), lf.size());
    for (size_t i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(crlf[i].text, lf[i].text);
        EXPECT_EQ(crlf[i].y, lf[i].y);
    }
    // lineEndKind reports on the last load, which used LF line ends.
    EXPECT_EQ(viewer.lineEndKind(), 1);
}

TEST_F(TextViewerTest, KeywordsAreColouredAndRunsArePlaced)
{
    viewer.load("def f():\n    return 1\n");
    const auto runs = viewer.runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, "def");
    // Text starts 4 pixels in and 2 down; the second line is one line lower, at 2 + 14 = 16.
    EXPECT_EQ(runs[0].color, Color::fromRgb(197, 134, 192));
    EXPECT_EQ(runs[0].x, 4);
    EXPECT_EQ(runs[0].y, 2);
    const auto second = std::find_if(runs.begin(), runs.end(),
                                     [](const TextViewerRun& r) { return r.y == 16; });
    ASSERT_NE(second, runs.end());
    EXPECT_EQ(second->x, 4) << "the line starts at the margin";
}

TEST_F(TextViewerTest, TabsAndHighBytesAreLeftOut)
{
    // The tab and the 0xE9 byte are left out, and only "x = 1" is shown.
    viewer.load("\tx = 1\xE9\n");
    std::string shown;
    for (const auto& text : texts())
        shown += text;
    EXPECT_EQ(shown, "x = 1");
}

TEST_F(TextViewerTest, OnlyTheVisibleRowsAreDrawn)
{
    std::string many;
    for (int i = 0; i < 50; ++i)
        many += "x\n";
    viewer.load(many);
    EXPECT_EQ(viewer.visibleRows(), 10);
    int maxY = 0;
    for (const auto& run : viewer.runs())
        maxY = std::max(maxY, run.y);
    // Of 50 lines only ten rows are drawn, the last at 2 + 9 * 14 = 128; the margin is 4 + 80 * 7
    // = 564.
    EXPECT_EQ(maxY, 2 + 9 * 14);
    EXPECT_EQ(viewer.marginX(), 4 + 80 * 7);
}

TEST_F(TextViewerTest, EmptyOrMissingFileKeepsTheTextAndAllDroppedEmptiesIt)
{
    viewer.load("keep = 1\n");
    // An empty or missing file gives -1 and leaves the shown text as it was; a file whose bytes
    // are all dropped gives 0 and empties the view.
    EXPECT_EQ(viewer.pFileOpen(writeFile(QByteArray())), -1);
    EXPECT_EQ(viewer.pFileOpen(dir.filePath(QStringLiteral("missing.py"))), -1);
    EXPECT_FALSE(texts().empty());
    EXPECT_EQ(viewer.pFileOpen(writeFile(QByteArray("\x01\x02\xff", 3))), 0);
    EXPECT_TRUE(texts().empty());
    // An empty sample gives no value, and "x=1" reports its 3 characters.
    EXPECT_FALSE(viewer.pFileOpenSample(QString()).has_value());
    EXPECT_EQ(viewer.pFileOpenSample(QStringLiteral("x=1")), 3);
}

TEST_F(TextViewerTest, LargeFileIsPreviewedFromItsStartOnly)
{
    QByteArray big;
    while (big.size() < 3 * TextViewerModel::PreviewLimit)
        big += "value = 12345\n";
    // The file is three times the preview limit, yet at most the limit is read, and the first run
    // comes from the file's start.
    EXPECT_LE(viewer.pFileOpen(writeFile(big)), TextViewerModel::PreviewLimit);
    EXPECT_EQ(texts().front(), "value");
}

TEST_F(TextViewerTest, ColourTableByCode)
{
    EXPECT_EQ(TextViewerModel::colorOfCode(0), Color::fromRgb(255, 255, 255));
    EXPECT_EQ(TextViewerModel::colorOfCode(4), Color::fromRgb(96, 139, 77));
    EXPECT_EQ(TextViewerModel::colorOfCode(9), Color(0));
}
