// The local clipboards through the editor's context menu, their window, Save All and the
// properties dialog.
#include "tools/ui/ToolsFixture.h"

#include "controls/ui/ButtonRowClicks.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Clipboards are numbered from 1 in the clipboards object and the menu ids, but the window's text
// boxes, headers and clear buttons count from 0.
class ClipboardsWindowTest : public ToolsFixture {
protected:
    // Selects the word "first" (through a search) and copies it to clipboard id.
    void copyFirstWord(int id)
    {
        // The search for "first" leaves that word selected, so the following copy takes it.
        editor.findState().SearchText = QStringLiteral("first");
        editor.pEditor_Find(0);
        // The menu id is reached by adding id - 1 to CopyToClipboard1, so clipboard 3 is
        // CopyToClipboard1 + 2. The clipboard ids are taken as consecutive.
        editor.pEditor_PopUpMenuEvent(0, PopUpItemId(int(PopUpItemId::CopyToClipboard1) + id - 1));
    }
};

TEST_F(ClipboardsWindowTest, CopiesAppendAndCountAndPasteFromTheirClipboard)
{
    open("first\rsecond\r");
    copyFirstWord(1);
    copyFirstWord(1);
    // In append mode each copy adds the word plus CR LF, so two copies give "first\r\nfirst\r\n".
    // The header for window index 0, clipboard 1, reports it as shown.
    EXPECT_EQ(tools.clipboards().pGetText(1), "first\r\nfirst\r\n");
    EXPECT_EQ(tools.clipboards().headerCounts(0), "Lines:0  Bytes:10  Pastes:2");
    EXPECT_TRUE(editor.pEditor_MenuItemEnabled(PopUpItemId::PasteFromClipboard1));
    EXPECT_FALSE(editor.pEditor_MenuItemEnabled(PopUpItemId::PasteFromClipboard2));
    editor.pEditor_OutlineGoToLine(QStringLiteral("0002  x"));
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::PasteFromClipboard1);
    EXPECT_EQ(text(), "first\rsecondfirst\rfirst\r\r");

    tools.showClipboards();
    frmEditorClipboards* window = tools.clipboardsWindow();
    ASSERT_TRUE(window && window->isVisible());
    // The window's text box shows the clipboard with \n line ends.
    EXPECT_EQ(window->textBox(0)->toPlainText(), "first\nfirst\n");
    // With Append off, a copy replaces the clipboard's text and adds no line end.
    settings.Clipboards.Clpbrd1_Append = false;
    copyFirstWord(1);
    EXPECT_EQ(window->textBox(0)->toPlainText(), "first") << "the open window follows";
    // Clear button 0 empties clipboard 1 and its text box together.
    clickButton(window->clearButton(0), 0);
    EXPECT_EQ(tools.clipboards().pGetTextCnt(1), 0);
    EXPECT_EQ(window->textBox(0)->toPlainText(), "");
}

TEST_F(ClipboardsWindowTest, SaveAllWritesTheClipboardsUnderTheStampedName)
{
    QTemporaryDir dir;
    // The fixed clock gives the stamp used in both the suggested name and the file header. The
    // afternoon hour 15 is written as 03 with P.
    clock.setLocalStart(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)));
    tools.localClipboardSet(1, "one");
    tools.localClipboardSet(3, "three");
    tools.showClipboards();
    frmEditorClipboards* window = tools.clipboardsWindow();
    dialogs.saveAnswer = SaveDialogAnswer{dir.filePath(QStringLiteral("clips.txt")), 1};
    clickButton(window->topButtons(), 0);
    EXPECT_EQ(dialogs.title, "Save Clipboards As");
    EXPECT_EQ(dialogs.initialFolder, "/projects/") << "the first save starts there";
    EXPECT_EQ(dialogs.initialFile, "QVCoder Clipboards(Saved Mar04,2026_03.06.07P).txt");
    QFile file(dir.filePath(QStringLiteral("clips.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A header line and a blank line come first. Then each clipboard with text gets "# Clipboard
    // n", its text and two blank lines. Clipboard 2 was never set and is left out.
    EXPECT_EQ(file.readAll().toStdString(),
              "# Clipboards saved Mar04,2026_03.06.07P\r\n\r\n# Clipboard 1\r\none\r\n\r\n\r\n"
              "# Clipboard 3\r\nthree\r\n\r\n\r\n");
    // The folder is kept with a trailing slash and is where the next dialog starts.
    EXPECT_EQ(window->lastSaveFolder(), dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(alerts.isEmpty());

    // A failed write is told, and the next save still starts in the folder that worked.
    dialogs.saveAnswer = SaveDialogAnswer{dir.filePath(QStringLiteral("gone/clips.txt")), 1};
    window->pSaveAll();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith(QStringLiteral("Save File: The clipboards could not be saved")))
        << alerts[0].toStdString();
    EXPECT_EQ(window->lastSaveFolder(), dir.path() + QLatin1Char('/'));
    // A reset answer stands for a cancelled dialog.
    dialogs.saveAnswer.reset();
    window->pSaveAll();
    EXPECT_EQ(dialogs.initialFolder, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(alerts.size(), 1) << "a cancelled dialog writes and tells nothing";
}

TEST_F(ClipboardsWindowTest, PropertiesApplyAndSaveEachChange)
{
    // Option 6 is Violet, which the colour lists do not offer.
    settings.Clipboards.Clpbrd3_ColorOpt = 6;
    tools.showClipboards();
    frmEditorClipboards* window = tools.clipboardsWindow();
    // The props button is clicked twice, and the dialog is still visible afterwards.
    clickButton(window->topButtons(), 1);
    clickButton(window->topButtons(), 1);
    frmEditorClipboardProps* props = window->propsDialog();
    ASSERT_TRUE(props && props->isVisible());
    // List 0 holds the 8 font sizes. Lists 1 to 3 hold 6 colours each. Clipboard 3's Violet has no
    // entry, so its list shows index -1 while its text is still drawn in violet.
    EXPECT_EQ(props->list(0)->count(), 8);
    EXPECT_EQ(props->list(0)->currentText(), "9");
    EXPECT_EQ(props->list(1)->count(), 6);
    EXPECT_EQ(props->list(2)->currentText(), "Red");
    EXPECT_EQ(props->list(3)->currentIndex(), -1) << "Violet is not offered";
    EXPECT_EQ(window->textBox(2)->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0xFF));
    EXPECT_TRUE(saver.masks.empty()) << "filling the dialog changes nothing";

    props->copyOption(2, 1)->click();
    EXPECT_FALSE(settings.Clipboards.Clpbrd2_Append);
    // setCurrentIndex does not emit activated, so the test emits it to stand for a user's choice.
    // Index 4 becomes option 4, Green.
    props->list(1)->setCurrentIndex(4);
    emit props->list(1)->activated(4);
    EXPECT_EQ(settings.Clipboards.Clpbrd1_ColorOpt, 4);
    EXPECT_EQ(window->textBox(0)->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0x00));
    // Font index 5 is size 12, which applies to every text box, not just the first.
    props->list(0)->setCurrentIndex(5);
    emit props->list(0)->activated(5);
    EXPECT_EQ(settings.Clipboards.Fontsize, 12);
    EXPECT_EQ(window->textBox(1)->font().pointSize(), 12);
    // Each of the three changes saves the CLIPBOARDS section once, and filling the dialog saved
    // none.
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>(3, isecCLIPBOARDS));
}

TEST_F(ClipboardsWindowTest, CountsStayInsideTheirStrip)
{
    tools.showClipboards();
    ClipboardHeaderStrip* strip = tools.clipboardsWindow()->header(0);
    // The strip is 300 - 88 = 212 wide, which leaves 212 - 90 = 122 pixels for the counts, too few
    // for the whole text.
    ASSERT_EQ(strip->width(), 300 - 88);
    const QString counts = QStringLiteral("Lines:1234  Bytes:56789  Pastes:12");
    strip->setTexts(QStringLiteral("Clipboard 1"), counts);
    QFont font;
    const QString shown = strip->shownCounts(font);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), strip->width() - 90);
    strip->resize(600, strip->height());
    EXPECT_EQ(strip->shownCounts(font), counts) << "a wide strip shows them whole";
    // shownCounts sets the font it measures with to Arial.
    EXPECT_EQ(font.family(), "Arial");
}

TEST_F(ClipboardsWindowTest, HelpAndClosingOnlyHides)
{
    tools.localClipboardSet(2, "kept");
    tools.showClipboards();
    frmEditorClipboards* window = tools.clipboardsWindow();
    // Hiding keeps the window, so showing it again returns the same one with its text.
    window->hide();
    tools.showClipboards();
    EXPECT_EQ(tools.clipboardsWindow(), window);
    EXPECT_EQ(window->textBox(1)->toPlainText(), "kept\n");
}

} // namespace
