// The main window's two view scroll bars as numbers: their records filled from the editor's
// values, and the one-line step of the mouse wheel.
#pragma once

struct ScrollValues;
struct ViewScrollBar;

namespace MainWindowScrolls {

// A bar's range, value, thumb fraction and steps from the editor's first shown line (or
// column), its count of lines (or longest line) and how many fit in the view. Two lines more
// than the text holds can be scrolled to, so the last line can rise above the bottom.
void fillFromEditor(ViewScrollBar& bar, const ScrollValues& values);

// One wheel step on the vertical bar: a direction below 1 moves one line down, 1 or more one
// line up, whatever the delta. False (and nothing changes) at the end of the range.
bool wheelStep(ViewScrollBar& bar, int direction);

} // namespace MainWindowScrolls
