// The view scroll bars' records from the editor's values, and the wheel step.
#include "shell/mainwindow/MainWindowScrolls.h"

#include "controls/ViewScroll.h"
#include "editor/view/EditorViewLayout.h"

#include <algorithm>

namespace MainWindowScrolls {

// Max is how far the first shown line can go: with 50 lines, n is 52 and 20 in view gives Max 32;
// a text that fits in the view gives 0.
void fillFromEditor(ViewScrollBar& bar, const ScrollValues& values)
{
    const int inView = values.inView;
    int n = values.count + 2;
    bar.Max = n > inView ? n - inView : 0;
    // n is kept at 1 or more so the fraction below never divides by zero; the fraction is capped
    // at 1 for short texts.
    if (n <= 0)
        n = 1;
    bar.VisibleFraction = std::min(1.0f, float(inView) / float(n));
    bar.Min = 0;
    bar.Value = values.start;
    bar.Skin = 1;
    bar.SmallChange = 10;
    bar.LargeChange = 100;
}

bool wheelStep(ViewScrollBar& bar, int direction)
{
    const int value = direction < 1 ? bar.Value + 1 : bar.Value - 1;
    if (value > bar.Max || value < bar.Min)
        return false;
    bar.Value = value;
    return true;
}

} // namespace MainWindowScrolls
