// The tab strip's display order, layout and mouse states.
#include "controls/TabGroupModel.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
bool validTab(int tabIdx) { return tabIdx >= 0 && tabIdx < TabGroupModel::MaxTabs; }
} // namespace

void TabGroupModel::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    layout();
}

int TabGroupModel::placeOf(int tabIdx) const
{
    const auto found = std::find(m_order.begin(), m_order.end(), tabIdx);
    return found == m_order.end() ? -1 : int(found - m_order.begin());
}

// A tab is listed once at most, and a full list keeps every place it has: the strip never shows
// a document twice nor loses one to a newcomer.
void TabGroupModel::append(int tabIdx)
{
    if (placeOf(tabIdx) >= 0)
        return;
    const int free = placeOf(-1);
    if (free >= 0)
        m_order[size_t(free)] = tabIdx;
}

// A tab that is not listed removes nothing, so the first tab never vanishes in its place.
void TabGroupModel::removeFromOrder(int tabIdx)
{
    const int place = placeOf(tabIdx);
    if (place < 0)
        return;
    std::move(m_order.begin() + place + 1, m_order.end(), m_order.begin() + place);
    m_order.back() = -1;
}

void TabGroupModel::fillSlot(int tabIdx, const QString& text)
{
    TabRec& tab = m_tabs[size_t(tabIdx)];
    tab.Text = text;
    tab.textWidth = m_measure ? m_measure(text) : 0;
    tab.exists = true;
}

bool TabGroupModel::add(int tabIdx, const QString& text, bool makeRaised)
{
    if (!validTab(tabIdx))
        return false;
    fillSlot(tabIdx, text);
    m_tabs[size_t(tabIdx)].needToSave = false;
    if (makeRaised)
        m_raised = tabIdx + 1;
    append(tabIdx);
    layout();
    return true;
}

bool TabGroupModel::setText(int tabIdx, const QString& text, bool makeRaised)
{
    if (!validTab(tabIdx))
        return false;
    fillSlot(tabIdx, text);
    if (makeRaised)
        m_raised = tabIdx + 1;
    layout();
    return true;
}

bool TabGroupModel::remove(int tabIdx)
{
    if (!validTab(tabIdx))
        return false;
    m_tabs[size_t(tabIdx)] = TabRec{};
    removeFromOrder(tabIdx);
    layout();
    return true;
}

bool TabGroupModel::setRaised(int tabIdx)
{
    if (!validTab(tabIdx))
        return false;
    m_raised = tabIdx + 1;
    return true;
}

bool TabGroupModel::moveLeft(int tabIdx)
{
    if (!validTab(tabIdx))
        return false;
    const int place = placeOf(tabIdx);
    if (place > 0)
        std::swap(m_order[size_t(place)], m_order[size_t(place - 1)]);
    layout();
    return true;
}

bool TabGroupModel::moveRight(int tabIdx)
{
    if (!validTab(tabIdx))
        return false;
    const int place = placeOf(tabIdx);
    if (place >= 0 && place + 1 < MaxTabs && m_order[size_t(place + 1)] >= 0)
        std::swap(m_order[size_t(place)], m_order[size_t(place + 1)]);
    layout();
    return true;
}

bool TabGroupModel::setNeedToSave(int tabIdx, bool value)
{
    if (!validTab(tabIdx))
        return false;
    m_tabs[size_t(tabIdx)].needToSave = value;
    return true;
}

int TabGroupModel::tabCount() const
{
    return int(std::count_if(m_tabs.begin(), m_tabs.end(), [](const TabRec& t) { return t.exists; }));
}

void TabGroupModel::layout()
{
    const int count = tabCount();
    if (count == 0)
        return;
    const int cap = captionCap(count);
    int sum = 0;
    for (TabRec& tab : m_tabs) {
        if (!tab.exists)
            continue;
        tab.captionRoom = std::min(tab.textWidth, cap);
        tab.tabWidth = tab.captionRoom + CapsWidth;
        tab.gap = TabGap;
        tab.captionCentre = roundHalfEven(tab.tabWidth / 2.0);
        sum += tab.tabWidth;
    }
    m_totalWidth = sum + (count - 1) * TabGap + 2 * LeftMargin;
    m_freeRight = m_width - m_totalWidth - m_unusedLeft;
}

// The widest caption that lets every tab fit the strip: long captions are shortened to it, short
// ones keep their width. Without a width yet, or when all fit, no caption is shortened.
int TabGroupModel::captionCap(int count) const
{
    const int room = m_width - m_unusedLeft - 2 * LeftMargin - (count - 1) * TabGap -
                     count * CapsWidth;
    int natural = 0;
    std::vector<int> widths;
    for (const TabRec& tab : m_tabs) {
        if (tab.exists) {
            widths.push_back(tab.textWidth);
            natural += tab.textWidth;
        }
    }
    if (m_width <= 0 || natural <= room)
        return std::numeric_limits<int>::max();
    // The largest cap c with the sum of min(width, c) within the room: the narrow captions are
    // taken whole, the rest share what is left.
    std::sort(widths.begin(), widths.end());
    int left = room;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int share = left / int(widths.size() - i);
        if (widths[i] > share)
            return std::max(share, MinCaptionRoom);
        left -= widths[i];
    }
    return std::numeric_limits<int>::max();
}

int TabGroupModel::hitTest(int x, int y, bool containment)
{
    for (TabRec& tab : m_tabs)
        tab.menuHit = false;
    if (containment && !(x > 0 && x < m_width && y > 0 && y < m_height))
        return 0;
    int start = m_unusedLeft;
    for (int tabIdx : m_order) {
        if (tabIdx < 0 || !m_tabs[size_t(tabIdx)].exists)
            continue;
        TabRec& tab = m_tabs[size_t(tabIdx)];
        const int end = start + tab.tabWidth;
        if (x >= start && x <= end) {
            tab.menuHit = x >= end - 14 && x <= end - 3;
            return tabIdx + 1;
        }
        start = end + TabGap;
    }
    return 0;
}

bool TabGroupModel::mouseMove(int x, int y)
{
    return m_hoverState.moved(hitTest(x, y, false));
}

bool TabGroupModel::timerTick(int x, int y)
{
    return m_hoverState.ticked(hitTest(x, y, true));
}

TabPress TabGroupModel::mouseDown(int x, int y)
{
    m_pressed = hitTest(x, y, false);
    TabPress press;
    if (m_pressed > 0) {
        m_raised = m_pressed;
        press.tab = m_pressed - 1;
        press.menu = m_tabs[size_t(press.tab)].menuHit;
    }
    return press;
}

TabRelease TabGroupModel::mouseUp(bool rightButton)
{
    TabRelease release;
    if (hover() > 0) {
        m_pressed = 0;
        release.redraw = true;
    }
    release.popUp = rightButton;
    release.popUpTab = hover() - 1;
    return release;
}
