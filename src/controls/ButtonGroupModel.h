// The button row without its window: property block, layout, hit test, hover and press states.
#pragma once

#include "controls/HoverTracker.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

// The block a window fills just before it commits a button row. Colours are 24-bit values with
// red in the low byte; 0 (or a negative value) means "none" for the frame and corner colours and
// "the holding window's background" for Color.
struct BtnGrpProps {
    bool Vertical = false;
    int Count = 0;                     // 1..16 accepted by a commit
    std::array<QString, 10> Caption{}; // a "_" splits a caption when TwoLineCaptions is set
    std::array<int, 10> BtnWidth{};
    // Space after each button; some windows call this field BtnValue, it is the same gap.
    std::array<int, 10> BtnGap{};
    int Color = 0;
    int PosX = 0;
    int PosY = 0;
    int FontSize = 0;
    int FrameColor = 0;
    bool SameGap = false;
    bool SameCaption = false;
    bool TwoLineCaptions = false;
    int Style = 0; // 1 19 px, 2 27 px, 3 31 px; anything else keeps the row's style
    int HiddenBtn1 = 0;
    int HiddenBtn2 = 0;
    int CustomStyle = 0;
    int Skin = 0;
    int CornerColor = 0;

    std::array<int, 10>& BtnValue() { return BtnGap; }
    // The options go back to their defaults after a commit; count, captions, widths and gaps stay.
    void clearOptions();
};

// The properties of a row of one button: its caption, its width and the row's place.
BtnGrpProps singleButtonProps(const QString& caption, int width, int posX, int posY);

// Clear face, in pixels, between each side edge of a button and its caption's advance box (the
// glyphs' own side bearings add about one more), so the text never runs into the button's rim.
constexpr int kCaptionMargin = 3;

// The width a button is drawn with: the width its window asked for, or, when the caption (its
// widest line, captionWidth pixels) would come closer than the margin to an edge, just wide
// enough for the caption and both margins.
int buttonWidthForCaption(int width, int captionWidth);

// Where one sprite sits in a source picture.
struct IconSprite {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

namespace modUserCtrls {
// Place of a large icon in the shared icon picture; false (sprite unchanged) outside 0..18.
bool pGetIconSprite(int iconType, IconSprite& sprite);
// Place of a small icon's normal variant; false for a type above 5 (no sprite). The strip is
// 12 pixels high for types 0..2 and 15 for types 3..5.
bool pGetSmallIconSprite(int iconType, IconSprite& sprite);
// The controls' form-designer preview never runs in the running program.
inline bool pInIDE() { return false; }
} // namespace modUserCtrls

struct SmallIconRec {
    int x = 0;
    int y = 0;
    int captionShift = 0;
    int iconType = -1;
    IconSprite sprite; // normal variant; width 0 when the type has no sprite
};

struct LargeIconRec {
    bool rightAligned = false;
    int dist = 0;
    int iconX = 0; // computed by the layout
    int iconY = 0;
    int iconType = -1;
    IconSprite sprite;
};

struct ButtonRec {
    QString Caption;
    QString firstLine; // the caption as drawn: all of it, or the part before its first "_"
    QString secondLine;
    int Width = 0;
    int height = 0;
    int gap = 0;
    int largeIconMarker = 0; // one-based button number when an icon was set, else 0
    int smallIconMarker = 0;
    int captionCentre = 0; // from the button's left edge
    int textColor = 0;
    bool twoLine = false;
    bool hidden = false;
    bool disabled = false;
    bool textColorSet = false;
    int checkState = 0; // 0 none, 1..3 the tick glyphs
};

// Height, caption baseline(s) and font size of one button style.
struct ButtonStyleMetrics {
    int faceRowY = 0;
    int height = 21;
    int baseline = 15;
    int fontPx = 12;
};

class ButtonGroupModel {
public:
    // The pixel width of one caption line drawn at a font height in pixels.
    using CaptionWidth = std::function<int(const QString& line, int pixelHeight)>;

    static constexpr int MaxButtons = 16;
    static constexpr int IconButtons = 8;
    static constexpr int DisabledTextColor = 0x707070;

    // Copies the block into the row (holderBackground stands in for a Color of 0), clears the
    // block's options and lays the row out. A Count outside 1..16 leaves row and block untouched
    // and returns false.
    bool commit(BtnGrpProps& block, int holderBackground);
    void setCornerColor(int color) { m_cornerColor = color; }
    // How the layout measures captions; without it every button keeps the width it was given.
    void setCaptionWidth(CaptionWidth measure) { m_captionWidth = std::move(measure); }
    // A caption for a row without buttons; on a row with buttons only the first button remains.
    void setCaption(const QString& text, int currentWidth);

    void setSmallIcon(int btnId, int iconType, int posX, int posY, int captionPosX);
    void setLargeIcon(int btnId, int iconType, int dist, int posY, int iconAlign);
    // The three setters take a one-based id and ignore ids outside the row.
    bool setEnabled(int btnId, bool enabled);
    bool setCheckState(int btnId, int state);
    bool setTextColor(int btnId, int color);

    // One-based button under (x, y), relative to the control; 0 for none. With containment the
    // point must lie strictly inside the control.
    int hitTest(int x, int y, bool containment) const;

    // Mouse and timer; each returns true when the row must be drawn again.
    bool mouseMove(int x, int y);
    bool timerTick(int x, int y);
    bool mouseDown(int x, int y);
    // Zero-based index of the clicked button, or -1 when the release was over none.
    int mouseUp(bool& redraw);

    ButtonStyleMetrics styleMetrics() const;
    int buttonCount() const { return int(m_buttons.size()); }
    const ButtonRec& button(int index) const { return m_buttons[size_t(index)]; }
    const SmallIconRec& smallIcon(int btnId) const { return m_smallIcons[size_t(btnId - 1)]; }
    const LargeIconRec& largeIcon(int btnId) const { return m_largeIcons[size_t(btnId - 1)]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool vertical() const { return m_vertical; }
    bool customStyle() const { return m_customStyle; }
    int skin() const { return m_skin; }
    int style() const { return m_style; }
    int fontSize() const { return m_fontSize; }
    int backColor() const { return m_backColor; }
    int frameColor() const { return m_frameColor; }
    int cornerColor() const { return m_cornerColor; }
    bool twoLineCaptions() const { return m_twoLineCaptions; }
    int hover() const { return m_hoverState.hover(); }
    int pressed() const { return m_pressed; }
    bool timerRunning() const { return m_hoverState.timerRunning(); }
    // A position taken from the block that the control has not applied yet (0 keeps a coordinate).
    bool positionPending() const { return m_positionPending; }
    int pendingX() const { return m_posX; }
    int pendingY() const { return m_posY; }
    void clearPositionPending() { m_positionPending = false; }
    bool takeEraseBackground();

private:
    void commitStandard(const BtnGrpProps& block, int holderBackground);
    void commitCustom(const BtnGrpProps& block);
    void layout();
    void layoutCaptionCentre(int btnId, ButtonRec& button);
    void splitCaption(ButtonRec& button) const;
    int widthForCaption(const ButtonRec& button) const;
    bool validId(int btnId) const { return btnId >= 1 && btnId <= buttonCount(); }

    std::vector<ButtonRec> m_buttons;
    CaptionWidth m_captionWidth;
    int m_style = 0;
    bool m_vertical = false;
    int m_backColor = 0;
    int m_frameColor = 0;
    int m_fontSize = 0;
    bool m_twoLineCaptions = false;
    bool m_customStyle = false;
    int m_skin = 0;
    int m_cornerColor = 0;
    HoverTracker m_hoverState;
    int m_pressed = 0;
    int m_width = 0;
    int m_height = 0;
    int m_posX = 0;
    int m_posY = 0;
    bool m_positionPending = false;
    bool m_eraseBackground = false;
    // Icon markers and records outlive every commit: windows set icons before they commit.
    std::array<int, MaxButtons> m_largeMarkers{};
    std::array<int, MaxButtons> m_smallMarkers{};
    std::array<SmallIconRec, IconButtons> m_smallIcons{};
    std::array<LargeIconRec, IconButtons> m_largeIcons{};
};
