// The custom scroll bars of the editor view and the terminal: a record owned by the window that
// shows the bar, and the functions that compute, hit-test and draw it.
#pragma once

#include <QRect>
#include <array>
#include <functional>

class QImage;

struct ViewScrollBar {
    bool Visible = false; // kept by the owning window only
    int Width = 0;
    int Height = 0;
    bool Vertical = true; // set on every draw: Width <= Height
    int Skin = 0;         // 1 Mac-like, 2 Linux-like, 3 terminal, anything else plain
    int Min = 0;
    int Max = 0;
    int Value = 0;
    float VisibleFraction = 1.0f; // visible part of the content, sets the thumb length
    int SmallChange = 10;         // thumb pixels per arrow press
    int LargeChange = 100;        // thumb pixels per page-area press
    float Ratio = 1.0f;           // value units per pixel of thumb movement
    QRect WindowRect;             // the bar's screen rectangle, taken at the first move over it
    int Length = 0;
    int ThumbLen = 0;
    int ThumbTravel = 0;
    int ThumbPos = 0; // from the end of the first arrow
    bool Pressed = false;
    bool ThumbDrag = false;
    bool Hover = false;
    bool FirstMove = false;
    int Coord = 0;
    int DragStart = 0;
    int LastCoord = 0;
    int DragStartThumb = 0;
    // Parts 1..5: first arrow, first page area, thumb, second page area, second arrow.
    std::array<int, 6> PartLen{};
    std::array<int, 6> PartState{}; // 0 normal, 1 hover, 2 pressed
    int PartCount = 5;
    int CurPart = 0;
    int LastPart = 0;
};

// Where a bar is drawn: the picture of the bar's size, the skin sheet for a skin and orientation,
// and the bar's screen rectangle now (recorded into the bar on the first move over it).
struct ViewScrollCanvas {
    QImage* picture = nullptr;
    std::function<const QImage*(int skin, bool vertical)> sheet;
    QRect screenRect;
};

namespace modViewScroll {

enum Action { Press = 1, Move = 2, Release = 3, Repeat = 4 };

constexpr int ArrowLength = 18;
// Thickness of a bar picture in a skin: 17 for the Mac-like and terminal skins, else 18.
int thickness(int skin);

// Sets Vertical from the size, computes the thumb (from Value, or Value from the thumb) and
// draws the bar when a canvas is given.
void pViewScrollDraw(const ViewScrollCanvas* canvas, ViewScrollBar& bar, bool fromThumb);
// Press, move, release or repeat at (x, y) in the bar's picture. True when the bar was drawn
// again and Value may have changed.
bool pViewScrollMouse(const ViewScrollCanvas* canvas, ViewScrollBar& bar, int action, int x, int y);
// Clears the hover look when the pointer (screen position) has left the bar; true when it did.
bool pViewScrollLeaveTest(const ViewScrollCanvas* canvas, ViewScrollBar& bar, QPoint cursor);

void pViewScrollThumbCalc(ViewScrollBar& bar, bool fromThumb);
// Part 1..5 at the coordinate along the bar; 0 beyond its end.
int pViewScrollHitTest(const ViewScrollBar& bar, int x, int y);

} // namespace modViewScroll
