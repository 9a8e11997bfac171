// The one step by which a window the program shows takes the keyboard from the window behind it.
#pragma once

class QWidget;

// Brings window to the front as the active window, with the keyboard in focus (in the window
// itself when focus is null), as a window shown on Windows takes it. Called every time the
// window is asked for, also while it is open already, so no request leaves the keyboard with the
// document behind it. The window stays modeless: a click elsewhere takes the keyboard away again.
void takeKeyboard(QWidget& window, QWidget* focus = nullptr);
