// One table from Qt keys to virtual-key codes; letters, digits and function keys by range.
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

#include <algorithm>
#include <array>

namespace {

struct KeyCodePair {
    int qtKey;
    int keyCode;
};

// Keys outside the letter, digit and function-key ranges. The shifted symbols of the US layout
// stand for the key they are on, because the editor applies Shift itself.
constexpr std::array<KeyCodePair, 61> kKeyTable = {{
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},        {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},        {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},        {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},         {Qt::Key_Up, 38},         {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},         {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},       {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},           {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},      {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},     {Qt::Key_ParenLeft, 57},  {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},         {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},   {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},       {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},   {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
}};

// The keypad's own codes: its digits and operators differ from the main keys.
constexpr std::array<KeyCodePair, 6> kKeypadTable = {{
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
}};

template <std::size_t N>
int lookUp(const std::array<KeyCodePair, N>& table, int qtKey)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [qtKey](const KeyCodePair& pair) { return pair.qtKey == qtKey; });
    return found == table.end() ? 0 : found->keyCode;
}

} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the codes are the upper-case letters
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (const int code = lookUp(kKeypadTable, qtKey))
            return code;
    }
    return lookUp(kKeyTable, qtKey);
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        bits |= ShiftBitShift;
    if (modifiers.testFlag(Qt::ControlModifier))
        bits |= ShiftBitCtrl;
    if (modifiers.testFlag(Qt::AltModifier))
        bits |= ShiftBitAlt;
    return bits;
}

bool CapsLockState::update(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (qtKey == Qt::Key_CapsLock) {
        m_on = !m_on;
        return m_on;
    }
    if (text.size() != 1 || !text.at(0).isLetter() || text.at(0).isUpper() == text.at(0).isLower())
        return m_on;
    const bool shifted = modifiers.testFlag(Qt::ShiftModifier);
    m_on = text.at(0).isUpper() != shifted;
    return m_on;
}

KeyInput translateKeyPress(const QKeyEvent& event, CapsLockState& capsLock)
{
    KeyInput input;
    input.keyCode = virtualKeyCode(event.key(), event.modifiers());
    input.capsLock = capsLock.update(event.key(), event.text(), event.modifiers());
    input.shift = shiftBits(event.modifiers());
    return input;
}
