// Drawing and mouse handling of the button row; the rules live in ButtonGroupModel.
#include "controls/ui/ctlButtonGroup.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "platform/QtColor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Horizontal distance between the normal, hover and pressed cells of the button sheet, so a state
// picks its column by state times 15, e.g. pressed gives column 30.
constexpr int StateColumn = 15;
// Top row of the check-mark cells in the button sheet; the three marks sit 15 pixels apart from x
// 0.
constexpr int TickRow = 102;
QColor colorOf(int value) { return toQColor(Color(std::uint32_t(value))); }

// Captions are bold Arial, or normal weight when the screen draws text large.
QFont captionFont(int pixelHeight, bool largeText)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setWeight(largeText ? QFont::Normal : QFont::Bold);
    return font;
}
} // namespace

ctlButtonGroup::ctlButtonGroup(const art::ArtRegistry& art, bool largeText, QWidget* parent)
    : DrawnControl(parent), m_art(art), m_largeText(largeText)
{
    // The layout measures captions in the very font they are drawn in.
    m_model.setCaptionWidth([largeText](const QString& line, int pixelHeight) {
        return QFontMetrics(captionFont(pixelHeight, largeText)).horizontalAdvance(line);
    });
    // The hover timer ticks every 250 ms while the model says it should run; syncTimer keeps it in
    // step after each move and tick.
    m_timer.setInterval(250);
    connect(&m_timer, &QTimer::timeout, this, &ctlButtonGroup::Timer1_Timer);
}

// Only stores the colour in the model; the corners change at the next draw.
void ctlButtonGroup::uCornerColor(int color) { m_model.setCornerColor(color); }

void ctlButtonGroup::uCaption(const QString& text)
{
    // The model lays the caption out against the current width, then the control takes the size
    // the model computed and draws.
    m_model.setCaption(text, width());
    resize(m_model.width(), m_model.height());
    draw();
}

void ctlButtonGroup::pSetBtnGrpProps(BtnGrpProps& block)
{
    // The parent's window background goes to the model as an int, or 0 when the control has no
    // parent.
    const int holder = parentWidget() ? fromQColor(parentWidget()->palette().window().color()).value()
                                      : 0;
    // When commit refuses the block, nothing is moved, resized or drawn.
    if (!m_model.commit(block, int(holder)))
        return;
    if (m_model.positionPending()) {
        // A pending coordinate of 0 keeps the current one: pendingX 0 and pendingY 40 on a control
        // at x 12 move it to (12, 40), so a pending move can never reach x 0 or y 0.
        const int x = m_model.pendingX() != 0 ? m_model.pendingX() : this->x();
        const int y = m_model.pendingY() != 0 ? m_model.pendingY() : this->y();
        move(x, y);
        m_model.clearPositionPending();
    }
    resize(m_model.width(), m_model.height());
    draw();
}

void ctlButtonGroup::pSetBtnSmallIcon(int BtnId, int IconType, int PosX, int PosY, int CaptionPosX)
{
    m_model.setSmallIcon(BtnId, IconType, PosX, PosY, CaptionPosX);
}

void ctlButtonGroup::pSetBtnIcon(int BtnId, int IconType, int Dist, int PosY, int IconAlign)
{
    m_model.setLargeIcon(BtnId, IconType, Dist, PosY, IconAlign);
}

void ctlButtonGroup::pSetEnableState(int BtnId, bool Enabled, bool Redraw)
{
    if (m_model.setEnabled(BtnId, Enabled) && Redraw)
        draw();
}

void ctlButtonGroup::pSetCheckState(int BtnId, int State, bool Redraw)
{
    if (m_model.setCheckState(BtnId, State) && Redraw)
        draw();
}

void ctlButtonGroup::pSetBtnTextColor(int BtnId, int Color, bool Redraw)
{
    if (m_model.setTextColor(BtnId, Color) && Redraw)
        draw();
}

void ctlButtonGroup::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_model.mouseMove(pos.x(), pos.y()))
        draw();
    syncTimer(m_timer, m_model.timerRunning());
}

void ctlButtonGroup::mousePressEvent(QMouseEvent* event)
{
    // X11 reports no move when a window appears under a pointer that stays still, so the press
    // is also the move that tells which button the pointer is over.
    mouseMoveEvent(event);
    // The move above has already set the hover button, so mouseDown sees which button is under the
    // press; the row is drawn every time.
    const QPoint pos = event->position().toPoint();
    m_model.mouseDown(pos.x(), pos.y());
    draw();
}

void ctlButtonGroup::mouseReleaseEvent(QMouseEvent*)
{
    bool redraw = false;
    // mouseUp returns the index of the button clicked, or a negative value when the release ends
    // no click, and sets redraw when the picture changed; the picture is drawn before BtnClick
    // goes out.
    const int clicked = m_model.mouseUp(redraw);
    if (redraw)
        draw();
    if (clicked >= 0)
        emit BtnClick(clicked);
}

void ctlButtonGroup::Timer1_Timer() { timerTickAt(cursorPos()); }

void ctlButtonGroup::timerTickAt(QPoint pos)
{
    if (m_model.timerTick(pos.x(), pos.y()))
        draw();
    syncTimer(m_timer, m_model.timerRunning());
}


void ctlButtonGroup::draw()
{
    // With no buttons the call returns at once and the earlier picture stays.
    if (m_model.buttonCount() == 0)
        return;
    QImage& image = surface(colorOf(m_model.backColor()));
    // The back colour is filled only when the model asks for it.
    if (m_model.takeEraseBackground())
        image.fill(colorOf(m_model.backColor()));
    if (m_model.customStyle())
        drawCustom(image);
    else
        drawStandard(image);
    // Corners go on last so that no button art covers them.
    drawCorners(image);
    update();
}

void ctlButtonGroup::drawStandard(QImage& image)
{
    // Skin 1 picks the green sheet; any other skin gets the plain one.
    const QImage sheet =
        m_art.keyedSheet(
        m_model.skin() == 1 ? art::sheet::SrcButtonGreen : art::sheet::SrcButton, artStyle());
    QPainter p(&image);
    // With a frame the first button starts at (1, 1), leaving room for the one-pixel outline drawn
    // at at minus one.
    QPoint at = m_model.frameColor() > 0 ? QPoint(1, 1) : QPoint(0, 0);
    for (int i = 0; i < m_model.buttonCount(); ++i) {
        const ButtonRec& button = m_model.button(i);
        // A hidden button is not drawn but still takes its place, so the buttons after it keep
        // their positions.
        if (!button.hidden)
            drawButton(p, sheet, i, at);
        // A stack advances by each button's height plus gap, a row by its Width plus gap.
        if (m_model.vertical())
            at.ry() += button.height + button.gap;
        else
            at.rx() += button.Width + button.gap;
    }
}

void ctlButtonGroup::drawButton(QPainter& p, const QImage& sheet, int index, QPoint at)
{
    const ButtonRec& button = m_model.button(index);
    const ButtonStyleMetrics style = m_model.styleMetrics();
    const int id = index + 1;
    // Pressed beats hover: the pressed button is state 2 even while the pointer is over it.
    const int state = m_model.pressed() == id ? 2 : m_model.hover() == id ? 1 : 0;
    const int column = state * StateColumn;
    const int h = style.height, w = button.Width;
    if (m_model.frameColor() > 0) {
        p.setPen(colorOf(m_model.frameColor()));
        p.drawRect(QRect(at.x() - 1, at.y() - 1, w + 1, h + 1));
    }
    // The face is three slices from the state's column: a 4-pixel left cap, a 4-pixel middle
    // stretched to w minus 8, and a right cap; for a hover button 80 wide the sources start at x
    // 15, 20 and 25, and the right cap lands at at.x plus 76.
    p.drawImage(QRect(at.x(), at.y(), 4, h), sheet, QRect(column, style.faceRowY, 4, h));
    p.drawImage(QRect(at.x() + 4, at.y(), std::max(0, w - 8), h), sheet,
                QRect(column + 5, style.faceRowY, 4, h));
    p.drawImage(QRect(at.x() + w - 4, at.y(), 4, h), sheet,
                QRect(column + 10, style.faceRowY, 4, h));
    int shift = 0;
    // Check states 1 to 3 draw the matching mark and push the caption 10 pixels right; any other
    // value draws no mark.
    if (button.checkState >= 1 && button.checkState <= 3) {
        p.drawImage(QPoint(at.x() + 6, at.y() + 1), sheet,
                    QRect((button.checkState - 1) * StateColumn, TickRow, 14, 15));
        shift += 10;
    }
    // A pressed button moves its large icon and caption down one pixel.
    const int down = state == 2 ? 1 : 0;
    // Icons are looked up only for ids up to IconButtons, even when the button carries a marker.
    if (button.largeIconMarker > 0 && id <= ButtonGroupModel::IconButtons) {
        const LargeIconRec& icon = m_model.largeIcon(id);
        const IconSprite& s = icon.sprite;
        p.drawImage(QPoint(at.x() + icon.iconX, at.y() + icon.iconY + down),
                    m_art.sheet(art::sheet::BtnIcons, artStyle()), QRect(s.x, s.y, s.width, s.height));
    }
    if (button.smallIconMarker > 0 && id <= ButtonGroupModel::IconButtons) {
        const SmallIconRec& icon = m_model.smallIcon(id);
        const IconSprite& s = icon.sprite;
        if (s.width > 0) {
            // Sprites 12 high come from the 12-pixel strip and all other heights from the 15-pixel
            // strip.
            const QString strip = s.height == 12 ? art::sheet::SrcBtnIcons12H
                                                 : art::sheet::SrcBtnIcons15H;
            // The state cells of a small icon sit side by side with a one-pixel gap: a 16-wide
            // sprite draws hover from x plus 17 and pressed from x plus 34.
            p.drawImage(QPoint(at.x() + icon.x, at.y() + icon.y), m_art.sheet(strip, artStyle()),
                        QRect(s.x + state * (s.width + 1), s.y, s.width, s.height));
        }
        // The caption shift is added whenever the marker is set, even when the sprite has no
        // width.
        shift += icon.captionShift;
    }
    drawCaption(p, button, QPoint(at.x(), at.y() + down), shift);
}

void ctlButtonGroup::drawCaption(QPainter& p, const ButtonRec& button, QPoint at, int shift)
{
    const ButtonStyleMetrics style = m_model.styleMetrics();
    const bool twoLines = m_model.twoLineCaptions();
    // Two-line mode sets every caption in 12-pixel text, one-line captions included; otherwise the
    // style's size applies.
    const QFont font = captionFont(twoLines ? 12 : style.fontPx, m_largeText);
    p.setFont(font);
    QColor color(Qt::black);
    // Disabled colour beats a text colour set on the button, which beats black.
    if (button.disabled)
        color = colorOf(ButtonGroupModel::DisabledTextColor);
    else if (button.textColorSet)
        color = colorOf(button.textColor);
    p.setPen(color);
    const QFontMetrics metrics(font);
    const int centre = at.x() + button.captionCentre + shift;
    const auto centred = [&](const QString& text, int baseline) {
        p.drawText(centre - metrics.horizontalAdvance(text) / 2, at.y() + baseline, text);
    };
    // Baselines 13 and 27 stack two lines; a one-line caption in two-line mode sits on baseline 20
    // instead of the style's baseline.
    if (twoLines && button.twoLine) {
        centred(button.firstLine, 13);
        centred(button.secondLine, 27);
    } else {
        centred(button.firstLine, twoLines ? 20 : style.baseline);
    }
}

void ctlButtonGroup::drawCustom(QImage& image)
{
    // Skin 2 takes the close sheet, 1 the green one, any other skin the plain custom sheet.
    const QString& id = m_model.skin() == 2   ? art::sheet::SrcBtnCustomClose
                        : m_model.skin() == 1 ? art::sheet::SrcBtnCustomGreen
                                              : art::sheet::SrcBtnCustom;
    const QImage sheet = m_art.sheet(id, artStyle());
    QPainter p(&image);
    for (int i = 0; i < m_model.buttonCount(); ++i) {
        if (m_model.button(i).hidden)
            continue;
        const int id = i + 1;
        const int state = m_model.pressed() == id ? 2 : m_model.hover() == id ? 1 : 0;
        // Custom buttons are fixed 21 by 17 cells, one sheet row per button 18 pixels apart and
        // one state column per 22 pixels, placed 22 pixels apart; frame, check marks, icons and
        // captions are not drawn here.
        p.drawImage(QPoint(22 * i, 0), sheet, QRect(state * 22, 18 * i, 21, 17));
    }
}

void ctlButtonGroup::drawCorners(QImage& image)
{
    const int corner = m_model.cornerColor();
    // Zero or a negative value leaves the corners as drawn.
    if (corner <= 0)
        return;
    const QRgb rgb = colorOf(corner).rgb();
    // The four outermost pixels of the picture are set, at width minus one and height minus one.
    const int w = image.width() - 1, h = image.height() - 1;
    for (QPoint pt : {QPoint(0, 0), QPoint(0, h), QPoint(w, h), QPoint(w, 0)})
        image.setPixel(pt, rgb);
}
