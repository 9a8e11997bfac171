// Caption button row: records, hit test, the press-slide-release rules and the cell of each piece.
#include "controls/frame/CaptionButtonRow.h"

#include "controls/art/FrameSheetIds.h"

namespace {

// Row-end cells are 9 wide at pitch 10 and junction cells 11 wide at pitch 12, as laid out in the
// button sheets.
constexpr int EndWidth = 9;
constexpr int EndPitch = 10;
constexpr int JunctionWidth = 11;
constexpr int JunctionPitch = 12;

} // namespace

void CaptionButtonRow::build(bool help, bool minimize, bool maximize)
{
    m_count = 0;
    m_width = 0;
    const auto add = [this](int hit, int middle, CaptionButtonKind kind, bool closeStyle) {
        CaptionButton& button = m_buttons[std::size_t(m_count++)];
        button.hitWidth = hit;
        button.middleWidth = middle;
        button.kind = kind;
        button.closeStyle = closeStyle;
    };
    if (help)
        add(24, 12, CaptionButtonKind::Help, false);
    if (minimize)
        add(24, 12, CaptionButtonKind::Minimize, false);
    if (maximize)
        add(24, 12, CaptionButtonKind::Maximize, false);
    // Close is always added last, so the order is help, minimize, maximize, close, with one to
    // four buttons.
    add(38, 26, CaptionButtonKind::Close, true);
    // Each ordinary button adds a 12 middle and an 11 junction, 23 pixels; the close middle plus
    // both ends make 44, so four buttons give 113, the pieces' total width.
    m_width = 23 * (m_count - 1) + 44;
    m_hovered = std::min(m_hovered, m_count - 1);
}

int CaptionButtonRow::hitIndex(int x) const
{
    // Hit widths overlap by one, so with four buttons the boundaries are 26, 49, 72 and 109; x =
    // 30 hits button 1, and any x past the last boundary hits the last button.
    int edge = 3;
    for (int i = 0; i < m_count; ++i) {
        edge += m_buttons[std::size_t(i)].hitWidth - 1;
        if (edge >= x)
            return i;
    }
    return m_count - 1;
}

bool CaptionButtonRow::inside(QPoint local) const
{
    // A point on the far edge still counts as inside, as it always has.
    return local.x() >= 0 && local.x() <= m_width && local.y() >= 0 && local.y() <= Height;
}

void CaptionButtonRow::press(QPoint local)
{
    // Pressing makes the row active, which move and the cell choices read.
    m_active = true;
    m_pressed = true;
    m_buttons[std::size_t(hitIndex(local.x()))].state = CaptionButtonState::Pressed;
}

void CaptionButtonRow::move(QPoint local)
{
    const int hit = hitIndex(local.x());
    // Leaving the row un-highlights the button but keeps m_pressed, so coming back over the same
    // button shows it pressed again.
    if (!inside(local)) {
        m_buttons[std::size_t(m_hovered)].state = CaptionButtonState::Normal;
    } else {
        // Reaching another button drops the press; since m_hovered follows x even outside, leaving
        // and re-entering over a different column drops it too.
        if (hit != m_hovered) {
            m_buttons[std::size_t(m_hovered)].state = CaptionButtonState::Normal;
            if (m_active)
                m_pressed = false;
        }
        m_buttons[std::size_t(hit)].state =
            m_pressed ? CaptionButtonState::Pressed : CaptionButtonState::Hovered;
    }
    m_hovered = hit;
}

std::optional<CaptionButtonKind> CaptionButtonRow::release(QPoint local)
{
    // Outside the row nothing fires and m_pressed is kept.
    if (!inside(local))
        return std::nullopt;
    CaptionButton& hit = m_buttons[std::size_t(hitIndex(local.x()))];
    hit.state = CaptionButtonState::Hovered;
    std::optional<CaptionButtonKind> action;
    // The button under the release point fires only if the press survived every move.
    if (m_pressed)
        action = hit.kind;
    m_pressed = false;
    return action;
}

void CaptionButtonRow::leave()
{
    m_buttons[std::size_t(m_hovered)].state = CaptionButtonState::Normal;
}

int CaptionButtonRow::endCell(const CaptionButton& button) const
{
    // Cell numbers follow the row-end sheets' order; pressed ignores m_active.
    switch (button.state) {
    case CaptionButtonState::Normal:
        return m_active ? 1 : 0;
    case CaptionButtonState::Hovered:
        if (button.closeStyle)
            return m_active ? 6 : 5;
        return m_active ? 3 : 2;
    case CaptionButtonState::Pressed:
        return button.closeStyle ? 7 : 4;
    }
    return 0;
}

int CaptionButtonRow::middleCell(const CaptionButton& button) const
{
    switch (button.state) {
    case CaptionButtonState::Normal:
        return m_active ? 1 : 0;
    case CaptionButtonState::Hovered:
        return m_active ? 3 : 2;
    case CaptionButtonState::Pressed:
        return 4;
    }
    return 0;
}

int CaptionButtonRow::junctionCell(const CaptionButton& a, const CaptionButton& b) const
{
    using S = CaptionButtonState;
    // b's hover is checked before a's, and a pressed look is chosen only while active; any other
    // inactive case falls back to cell 0.
    if (a.state == S::Normal && b.state == S::Normal)
        return m_active ? 1 : 0;
    if (b.state == S::Hovered)
        return b.closeStyle ? (m_active ? 9 : 8) : (m_active ? 3 : 2);
    if (a.state == S::Hovered)
        return a.closeStyle ? (m_active ? 12 : 11) : (m_active ? 6 : 5);
    if (!m_active)
        return 0;
    if (b.state == S::Pressed)
        return b.closeStyle ? 10 : 4;
    if (a.state == S::Pressed)
        return a.closeStyle ? 13 : 7;
    return 0;
}

BlitList CaptionButtonRow::pieces(const art::ArtStyle& style) const
{
    BlitList blits;
    int x = 0;
    // Cuts cell * pitch from the sheet, places it at x and advances x by its width, so the pieces
    // sit side by side.
    const auto piece = [&](const QString& sheet, int cell, int pitch, int width) {
        blits.push_back({sheet, style, QRect(cell * pitch, 0, width, Height),
                         QRect(x, 0, width, Height)});
        x += width;
    };
    for (int i = 0; i < m_count; ++i) {
        const CaptionButton& button = m_buttons[std::size_t(i)];
        if (i == 0)
            piece(art::sheets::ButtonLeft, endCell(button), EndPitch, EndWidth);
        int element = int(button.kind);
        if (button.kind == CaptionButtonKind::Maximize && m_maximized)
            element = 4;
        piece(QString(art::sheets::ButtonMidSectionPrefix) + QString::number(element),
              middleCell(button), button.middleWidth + 1, button.middleWidth);
        // The last button closes the row with the right end; each other one is joined to the next
        // by a junction chosen from both buttons' states.
        if (i == m_count - 1)
            piece(art::sheets::ButtonRight, endCell(button), EndPitch, EndWidth);
        else
            piece(art::sheets::ButtonInterSection,
                  junctionCell(button, m_buttons[std::size_t(i + 1)]), JunctionPitch,
                  JunctionWidth);
    }
    return blits;
}
