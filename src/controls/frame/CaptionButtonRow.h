// The row of drawn caption buttons (help, minimize, maximize, close) that the larger windows and
// the launcher wear: its records, width, hit test, press-slide-release rules and drawn pieces.
#pragma once

#include "controls/frame/FramePieces.h"

#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

// The button kinds; each is also the element of the middle pieces drawn for it.
enum class CaptionButtonKind { Help = 0, Minimize = 1, Maximize = 2, Close = 3 };

// The look of one button: 0 normal, 1 under the pointer, 2 held down.
enum class CaptionButtonState { Normal = 0, Hovered = 1, Pressed = 2 };

struct CaptionButton {
    int hitWidth = 24;    // width of its hit zone
    int middleWidth = 12; // width of its drawn middle
    CaptionButtonKind kind = CaptionButtonKind::Help;
    bool closeStyle = false;
    CaptionButtonState state = CaptionButtonState::Normal;
};

class CaptionButtonRow {
public:
    static constexpr int Height = 19;

    // Lays out the records: the buttons asked for, in order, and always close last. The states
    // stay with their places in the table, as they were.
    void build(bool help, bool minimize, bool maximize);

    int width() const { return m_width; }
    QSize size() const { return {m_width, Height}; }
    int count() const { return m_count; }
    const CaptionButton& button(int index) const { return m_buttons[std::size_t(index)]; }
    int hovered() const { return m_hovered; }
    bool pressed() const { return m_pressed; }

    // The index of the button at x: the first whose running edge (from 3, adding hit width - 1)
    // reaches x; past the last edge, the last button.
    int hitIndex(int x) const;

    // Left button down at `local`: the buttons turn active and the hit button shows pressed.
    void press(QPoint local);
    // The pointer moved to `local` (row coordinates), with or without a button held.
    void move(QPoint local);
    // A button came up at `local`. A release outside the row is not the row's: nothing happens.
    // Otherwise the hit button shows hovered, and the press, if it still stands, gives its kind.
    std::optional<CaptionButtonKind> release(QPoint local);
    // The pointer left the row's control altogether: as a move outside the row.
    void leave();

    // Active buttons are drawn in their bright look.
    bool active() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // While the window is maximized the maximize button shows the restore face.
    void setMaximized(bool maximized) { m_maximized = maximized; }

    // The pieces of the row, left end, middles, junctions and right end, at x from 0.
    BlitList pieces(const art::ArtStyle& style) const;

private:
    bool inside(QPoint local) const;
    int endCell(const CaptionButton& button) const;
    int middleCell(const CaptionButton& button) const;
    int junctionCell(const CaptionButton& a, const CaptionButton& b) const;

    std::vector<CaptionButton> m_buttons = std::vector<CaptionButton>(10);
    int m_count = 0;
    int m_width = 0;
    int m_hovered = 0;
    bool m_pressed = false;
    bool m_active = true;
    bool m_maximized = false;
};
