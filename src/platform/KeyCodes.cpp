// Qt keys to virtual-key codes: keys without a character by one table, printable keys through
// the US tables, function keys and the keypad by range; a typed character from its text.
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct KeyCodePair {
    int qtKey;
    VirtualKey keyCode;
};

using V = VirtualKey;

// Keys without a character of their own. Printable keys are found through the US tables below.
// Linefeed ends a line as Enter does.
constexpr std::array<KeyCodePair, 29> kKeyTable = {{
    {Qt::Key_Backspace, V::Back},       {Qt::Key_Tab, V::Tab},
    {Qt::Key_Backtab, V::Tab},          {Qt::Key_Clear, V::Clear},
    {Qt::Key_Return, V::Return},        {Qt::Key_Enter, V::Return},
    {kQtKeyLinefeed, V::Return},
    {Qt::Key_Shift, V::Shift},          {Qt::Key_Control, V::Control},
    {Qt::Key_Alt, V::Alt},              {Qt::Key_AltGr, V::Alt},
    {Qt::Key_Pause, V::Pause},          {Qt::Key_CapsLock, V::CapsLock},
    {Qt::Key_Escape, V::Escape},        {Qt::Key_PageUp, V::PageUp},
    {Qt::Key_PageDown, V::PageDown},    {Qt::Key_End, V::End},
    {Qt::Key_Home, V::Home},            {Qt::Key_Left, V::Left},
    {Qt::Key_Up, V::Up},                {Qt::Key_Right, V::Right},
    {Qt::Key_Down, V::Down},            {Qt::Key_Print, V::Print},
    {Qt::Key_Insert, V::Insert},        {Qt::Key_Delete, V::Delete},
    {Qt::Key_Meta, V::Meta},            {Qt::Key_Menu, V::Menu},
    {Qt::Key_NumLock, V::NumLock},      {Qt::Key_ScrollLock, V::ScrollLock},
}};

// The US layout: each row of keys with consecutive codes, and what they type without and with
// Shift. Space, Enter and Tab are the editor's own business.
struct UsKeyRow {
    VirtualKey first;
    std::string_view plain;
    std::string_view shifted;
};

constexpr std::array<UsKeyRow, 5> kUsRows = {{
    {V::A, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {V::D0, "0123456789", ")!@#$%^&*("},
    {V::Space, " ", " "},
    {V::Semicolon, ";=,-./`", ":+<_>?~"},
    {V::BracketLeft, "[\\]'", "{|}\""},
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

char usLayoutCharacter(VirtualKey keyCode, bool shifted)
{
    for (const UsKeyRow& row : kUsRows) {
        const int index = int(keyCode) - int(row.first);
        if (index >= 0 && index < int(row.plain.size()))
            return (shifted ? row.shifted : row.plain)[std::size_t(index)];
    }
    return '\0';
}

std::optional<UsKeyStroke> usLayoutKeyStroke(char32_t character)
{
    if (character > 0x7F)
        return std::nullopt;
    const char wanted = char(character);
    for (const UsKeyRow& row : kUsRows) {
        if (const auto at = row.plain.find(wanted); at != std::string_view::npos)
            return UsKeyStroke{VirtualKey(int(row.first) + int(at)), false};
        if (const auto at = row.shifted.find(wanted); at != std::string_view::npos)
            return UsKeyStroke{VirtualKey(int(row.first) + int(at)), true};
    }
    return std::nullopt;
}

VirtualKey virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VirtualKey(int(V::Numpad0) + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VirtualKey(int(V::F1) + (qtKey - Qt::Key_F1));
    if (keypad) {
        if (const VirtualKey code = lookUp(kKeypadTable, qtKey); code != V::None)
            return code;
    }
    // Qt names a printable key by its character, a letter by its upper case.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) {
        const std::optional<UsKeyStroke> stroke = usLayoutKeyStroke(char32_t(qtKey));
        return stroke ? stroke->keyCode : V::None;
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

namespace {

// A key types a character when its text is one printable character and neither Ctrl (whose
// combinations are shortcuts) nor the keypad (whose codes type nothing in the editor) is held.
bool typesCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    return !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::KeypadModifier);
}

// The key code and Shift that type the character; a letter's Shift is chosen against Caps Lock,
// so that the editor's own rule gives back the case the layout gave.
KeyInput characterInput(char32_t character, bool capsLock, int otherBits)
{
    KeyInput input;
    input.capsLock = capsLock;
    input.shift = otherBits;
    const std::optional<UsKeyStroke> stroke = usLayoutKeyStroke(character);
    if (!stroke)
        return input;
    input.keyCode = stroke->keyCode;
    const bool letter = stroke->keyCode >= V::A && stroke->keyCode <= V::Z;
    if (letter ? stroke->shifted != capsLock : stroke->shifted)
        input.shift |= ShiftBitShift;
    return input;
}

} // namespace

KeyInput translateKeyPress(const QKeyEvent& event, CapsLockState& capsLock)
{
    const bool caps = capsLock.update(event.key(), event.text(), event.modifiers());
    const int bits = shiftBits(event.modifiers());
    if (typesCharacter(event))
        return characterInput(event.text().at(0).unicode(), caps, bits & ~ShiftBitShift);
    KeyInput input;
    input.keyCode = virtualKeyCode(event.key(), event.modifiers());
    input.capsLock = caps;
    input.shift = bits;
    return input;
}

KeyInput translateCharacter(char32_t character, bool capsLock)
{
    return characterInput(character, capsLock, 0);
}
