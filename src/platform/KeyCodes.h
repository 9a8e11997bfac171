// Qt key events as the key codes the editor's key tables are written for: Windows virtual-key
// codes of the US layout, with the Caps Lock state and the shift-state bits. What a key types
// comes from the student's keyboard layout; the US tables only carry it to the editor.
#pragma once

#include <Qt>

#include <optional>

class QKeyEvent;
class QString;

// Qt names the X Linefeed key by its ASCII code, as it names keys it has no name for. Typing
// tools such as xdotool still send it for a line break.
constexpr int kQtKeyLinefeed = 0x0A;

// The virtual-key codes (Windows values, US layout) that every key table here is written in.
// Letters are the codes of their upper-case characters and the digits of theirs, so
// VirtualKey('A') is VirtualKey::A; the shifted symbols share the code of their key.
enum class VirtualKey : int {
    None = 0, // a key without a code
    Back = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Print = 44,
    Insert = 45,
    Delete = 46,
    D0 = 48, D1, D2, D3, D4, D5, D6, D7, D8, D9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Meta = 91,
    Menu = 93,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Multiply = 106,
    Add = 107,
    Separator = 108,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186, // ; :
    Equal = 187,     // = +
    Comma = 188,     // , <
    Minus = 189,     // - _
    Period = 190,    // . >
    Slash = 191,     // / ?
    Grave = 192,     // ` ~
    BracketLeft = 219,  // [ {
    Backslash = 220,    // \ |
    BracketRight = 221, // ] }
    Quote = 222,        // ' "
};

// The shift-state bits that travel with a key code.
enum ShiftBits : int {
    ShiftBitShift = 1,
    ShiftBitCtrl = 2,
    ShiftBitAlt = 4,
};

// One key as the main window hands it to the editor.
struct KeyInput {
    VirtualKey keyCode = VirtualKey::None;
    bool capsLock = false; // Caps Lock as last inferred
    int shift = 0;         // ShiftBits
};

// The editor's US-layout tables, read both ways: the character that a key code types with or
// without Shift ('\0' for a code that types none; letters in the case Shift gives them, Caps
// Lock aside), and the key code and Shift state that type a character (nullopt for characters
// beyond printable ASCII, which the editor cannot hold).
struct UsKeyStroke {
    VirtualKey keyCode = VirtualKey::None;
    bool shifted = false;
};
char usLayoutCharacter(VirtualKey keyCode, bool shifted);
std::optional<UsKeyStroke> usLayoutKeyStroke(char32_t character);

// The virtual-key code of a Qt key without a character of its own (arrows, Enter, F1..F24) or
// held with Ctrl: a printable key by its character through the US tables ("!" is the key D1,
// Ctrl+Z the letter Z wherever the layout puts it), the keypad's digits and operators by their
// own codes (its Enter is Return), None for keys without a code.
VirtualKey virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift 1, Ctrl 2, Alt 4.
int shiftBits(Qt::KeyboardModifiers modifiers);

// Caps Lock as the key events show it. X11 sends no lock state with a key, but a letter's text
// does: an upper-case letter without Shift, or a lower-case one with it, means Caps Lock is on.
// Keys that show nothing (digits, Ctrl combinations) keep the last answer; the Caps Lock key
// itself turns the answer over until the next letter tells for sure.
class CapsLockState {
public:
    bool update(int qtKey, const QString& text, Qt::KeyboardModifiers modifiers);
    bool isOn() const { return m_on; }

private:
    bool m_on = false;
};

// A key press as KeyInput; updates the Caps Lock state from it. A key that types a character
// (the event's text, which holds the layout, Shift, AltGr and Caps Lock already) comes as the
// key code and Shift state that type that character in the US tables, so every layout types
// what its keys show; a character the editor cannot hold comes as None. Keys without a
// character, Ctrl combinations and the keypad keep their codes.
KeyInput translateKeyPress(const QKeyEvent& event, CapsLockState& capsLock);

// One character typed without a key of its own (a dead key's composition from the input
// method) as a key press, with Caps Lock as last known; None for a character the editor cannot
// hold.
KeyInput translateCharacter(char32_t character, bool capsLock);
