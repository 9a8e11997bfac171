// Qt key events as the key codes the editor's key tables are written for: Windows virtual-key
// codes of the US layout, with the Caps Lock state and the shift-state bits.
#pragma once

#include <Qt>

class QKeyEvent;
class QString;

// The shift-state bits that travel with a key code.
enum ShiftBits : int {
    ShiftBitShift = 1,
    ShiftBitCtrl = 2,
    ShiftBitAlt = 4,
};

// One key as the main window hands it to the editor.
struct KeyInput {
    int keyCode = 0;       // virtual-key code; 0 for a key that has none
    bool capsLock = false; // Caps Lock as last inferred
    int shift = 0;         // ShiftBits
};

// The virtual-key code of a Qt key: letters 65..90 and digits 48..57 whatever Shift does to
// them ("!" is the key 49), the US punctuation keys 186..192 and 219..222, F1..F24 as 112..135,
// the keypad's digits and operators as 96..111 (its Enter is 13), 0 for keys without a code.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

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

// A key press as KeyInput; updates the Caps Lock state from it.
KeyInput translateKeyPress(const QKeyEvent& event, CapsLockState& capsLock);
