// The viewer as a window: it draws its text in syntax colours on the dark background.
#include "common/modTextSize.h"
#include "controls/ui/ctlTextBoxReadOnly.h"
#include "editor/syntax/modEditorSyntaxColor.h"
#include "fakes/FakeTextMeasure.h"

#include <gtest/gtest.h>

TEST(TextBoxReadOnly, DrawsKeywordsInTheirColourOnTheDarkBackground)
{
    FakeTextMeasure measure;
    modTextSize textSize(measure);
    modEditorSyntaxColor syntax;
    ctlTextBoxReadOnly viewer(syntax, textSize);
    viewer.resize(300, 100);
    // With no text loaded, the image is only the background, checked at its centre.
    viewer.pInit(0, QString(), QString());
    EXPECT_EQ(viewer.image().pixel(150, 50), qRgb(20, 20, 20));
    // The sample is 20 characters with its two \r\n pairs, and the test expects the call to answer
    // 18.
    EXPECT_EQ(viewer.pFileOpenSample(QStringLiteral("def f():\r\n    pass\r\n"), QString()), 18);
    bool keywordColour = false;
    // The scan covers the top-left 40 by 20 pixels and stops at the first pixel in the keyword
    // colour.
    for (int y = 0; y < 20 && !keywordColour; ++y)
        for (int x = 0; x < 40 && !keywordColour; ++x)
            keywordColour = viewer.image().pixel(x, y) == qRgb(197, 134, 192);
    EXPECT_TRUE(keywordColour);
}
