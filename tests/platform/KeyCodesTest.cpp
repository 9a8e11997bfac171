// The key table against the editor's US-layout tables, and Caps Lock from the key events.
#include "platform/KeyCodes.h"

#include "fakes/TestKeyboard.h"
#include <gtest/gtest.h>

#include <string>

namespace {

// The character the editor types for a key code and Shift, from its fixed US-layout tables
// (Caps Lock off); 0 for a code that types nothing.
char expectedUsCharacter(int keyCode, bool shift)
{
    const std::string shiftedDigits = ")!@#$%^&*(";
    const std::string punctuation = ";=,-./`:+<_>?~";
    const std::string brackets = "[\\]'{|}\"";
    if (keyCode >= 65 && keyCode <= 90)
        return char(shift ? keyCode : keyCode + 32);
    if (keyCode >= 48 && keyCode <= 57)
        return shift ? shiftedDigits[keyCode - 48] : char(keyCode);
    if (keyCode == 32)
        return ' ';
    if (keyCode >= 186 && keyCode <= 192)
        return punctuation[keyCode - 186 + (shift ? 7 : 0)];
    if (keyCode >= 219 && keyCode <= 222)
        return brackets[keyCode - 219 + (shift ? 4 : 0)];
    return 0;
}

} // namespace

TEST(KeyCodes, EveryPrintableCharacterComesBackThroughTheEditorsTables)
{
    // Qt names a printable key by its (upper-case) character; Shift is held for the upper row.
    const std::string shiftedSymbols = "~!@#$%^&*()_+{}|:\"<>?";
    for (char ch = ' '; ch <= '~'; ++ch) {
        SCOPED_TRACE(std::string(1, ch));
        const bool shift = (ch >= 'A' && ch <= 'Z') || shiftedSymbols.find(ch) != std::string::npos;
        const int qtKey = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        EXPECT_EQ(expectedUsCharacter(int(virtualKeyCode(qtKey, modifiers)), shift), ch);
    }
}

TEST(KeyCodes, ControlAndNavigationKeys)
{
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int keyCode;
    } cases[] = {
        {Qt::Key_Backspace, {}, 8},         {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, {}, 17},          {Qt::Key_CapsLock, {}, 20},
        {Qt::Key_Escape, {}, 27},           {Qt::Key_PageUp, {}, 33},
        {Qt::Key_Home, Qt::KeypadModifier, 36}, {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},               {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},             {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, {}, 112},              {Qt::Key_F5, Qt::ShiftModifier, 116},
        {Qt::Key_F16, {}, 127},             {Qt::Key_Equal, Qt::ControlModifier, 187},
        {Qt::Key_Minus, Qt::ControlModifier, 189}, {Qt::Key_0, Qt::ControlModifier, 48},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, 83},
        {Qt::Key_unknown, {}, 0},           {Qt::Key_Eacute, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(int(virtualKeyCode(c.qtKey, c.modifiers)), c.keyCode);
    }
}

TEST(KeyCodes, KeypadHasItsOwnCodesThatTypeNothing)
{
    const struct {
        int qtKey;
        int keyCode;
    } cases[] = {{Qt::Key_0, 96},       {Qt::Key_9, 105},     {Qt::Key_Asterisk, 106},
                 {Qt::Key_Plus, 107},   {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
                 {Qt::Key_Slash, 111}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qtKey);
        const int code = int(virtualKeyCode(c.qtKey, Qt::KeypadModifier));
        EXPECT_EQ(code, c.keyCode);
        EXPECT_EQ(expectedUsCharacter(code, false), 0);
    }
}

TEST(KeyCodes, ShiftBits)
{
    EXPECT_EQ(shiftBits(Qt::NoModifier), 0);
    EXPECT_EQ(shiftBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftBits(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(shiftBits(Qt::ShiftModifier | Qt::KeypadModifier | Qt::MetaModifier), 1);
}

TEST(CapsLockState, LetterTextAgainstShiftTellsTheState)
{
    const struct {
        int qtKey;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        bool on;
    } steps[] = {
        {Qt::Key_A, "a", {}, false},
        {Qt::Key_A, "A", {}, true},                   // upper case without Shift
        {Qt::Key_1, "1", {}, true},                   // a digit shows nothing: kept
        {Qt::Key_C, "\x03", Qt::ControlModifier, true}, // Ctrl+C's text is no letter: kept
        {Qt::Key_B, "b", Qt::ShiftModifier, true},    // lower case with Shift
        {Qt::Key_B, "B", Qt::ShiftModifier, false},
        {Qt::Key_CapsLock, "", {}, true},             // the lock key turns the answer over
        {Qt::Key_Z, "z", {}, false},                  // and the next letter corrects it
    };
    CapsLockState capsLock;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(capsLock.update(step.qtKey, QString::fromLatin1(step.text), step.modifiers),
                  step.on);
        EXPECT_EQ(capsLock.isOn(), step.on);
    }
}

TEST(CapsLockState, KeyPressCarriesCodeLockAndShift)
{
    CapsLockState capsLock;
    const TestKeyboard keyboard;
    const KeyInput quote =
        translateKeyPress(keyboard.press(Qt::Key_QuoteDbl, Qt::ShiftModifier, "\""), capsLock);
    EXPECT_EQ(int(quote.keyCode), 222);
    EXPECT_EQ(quote.shift, ShiftBitShift);
    EXPECT_FALSE(quote.capsLock);

    const KeyInput letter =
        translateKeyPress(keyboard.press(Qt::Key_Q, Qt::NoModifier, "Q"), capsLock);
    EXPECT_EQ(int(letter.keyCode), 81);
    EXPECT_TRUE(letter.capsLock);
}

// A key with a character hands over the key code and Shift that type that character in the US
// tables, whatever Qt calls the key; keys without one, Ctrl combinations and the keypad keep
// their codes.
TEST(KeyCodes, KeyPressTakesItsCharacterFromTheText)
{
    const struct {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int keyCode;
        int shift;
    } cases[] = {
        {"French Shift+5 key", Qt::Key_5, Qt::ShiftModifier, "5", 53, 0},
        {"French ( key", Qt::Key_ParenLeft, Qt::NoModifier, "(", 57, ShiftBitShift},
        {"French a key", Qt::Key_A, Qt::NoModifier, "a", 65, 0},
        {"German Shift+0 key", Qt::Key_Equal, Qt::ShiftModifier, "=", 187, 0},
        {"AltGr bracket", Qt::Key_BracketLeft, Qt::GroupSwitchModifier, "[", 219, 0},
        {"Alt stays with the character", Qt::Key_5, Qt::AltModifier, "5", 53, ShiftBitAlt},
        {"a character the editor cannot hold", Qt::Key_Eacute, Qt::NoModifier,
         "\xC3\xA9", 0, 0},
        {"a dead key", Qt::Key_Dead_Circumflex, Qt::NoModifier, "", 0, 0},
        {"Ctrl follows the letter", Qt::Key_Z, Qt::ControlModifier, "\x1A", 90, ShiftBitCtrl},
        {"Ctrl with a symbol", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "+", 187,
         ShiftBitCtrl | ShiftBitShift},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 0},
        {"the Linefeed key ends a line too", 0x0A, Qt::NoModifier, "\n", 13, 0},
        {"Ctrl+J is no line end", Qt::Key_J, Qt::ControlModifier, "\n", 74, ShiftBitCtrl},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 9, ShiftBitShift},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7F", 46, 0},
        {"keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", 103, 0},
    };
    const TestKeyboard keyboard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapsLockState capsLock;
        const KeyInput key = translateKeyPress(
            keyboard.press(c.qtKey, c.modifiers, QString::fromUtf8(c.text)), capsLock);
        EXPECT_EQ(int(key.keyCode), c.keyCode);
        EXPECT_EQ(key.shift, c.shift);
    }
}

// Letters: Shift is set against Caps Lock so that the editor's rule gives the case back; a
// composed character (a dead key's result) travels the same way.
TEST(KeyCodes, LettersAndComposedCharactersKeepTheirCase)
{
    const struct {
        char32_t character;
        bool capsLock;
        int keyCode;
        int shift;
    } cases[] = {
        {U'a', false, 65, 0}, {U'A', false, 65, ShiftBitShift}, {U'A', true, 65, 0},
        {U'a', true, 65, ShiftBitShift}, {U'^', false, 54, ShiftBitShift},
        {U'~', true, 192, ShiftBitShift}, {U'\u00EA', false, 0, 0}, {U'\u20AC', false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.character));
        const KeyInput key = translateCharacter(c.character, c.capsLock);
        EXPECT_EQ(int(key.keyCode), c.keyCode);
        EXPECT_EQ(key.shift, c.shift);
        EXPECT_EQ(key.capsLock, c.capsLock);
    }
}
