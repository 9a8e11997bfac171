// The document tab strip without its window: tab slots, display order, layout, hit test, mouse.
#pragma once

#include "controls/HoverTracker.h"

#include <QString>
#include <array>
#include <functional>

struct TabRec {
    QString Text;
    int textWidth = 0;     // measured caption width in pixels
    int tabWidth = 0;      // text width + two inner margins + 33 for caps, disc and menu symbol
    int gap = 2;           // space after the tab
    int captionCentre = 0; // from the tab's left edge
    int captionRoom = 0;   // pixels the caption may take; a wider caption is shortened
    bool exists = false;
    bool needToSave = false;
    bool menuHit = false; // the pointer was on this tab's menu symbol at the last hit test
};

// What a press on the strip did: the zero-based tab pressed (-1 none) and whether the press was
// on that tab's menu symbol.
struct TabPress {
    int tab = -1;
    bool menu = false;
};

// What a release did: whether to draw, and for a right release the tab for the pop-up menu.
struct TabRelease {
    bool redraw = false;
    bool popUp = false;
    int popUpTab = -1; // zero-based tab under the pointer, -1 for none
};

class TabGroupModel {
public:
    static constexpr int MaxTabs = 10;
    static constexpr int LeftMargin = 2;
    static constexpr int InnerMargin = 6;
    static constexpr int TabGap = 2;
    static constexpr int CapsWidth = 2 * InnerMargin + 33; // a tab's width besides its caption
    static constexpr int MinCaptionRoom = 12;              // a tab never shrinks below this

    // Measures a caption in the strip's caption font.
    using TextWidth = std::function<int(const QString&)>;
    explicit TabGroupModel(TextWidth measure) : m_measure(std::move(measure)) { resetOrder(); }

    void setUnusedLeftWidth(int width) { m_unusedLeft = width; }
    void setSize(int width, int height);

    // Each returns false (and changes nothing) for a tab index outside 0..9.
    bool add(int tabIdx, const QString& text, bool makeRaised);
    bool setText(int tabIdx, const QString& text, bool makeRaised);
    bool remove(int tabIdx);
    bool setRaised(int tabIdx);
    bool moveLeft(int tabIdx);
    bool moveRight(int tabIdx);
    bool setNeedToSave(int tabIdx, bool value);

    // One-based tab under x (relative to the control), 0 for none; marks the tab's menu hit.
    // With containment the point must lie strictly inside the control.
    int hitTest(int x, int y, bool containment);

    // Mouse and timer; the bool results say whether the strip must be drawn again.
    bool mouseMove(int x, int y);
    bool timerTick(int x, int y);
    TabPress mouseDown(int x, int y);
    TabRelease mouseUp(bool rightButton);

    // Display order: tab indices from the left, -1 for a free place.
    const std::array<int, MaxTabs>& order() const { return m_order; }
    const TabRec& tab(int tabIdx) const { return m_tabs[size_t(tabIdx)]; }
    int tabCount() const;
    int raised() const { return m_raised; } // one-based, 0 none
    int hover() const { return m_hoverState.hover(); }
    int pressed() const { return m_pressed; }
    bool timerRunning() const { return m_hoverState.timerRunning(); }
    int unusedLeftWidth() const { return m_unusedLeft; }
    int totalWidth() const { return m_totalWidth; }
    int freeRightWidth() const { return m_freeRight; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    void resetOrder() { m_order.fill(-1); }
    int placeOf(int tabIdx) const;
    void append(int tabIdx);
    void removeFromOrder(int tabIdx);
    void fillSlot(int tabIdx, const QString& text);
    void layout();
    int captionCap(int count) const;

    TextWidth m_measure;
    std::array<TabRec, MaxTabs> m_tabs{};
    std::array<int, MaxTabs> m_order{};
    int m_raised = 0;
    HoverTracker m_hoverState;
    int m_pressed = 0;
    int m_unusedLeft = 0;
    int m_totalWidth = 0;
    int m_freeRight = 0;
    int m_width = 0;
    int m_height = 0;
};
