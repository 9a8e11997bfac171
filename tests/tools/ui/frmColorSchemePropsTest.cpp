// The custom colour-scheme editor as a window, with the real colour picker answering it.
#include "tools/colorscheme/ui/frmColorSchemeProps.h"

#include "common/AppSettings.h"
#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ControlTestArt.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "controls/ui/frmColorPicker.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingSectionSaver.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Records every KeepColors value in call order; the close test expects exactly one call, with 0.
struct RecordingHost final : EditorColorSchemesHost {
    std::vector<int> calls;
    void pEditor_SetCustomColorSchemeEditColors(int KeepColors) override
    {
        calls.push_back(KeepColors);
    }
};

class ColorSchemePropsTest : public ::testing::Test {
protected:
    // The colour a box shows is read from its palette's Window role.
    QRgb boxColour(int row) const
    {
        return window.txtColor(row)->palette().color(QPalette::Window).rgb();
    }
    // The label's Window colour marks the current row: 192,255,255 on the row being edited and
    // 224,224,224 on the others, as the keyboard test checks.
    QRgb rowBackground(int row) const
    {
        return window.lblBackground(row)->palette().color(QPalette::Window).rgb();
    }
    // Typing into a code box: the box has the keyboard, its text changes.
    void typeCode(int row, const QString& code)
    {
        // The focus event comes first, so the window counts the row as reached by keyboard before
        // its text changes; selectAll then insert replaces the whole code in one text change.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(window.txtColorCode(row), &focus);
        window.txtColorCode(row)->selectAll();
        window.txtColorCode(row)->insert(code);
    }

    AppSettings settings;
    RecordingSectionSaver saver;
    RecordingHost host;
    // Built from members declared above it; the picker and the window below follow the same order,
    // the window taking the picker it answers to.
    EditorColorSchemes schemes{settings, saver, host};
    art::ArtRegistry art = controlTestArt();
    modWinAPIProcedures windowUtilities;
    FakeClipboard clipboard;
    FakeClock clock;
    frmColorPicker picker{art, windowUtilities, clipboard, clock};
    frmColorSchemeProps window{schemes, picker, art};
};

TEST_F(ColorSchemePropsTest, OpensOnSchemeOneWithItsDefaultsShownAndLive)
{
    EXPECT_EQ(window.size(), QSize(266, 513));
    EXPECT_TRUE(window.optButton(0)->isChecked());
    EXPECT_EQ(window.txtColorSchemeName()->text(), "Custom Color Scheme 1");
    EXPECT_EQ(window.txtColorSchemeStatus()->text(), "Default values");
    EXPECT_EQ(window.txtColorCode(0)->text(), "#141414");
    EXPECT_EQ(boxColour(0), qRgb(0x14, 0x14, 0x14));
    EXPECT_EQ(window.txtColorCode(10)->maxLength(), 7);
    EXPECT_EQ(window.lblSyntaxType(0)->text(), "Background");
    EXPECT_EQ(window.lblSyntaxType(10)->text(), "SelectedBack");
    // The live editor colours already come from scheme one on opening: its Keyword entry is pure
    // yellow.
    EXPECT_EQ(colorAt(schemes.colors(), EditorColorIndex::Keyword), Color::fromRgb(255, 255, 0));

    window.optButton(1)->click();
    EXPECT_EQ(window.txtColorSchemeName()->text(), "Custom Color Scheme 2");
}

TEST_F(ColorSchemePropsTest, ACodeTypedIntoARowReachedByKeyboardLandsOnThatRow)
{
    clickButton(window.ctlButtonGroupSet(), 2); // row 2 picked with the mouse first
    // Closing the picker leaves row 2 as the last row picked with the mouse.
    picker.pClose();
    typeCode(5, "#12");
    EXPECT_EQ(settings.CustomColorSchemes[0].String, "#00FF80") << "incomplete: nothing changes";
    // Typed in lower case, stored as upper case in row 5's entry.
    typeCode(5, "#00ff00");
    EXPECT_EQ(settings.CustomColorSchemes[0].String, "#00FF00");
    EXPECT_EQ(settings.CustomColorSchemes[0].Comment, "#FF8000") << "the row picked last is kept";
    EXPECT_EQ(boxColour(5), qRgb(0, 255, 0));
    // Typing moved the highlight to row 5 and returned row 2 to the plain colour.
    EXPECT_EQ(rowBackground(5), qRgb(192, 255, 255));
    EXPECT_EQ(rowBackground(2), qRgb(224, 224, 224));
    // An edit alone leaves the status as it was; only saving changes it, as the next test shows.
    EXPECT_EQ(window.txtColorSchemeStatus()->text(), "Default values");
}

TEST_F(ColorSchemePropsTest, ThePickersAnswerGoesToTheRowWhoseSetButtonOpenedIt)
{
    clickButton(window.ctlButtonGroupSet(), 4);
    ASSERT_TRUE(picker.mblnColorPickerOpen());
    EXPECT_EQ(picker.model().code(), "#00FF00") << "the picker starts at the row's colour";
    // There is no OK step: the picker's text change reaches the row's box, the settings and the
    // live colours at once.
    picker.codeText()->setText("ff8040"); // typed in the picker
    EXPECT_EQ(window.txtColorCode(4)->text(), "#FF8040");
    EXPECT_EQ(settings.CustomColorSchemes[0].Function, "#FF8040");
    EXPECT_EQ(colorAt(schemes.colors(), EditorColorIndex::Function),
              Color::fromRgb(255, 0x80, 0x40));

    // Clicking a code box closes the picker and makes that row current; clicking a colour box,
    // below, reopens the picker for its own row.
    mouse::click(window.txtColorCode(7), QPoint(5, 5));
    EXPECT_FALSE(picker.mblnColorPickerOpen()) << "a click on a code box closes the picker";
    EXPECT_EQ(window.editor().currentEntry(), 7);

    mouse::click(window.txtColor(9), QPoint(5, 5));
    EXPECT_TRUE(picker.mblnColorPickerOpen()) << "a click on a colour box opens it";
    EXPECT_EQ(window.editor().currentEntry(), 9);
    picker.pClose();
}

TEST_F(ColorSchemePropsTest, SaveCancelAndClose)
{
    window.txtColorSchemeName()->setText("Night");
    typeCode(0, "#102030");
    // Button 0 of the second group saves: the name, the Set flag and one save under the scheme 1
    // section.
    clickButton(window.ctlButtonGroup2(), 0);
    EXPECT_EQ(window.txtColorSchemeStatus()->text(), "Edits saved");
    EXPECT_EQ(settings.CustomColorSchemes[0].Name, "Night");
    EXPECT_TRUE(settings.CustomColorSchemes[0].Set);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>({isecCUSTOM_COLOR_SCHEME_1}));

    // Button 1 cancels: the name and boxes return to the defaults and no second save is made.
    clickButton(window.ctlButtonGroup2(), 1);
    EXPECT_EQ(window.txtColorSchemeName()->text(), "Custom Color Scheme 1");
    EXPECT_EQ(window.txtColorCode(0)->text(), "#141414");
    EXPECT_EQ(window.txtColorSchemeStatus()->text(), "Default values");
    EXPECT_EQ(settings.CustomColorSchemes[0].Background, "#141414")
        << "cancelling wrote nothing back through the boxes";
    EXPECT_EQ(saver.masks.size(), 1u);

    bool unloaded = false;
    QObject::connect(&window, &frmColorSchemeProps::unloadRequest, [&] { unloaded = true; });
    host.calls.clear();
    // The frame's close request both asks for unloading and tells the host, with 0, to take the
    // settings' colours again.
    emit window.ctlFormStyle1()->CloseRequest();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(host.calls, std::vector<int>({0})) << "the settings' scheme is live again";
}

} // namespace
