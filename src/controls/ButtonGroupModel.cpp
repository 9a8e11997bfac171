// The button row's commit, layout, hit test and mouse states, kept apart from drawing.
#include "controls/ButtonGroupModel.h"

#include <algorithm>

namespace {

// Indexed by large icon type 0..18; pGetIconSprite copies one entry and rejects any other type.
constexpr std::array<IconSprite, 19> LargeIconSprites{{
    {32, 27, 0, 0},   {33, 25, 33, 0},  {30, 25, 135, 0}, {33, 25, 67, 0},  {33, 25, 101, 0},
    {21, 11, 166, 0}, {16, 13, 166, 12}, {25, 25, 188, 0}, {13, 19, 214, 0}, {8, 13, 228, 0},
    {27, 25, 237, 0}, {11, 11, 265, 0}, {11, 11, 277, 0}, {11, 11, 265, 12}, {11, 11, 277, 12},
    {30, 25, 289, 0}, {30, 26, 289, 0}, {30, 23, 351, 0}, {30, 25, 382, 0},
}};

// Indexed by small icon type 0..5, read through pGetSmallIconSprite.
constexpr std::array<IconSprite, 6> SmallIconSprites{{
    {6, 12, 0, 0}, {12, 12, 21, 0}, {9, 12, 60, 0}, {13, 15, 0, 0}, {13, 15, 42, 0}, {12, 15, 84, 0},
}};

// Indexed by m_style 0..3; layout reads the height of a row, and styleMetrics returns a whole row,
// adjusted for style 3.
constexpr std::array<ButtonStyleMetrics, 4> StyleMetrics{{
    {0, 21, 15, 12}, {22, 19, 14, 12}, {42, 27, 19, 16}, {70, 31, 21, 16},
}};

} // namespace

BtnGrpProps singleButtonProps(const QString& caption, int width, int posX, int posY)
{
    BtnGrpProps block;
    block.Count = 1;
    block.Caption = {caption};
    block.BtnWidth = {width};
    block.PosX = posX;
    block.PosY = posY;
    return block;
}

int buttonWidthForCaption(int width, int captionWidth)
{
    // An unmeasured caption (0 or less) keeps the asked width. Otherwise the button grows to fit
    // the caption plus kCaptionMargin on each side, but it never shrinks below width.
    if (captionWidth <= 0)
        return width;
    return std::max(width, captionWidth + 2 * kCaptionMargin);
}

void BtnGrpProps::clearOptions()
{
    Vertical = false;
    Color = 0;
    PosX = 0;
    PosY = 0;
    FontSize = 0;
    FrameColor = 0;
    SameGap = false;
    SameCaption = false;
    TwoLineCaptions = false;
    Style = 0;
    HiddenBtn1 = 0;
    HiddenBtn2 = 0;
    CustomStyle = 0;
    Skin = 0;
    CornerColor = 0;
}

bool modUserCtrls::pGetIconSprite(int iconType, IconSprite& sprite)
{
    if (iconType < 0 || iconType >= int(LargeIconSprites.size()))
        return false;
    sprite = LargeIconSprites[size_t(iconType)];
    return true;
}

bool modUserCtrls::pGetSmallIconSprite(int iconType, IconSprite& sprite)
{
    if (iconType < 0 || iconType >= int(SmallIconSprites.size()))
        return false;
    sprite = SmallIconSprites[size_t(iconType)];
    return true;
}

bool ButtonGroupModel::commit(BtnGrpProps& block, int holderBackground)
{
    // A bad count rejects the block and leaves the current row, its states and the block
    // untouched.
    if (block.Count < 1 || block.Count > MaxButtons)
        return false;
    // Every record is rebuilt from a default ButtonRec. Disabled, hidden, check-state and
    // text-colour settings from before the commit do not survive.
    m_buttons.assign(size_t(block.Count), ButtonRec{});
    m_backColor = block.Color != 0 ? block.Color : holderBackground;
    m_vertical = block.Vertical;
    m_skin = block.Skin;
    // Hover and press are cleared because the button ids they hold may not exist in the new row.
    m_hoverState.reset();
    m_pressed = 0;
    if (block.CustomStyle > 0)
        commitCustom(block);
    else
        commitStandard(block, holderBackground);
    // The options are cleared only after commitCustom or commitStandard has copied them into the
    // model; layout reads the model's copies.
    block.clearOptions();
    layout();
    // The next paint learns through takeEraseBackground that the old row must be erased.
    m_eraseBackground = true;
    return true;
}

void ButtonGroupModel::commitCustom(const BtnGrpProps& block)
{
    m_customStyle = true;
    // At most the first three custom buttons get width 21 and gap 1; any further ones keep the
    // default record.
    for (int i = 0; i < std::min(3, buttonCount()); ++i) {
        m_buttons[size_t(i)].Width = 21;
        m_buttons[size_t(i)].gap = 1;
    }
    // Each axis is taken on its own, and a value of 0 or less keeps the earlier coordinate. The
    // standard commit instead takes both together.
    if (block.PosX > 0) {
        m_posX = block.PosX;
        m_positionPending = true;
    }
    if (block.PosY > 0) {
        m_posY = block.PosY;
        m_positionPending = true;
    }
    m_cornerColor = block.CornerColor;
}

void ButtonGroupModel::commitStandard(const BtnGrpProps& block, int holderBackground)
{
    m_customStyle = false;
    for (int i = 0; i < buttonCount(); ++i) {
        ButtonRec& button = m_buttons[size_t(i)];
        // Markers written earlier by setLargeIcon and setSmallIcon carry into the new records.
        button.largeIconMarker = m_largeMarkers[size_t(i)];
        button.smallIconMarker = m_smallMarkers[size_t(i)];
        // SameCaption copies the first caption to every button. From the eleventh button on this
        // is the only way to get a caption, and width and gap stay at the record defaults unless
        // SameGap sets the gap.
        if (block.SameCaption)
            button.Caption = block.Caption[0];
        if (i < 10) {
            if (!block.SameCaption)
                button.Caption = block.Caption[size_t(i)];
            button.Width = block.BtnWidth[size_t(i)];
            button.gap = block.BtnGap[size_t(i)];
        }
        if (block.SameGap)
            button.gap = block.BtnGap[0];
    }
    // Hidden ids are one-based; an id that validId rejects is skipped, and an accepted id n marks
    // record n-1.
    for (int hidden : {block.HiddenBtn1, block.HiddenBtn2}) {
        if (validId(hidden))
            m_buttons[size_t(hidden - 1)].hidden = true;
    }
    m_backColor = block.Color != 0 ? block.Color : holderBackground;
    // Any non-zero coordinate takes both, so PosX 0 with PosY 5 moves the row to x 0.
    if (block.PosX != 0 || block.PosY != 0) {
        m_posX = block.PosX;
        m_posY = block.PosY;
        m_positionPending = true;
    }
    // A style outside 1..3 keeps the current one.
    if (block.Style >= 1 && block.Style <= 3)
        m_style = block.Style;
    m_twoLineCaptions = block.TwoLineCaptions;
    m_fontSize = block.FontSize;
    m_frameColor = block.FrameColor;
    m_cornerColor = block.CornerColor;
}

void ButtonGroupModel::setCaption(const QString& text, int currentWidth)
{
    // Only an empty row takes text and currentWidth. With buttons present, the first keeps its own
    // caption and width, and the rest are dropped.
    if (m_buttons.empty()) {
        ButtonRec button;
        button.Caption = text;
        button.Width = currentWidth;
        m_buttons.push_back(button);
    }
    m_buttons.resize(1);
    m_vertical = false;
    layout();
    m_eraseBackground = true;
}

void ButtonGroupModel::layout()
{
    if (m_buttons.empty())
        return;
    if (m_customStyle) {
        // Custom width counts every gap, the last included, so three custom buttons give 3 * (21 +
        // 1) = 66.
        m_width = 0;
        for (const ButtonRec& button : m_buttons)
            m_width += button.Width + button.gap;
        m_height = m_frameColor > 0 ? 19 : 17;
        return;
    }
    // A stack takes the width of its first button, widened for the widest of its captions.
    const int stackAsked = m_buttons[0].Width;
    int stackWidth = stackAsked;
    for (ButtonRec& button : m_buttons) {
        splitCaption(button);
        // In a stack every button is measured from the first button's asked width, so only a wider
        // caption widens the stack.
        if (m_vertical)
            button.Width = stackAsked;
        // widthForCaption starts from button.Width, which is why the stack width is assigned just
        // before it.
        button.Width = widthForCaption(button);
        stackWidth = std::max(stackWidth, button.Width);
    }
    const int buttonHeight = StyleMetrics[size_t(m_style)].height;
    // The last gap is forced to 0 so the row ends at the last button's edge, and hitTest stops
    // there too.
    m_buttons.back().gap = 0;
    m_width = 0;
    m_height = 0;
    // A row sums widths and gaps at one button's height. A stack sums heights and gaps, and every
    // button takes the widest width.
    for (int i = 0; i < buttonCount(); ++i) {
        ButtonRec& button = m_buttons[size_t(i)];
        button.height = buttonHeight;
        if (m_vertical) {
            button.Width = stackWidth;
            m_height += button.height + button.gap;
        } else {
            m_width += button.Width + button.gap;
        }
        // Runs after the final width is known, since caption and icon positions depend on it.
        layoutCaptionCentre(i + 1, button);
    }
    if (m_vertical)
        m_width = stackWidth;
    else
        m_height = buttonHeight;
    // A frame adds one pixel on each side.
    if (m_frameColor > 0) {
        m_width += 2;
        m_height += 2;
    }
}

void ButtonGroupModel::splitCaption(ButtonRec& button) const
{
    // The first "_" splits the caption only when TwoLineCaptions is on. For example, "Save_All"
    // gives "Save" and "All", and a caption without "_" stays one line.
    const auto split = m_twoLineCaptions ? button.Caption.indexOf(u'_') : -1;
    button.twoLine = split >= 0;
    button.firstLine = split >= 0 ? button.Caption.left(split) : button.Caption;
    button.secondLine = split >= 0 ? button.Caption.mid(split + 1) : QString();
}

int ButtonGroupModel::widthForCaption(const ButtonRec& button) const
{
    // Without a measuring function the asked width stands.
    if (!m_captionWidth)
        return button.Width;
    // Two-line captions are measured at 12 pixels, single lines at the style's fontPx.
    const int pixelHeight = m_twoLineCaptions ? 12 : styleMetrics().fontPx;
    int captionWidth = m_captionWidth(button.firstLine, pixelHeight);
    if (button.twoLine)
        captionWidth = std::max(captionWidth, m_captionWidth(button.secondLine, pixelHeight));
    return buttonWidthForCaption(button.Width, captionWidth);
}

void ButtonGroupModel::layoutCaptionCentre(int btnId, ButtonRec& button)
{
    button.captionCentre = button.Width / 2;
    // Buttons without a large-icon marker, or beyond IconButtons, centre the caption in the whole
    // button.
    if (button.largeIconMarker == 0 || btnId > IconButtons)
        return;
    LargeIconRec& icon = m_largeIcons[size_t(btnId - 1)];
    if (icon.sprite.width == 0)
        return;
    const int iconWidth = icon.sprite.width;
    // For example, with width 100, dist 8 and a 32-wide icon, right alignment puts the icon at 60
    // and the caption centre at 30. Left alignment puts the icon at 8 and the centre at 8 + 32 +
    // 60 / 2 = 70.
    if (icon.rightAligned) {
        icon.iconX = button.Width - icon.dist - iconWidth;
        button.captionCentre = icon.iconX / 2;
    } else {
        icon.iconX = icon.dist;
        button.captionCentre = icon.dist + iconWidth + (button.Width - icon.dist - iconWidth) / 2;
    }
}

void ButtonGroupModel::setSmallIcon(int btnId, int iconType, int posX, int posY, int captionPosX)
{
    if (btnId < 1 || btnId > IconButtons)
        return;
    SmallIconRec& icon = m_smallIcons[size_t(btnId - 1)];
    icon.x = posX;
    icon.y = posY;
    icon.captionShift = captionPosX > 0 ? captionPosX : 0;
    icon.iconType = iconType;
    // The sprite is cleared first, so an unknown type leaves a zero sprite.
    icon.sprite = IconSprite{};
    modUserCtrls::pGetSmallIconSprite(iconType, icon.sprite);
    // The marker is read at the next commit, which copies it into the button record.
    m_smallMarkers[size_t(btnId - 1)] = btnId;
}

void ButtonGroupModel::setLargeIcon(int btnId, int iconType, int dist, int posY, int iconAlign)
{
    if (btnId < 1 || btnId > IconButtons)
        return;
    LargeIconRec& icon = m_largeIcons[size_t(btnId - 1)];
    icon.rightAligned = iconAlign == 1;
    icon.dist = dist;
    icon.iconY = posY;
    icon.iconType = iconType;
    // For an unknown type pGetIconSprite returns false and leaves icon.sprite as it was.
    modUserCtrls::pGetIconSprite(iconType, icon.sprite);
    m_largeMarkers[size_t(btnId - 1)] = btnId;
}

bool ButtonGroupModel::setEnabled(int btnId, bool enabled)
{
    if (!validId(btnId))
        return false;
    m_buttons[size_t(btnId - 1)].disabled = !enabled;
    return true;
}

bool ButtonGroupModel::setCheckState(int btnId, int state)
{
    if (!validId(btnId))
        return false;
    m_buttons[size_t(btnId - 1)].checkState = state;
    return true;
}

bool ButtonGroupModel::setTextColor(int btnId, int color)
{
    if (!validId(btnId))
        return false;
    m_buttons[size_t(btnId - 1)].textColor = color;
    m_buttons[size_t(btnId - 1)].textColorSet = true;
    return true;
}

int ButtonGroupModel::hitTest(int x, int y, bool containment) const
{
    // With containment the point must lie strictly inside the row, so the outermost pixels count
    // as outside.
    if (containment && !(x > 0 && x < m_width && y > 0 && y < m_height))
        return 0;
    const int coord = m_vertical ? y : x;
    int start = 0;
    for (int i = 0; i < buttonCount(); ++i) {
        const ButtonRec& button = m_buttons[size_t(i)];
        const int end = start + (m_vertical ? button.height : button.Width);
        // Both ends are inclusive, and hidden buttons still take their space. For example, widths
        // 46 (gap 4) and 36 give 1 for x 46, 0 for x 48 and 2 for x 50.
        if (coord >= start && coord <= end)
            return button.hidden || button.disabled ? 0 : i + 1;
        start = end + button.gap;
    }
    return 0;
}

bool ButtonGroupModel::mouseMove(int x, int y)
{
    // Mouse moves test without the containment check; timerTick tests with it.
    return m_hoverState.moved(hitTest(x, y, false));
}

bool ButtonGroupModel::timerTick(int x, int y)
{
    return m_hoverState.ticked(hitTest(x, y, true));
}

bool ButtonGroupModel::mouseDown(int x, int y)
{
    // A press outside any button stores 0; the result is true in every case.
    m_pressed = hitTest(x, y, false);
    return true;
}

int ButtonGroupModel::mouseUp(bool& redraw)
{
    redraw = false;
    // The answer comes from hover(), not from the pressed button, and is zero-based. No hovered
    // button gives -1 and no redraw.
    if (hover() <= 0)
        return -1;
    m_pressed = 0;
    redraw = true;
    return hover() - 1;
}

ButtonStyleMetrics ButtonGroupModel::styleMetrics() const
{
    ButtonStyleMetrics metrics = StyleMetrics[size_t(m_style)];
    // Style 3 with font size 12 changes only the baseline and font pixels of the row.
    if (m_style == 3 && m_fontSize == 12) {
        metrics.baseline = 20;
        metrics.fontPx = 12;
    }
    return metrics;
}

bool ButtonGroupModel::takeEraseBackground()
{
    // A read-once flag: the first call after a commit or setCaption returns true, and later calls
    // return false.
    const bool erase = m_eraseBackground;
    m_eraseBackground = false;
    return erase;
}
