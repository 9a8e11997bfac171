// The same physical keys under the US, French, German and UK layouts, as X11 delivers them to Qt
// (Qt key, modifiers, text, X key code), through the key translation into the editor: each key
// types what its layout prints on it, characters the editor cannot hold type nothing, and the
// Ctrl shortcuts and F5 follow the letters the layout puts on the keys.
#include "ModEditorFixture.h"

#include "fakes/TestKeyboard.h"
#include "platform/KeyCodes.h"

#include <vector>

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// AltGr (ISO level 3) as Qt reports it under X11.
constexpr Qt::KeyboardModifiers kAltGr = Qt::GroupSwitchModifier;

// One key press: the X key code of the physical key, and what Qt makes of it under the layout.
struct Stroke {
    quint32 scanCode;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text; // UTF-8; empty for a dead key
};

struct Layout {
    const char* name;
    std::vector<Stroke> strokes;
    std::string typed;  // what the strokes leave in the document
    quint32 keyMarkedZ; // the X key code of the key that carries the letter Z
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

// X key codes of the physical keys (evdev), named by what a US keyboard prints on them.
enum Scan : quint32 {
    k1 = 10, k2 = 11, k3 = 12, k5 = 14, k9 = 18, k0 = 19, kMinus = 20, kEqual = 21,
    kQ = 24, kW = 25, kY = 29, kBracketLeft = 34, kQuote = 48, kGrave = 49, kBackslash = 51,
    kZ = 52, kM = 58, kComma = 59, kPeriod = 60, kSlash = 61, kIso = 94,
};

const Layout kLayouts[] = {
    {"US",
     {{k1, Qt::Key_1, kNone, "1"}, {k1, Qt::Key_Exclam, kShift, "!"},
      {k2, Qt::Key_At, kShift, "@"}, {k5, Qt::Key_5, kNone, "5"},
      {k5, Qt::Key_Percent, kShift, "%"}, {k9, Qt::Key_ParenLeft, kShift, "("},
      {kMinus, Qt::Key_Minus, kNone, "-"}, {kMinus, Qt::Key_Underscore, kShift, "_"},
      {kQ, Qt::Key_Q, kNone, "q"}, {kY, Qt::Key_Y, kShift, "Y"},
      {kQuote, Qt::Key_QuoteDbl, kShift, "\""}, {kGrave, Qt::Key_AsciiTilde, kShift, "~"},
      {kBackslash, Qt::Key_Bar, kShift, "|"}, {kSlash, Qt::Key_Question, kShift, "?"}},
     "1!@5%(-_qY\"~|?",
     kZ},
    {"French",
     {{k1, Qt::Key_Ampersand, kNone, "&"}, {k1, Qt::Key_1, kShift, "1"},
      {k2, Qt::Key_Eacute, kNone, "é"}, {k2, Qt::Key_2, kShift, "2"},
      {k3, Qt::Key_QuoteDbl, kNone, "\""}, {k5, Qt::Key_ParenLeft, kNone, "("},
      {k5, Qt::Key_5, kShift, "5"}, {k0, Qt::Key_Agrave, kNone, "à"},
      {kMinus, Qt::Key_ParenRight, kNone, ")"}, {kMinus, Qt::Key_degree, kShift, "°"},
      {kQ, Qt::Key_A, kNone, "a"}, {kW, Qt::Key_Z, kNone, "z"}, {kZ, Qt::Key_W, kShift, "W"},
      {kBracketLeft, Qt::Key_Dead_Circumflex, kNone, ""}, {kQuote, Qt::Key_Ugrave, kNone, "ù"},
      {kQuote, Qt::Key_Percent, kShift, "%"}, {kBackslash, Qt::Key_Asterisk, kNone, "*"},
      {kM, Qt::Key_Comma, kNone, ","}, {kComma, Qt::Key_Semicolon, kNone, ";"},
      {kPeriod, Qt::Key_Colon, kNone, ":"}, {kPeriod, Qt::Key_Slash, kShift, "/"},
      {kSlash, Qt::Key_Exclam, kNone, "!"}, {kSlash, Qt::Key_section, kShift, "§"},
      {k5, Qt::Key_BracketLeft, kAltGr, "["}, {k2, Qt::Key_AsciiTilde, kAltGr, "~"},
      {k9, Qt::Key_AsciiCircum, kAltGr, "^"}, {kMinus, Qt::Key_BracketRight, kAltGr, "]"}},
     "&12\"(5)azW%*,;:/![~^]",
     kW},
    {"German",
     {{k2, Qt::Key_QuoteDbl, kShift, "\""}, {k3, Qt::Key_section, kShift, "§"},
      {k0, Qt::Key_Equal, kShift, "="}, {kMinus, Qt::Key_ssharp, kNone, "ß"},
      {kMinus, Qt::Key_Question, kShift, "?"}, {kEqual, Qt::Key_Dead_Acute, kNone, ""},
      {kY, Qt::Key_Z, kNone, "z"}, {kZ, Qt::Key_Y, kShift, "Y"},
      {kBracketLeft, Qt::Key_Udiaeresis, kNone, "ü"}, {kBackslash, Qt::Key_NumberSign, kNone, "#"},
      {kBackslash, Qt::Key_Apostrophe, kShift, "'"}, {kIso, Qt::Key_Less, kNone, "<"},
      {kIso, Qt::Key_Greater, kShift, ">"}, {kComma, Qt::Key_Semicolon, kShift, ";"},
      {kSlash, Qt::Key_Minus, kNone, "-"}, {kSlash, Qt::Key_Underscore, kShift, "_"},
      {kQ, Qt::Key_At, kAltGr, "@"}, {k9, Qt::Key_BracketRight, kAltGr, "]"},
      {kMinus, Qt::Key_Backslash, kAltGr, "\\"}, {k2, Qt::Key_twosuperior, kAltGr, "²"}},
     "\"=?zY#'<>;-_@]\\",
     kY},
    {"UK",
     {{k2, Qt::Key_QuoteDbl, kShift, "\""}, {k3, Qt::Key_sterling, kShift, "£"},
      {k0, Qt::Key_ParenRight, kShift, ")"}, {kQuote, Qt::Key_Apostrophe, kNone, "'"},
      {kQuote, Qt::Key_At, kShift, "@"}, {kGrave, Qt::Key_notsign, kShift, "¬"},
      {kBackslash, Qt::Key_NumberSign, kNone, "#"}, {kBackslash, Qt::Key_AsciiTilde, kShift, "~"},
      {kIso, Qt::Key_Backslash, kNone, "\\"}, {kIso, Qt::Key_Bar, kShift, "|"},
      {kZ, Qt::Key_Z, kNone, "z"}, {k5, Qt::Key_onehalf, kAltGr, "½"}},
     "\")'@#~\\|z",
     kZ},
};

class KeyboardLayoutTest : public ModEditorFixture, public ::testing::WithParamInterface<Layout> {
protected:
    void press(const Stroke& stroke)
    {
        const KeyInput key = translateKeyPress(
            keyboard.press(stroke.qtKey, stroke.modifiers, QString::fromUtf8(stroke.text),
                           stroke.scanCode),
            capsLock);
        editor.pEditor_KeyDown(key.keyCode, key.capsLock, key.shift);
    }
    // Ctrl with a letter: Qt's text is the control character.
    void ctrl(quint32 scanCode, int qtKey, const char* controlCharacter)
    {
        press({scanCode, qtKey, Qt::ControlModifier, controlCharacter});
    }

    CapsLockState capsLock;
    TestKeyboard keyboard;
};

TEST_P(KeyboardLayoutTest, KeysTypeWhatTheLayoutPrintsOnThem)
{
    for (const Stroke& stroke : GetParam().strokes)
        press(stroke);
    EXPECT_EQ(activeText(), GetParam().typed);
}

TEST_P(KeyboardLayoutTest, CtrlZCtrlSAndF5ReachTheirCommands)
{
    const Layout& layout = GetParam();
    press({kSlash, Qt::Key_Period, kNone, "."});
    ASSERT_EQ(activeText(), ".");
    ctrl(layout.keyMarkedZ, Qt::Key_Z, "\x1a");
    EXPECT_EQ(activeText(), "") << "undone";
    // S and F stand on the same keys in all four layouts.
    ctrl(39, Qt::Key_S, "\x13");
    EXPECT_EQ(host.saveDialogs, 1) << "an untitled document is saved through the dialog";
    press({71, Qt::Key_F5, kNone, ""});
    EXPECT_EQ(host.runs, 1);
    EXPECT_EQ(activeText(), "");
}

// Caps Lock comes from the letters' text, and the editor's own Caps Lock rule gives back the
// case the layout gave; digits and symbols are not touched by it.
TEST_P(KeyboardLayoutTest, CapsLockKeepsTheCaseTheLayoutGives)
{
    press({66, Qt::Key_CapsLock, kNone, ""});
    press({54, Qt::Key_C, kNone, "C"}); // C is on the same key in all four layouts
    press({54, Qt::Key_C, kShift, "c"});
    press({65, Qt::Key_Space, kNone, " "});
    EXPECT_EQ(activeText(), "Cc ");
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
