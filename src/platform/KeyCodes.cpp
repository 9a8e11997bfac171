// One table from Qt keys to virtual-key codes; letters, digits and function keys by range.
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

#include <algorithm>
#include <array>

namespace {

struct KeyCodePair {
    int qtKey;
    VirtualKey keyCode;
};

using V = VirtualKey;

// Keys outside the letter, digit and function-key ranges. The shifted symbols of the US layout
// stand for the key they are on, because the editor applies Shift itself.
constexpr std::array<KeyCodePair, 61> kKeyTable = {{
    {Qt::Key_Backspace, V::Back},       {Qt::Key_Tab, V::Tab},
    {Qt::Key_Backtab, V::Tab},          {Qt::Key_Clear, V::Clear},
    {Qt::Key_Return, V::Return},        {Qt::Key_Enter, V::Return},
    {Qt::Key_Shift, V::Shift},          {Qt::Key_Control, V::Control},
    {Qt::Key_Alt, V::Alt},              {Qt::Key_AltGr, V::Alt},
    {Qt::Key_Pause, V::Pause},          {Qt::Key_CapsLock, V::CapsLock},
    {Qt::Key_Escape, V::Escape},        {Qt::Key_Space, V::Space},
    {Qt::Key_PageUp, V::PageUp},        {Qt::Key_PageDown, V::PageDown},
    {Qt::Key_End, V::End},              {Qt::Key_Home, V::Home},
    {Qt::Key_Left, V::Left},            {Qt::Key_Up, V::Up},
    {Qt::Key_Right, V::Right},          {Qt::Key_Down, V::Down},
    {Qt::Key_Print, V::Print},          {Qt::Key_Insert, V::Insert},
    {Qt::Key_Delete, V::Delete},        {Qt::Key_ParenRight, V::D0},
    {Qt::Key_Exclam, V::D1},            {Qt::Key_At, V::D2},
    {Qt::Key_NumberSign, V::D3},        {Qt::Key_Dollar, V::D4},
    {Qt::Key_Percent, V::D5},           {Qt::Key_AsciiCircum, V::D6},
    {Qt::Key_Ampersand, V::D7},         {Qt::Key_Asterisk, V::D8},
    {Qt::Key_ParenLeft, V::D9},         {Qt::Key_Meta, V::Meta},
    {Qt::Key_Menu, V::Menu},            {Qt::Key_NumLock, V::NumLock},
    {Qt::Key_ScrollLock, V::ScrollLock}, {Qt::Key_Semicolon, V::Semicolon},
    {Qt::Key_Colon, V::Semicolon},      {Qt::Key_Equal, V::Equal},
    {Qt::Key_Plus, V::Equal},           {Qt::Key_Comma, V::Comma},
    {Qt::Key_Less, V::Comma},           {Qt::Key_Minus, V::Minus},
    {Qt::Key_Underscore, V::Minus},     {Qt::Key_Period, V::Period},
    {Qt::Key_Greater, V::Period},       {Qt::Key_Slash, V::Slash},
    {Qt::Key_Question, V::Slash},       {Qt::Key_QuoteLeft, V::Grave},
    {Qt::Key_AsciiTilde, V::Grave},     {Qt::Key_BracketLeft, V::BracketLeft},
    {Qt::Key_BraceLeft, V::BracketLeft}, {Qt::Key_Backslash, V::Backslash},
    {Qt::Key_Bar, V::Backslash},        {Qt::Key_BracketRight, V::BracketRight},
    {Qt::Key_BraceRight, V::BracketRight}, {Qt::Key_Apostrophe, V::Quote},
    {Qt::Key_QuoteDbl, V::Quote},
}};

// The keypad's own codes: its digits and operators differ from the main keys.
constexpr std::array<KeyCodePair, 6> kKeypadTable = {{
    {Qt::Key_Asterisk, V::Multiply}, {Qt::Key_Plus, V::Add},         {Qt::Key_Comma, V::Separator},
    {Qt::Key_Minus, V::Subtract},    {Qt::Key_Period, V::Decimal},   {Qt::Key_Slash, V::Divide},
}};

template <std::size_t N>
VirtualKey lookUp(const std::array<KeyCodePair, N>& table, int qtKey)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [qtKey](const KeyCodePair& pair) { return pair.qtKey == qtKey; });
    return found == table.end() ? V::None : found->keyCode;
}

} // namespace

VirtualKey virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return VirtualKey(qtKey); // the codes are the upper-case letters
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? VirtualKey(int(V::Numpad0) + (qtKey - Qt::Key_0)) : VirtualKey(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VirtualKey(int(V::F1) + (qtKey - Qt::Key_F1));
    if (keypad) {
        if (const VirtualKey code = lookUp(kKeypadTable, qtKey); code != V::None)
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
