// Balloon geometry, shape and timer rules.
#include "controls/BalloonModel.h"

#include <QPolygon>

#include <algorithm>
#include <cstdint>

void BalloonModel::reset()
{
    // Clears the settings that only the extended balloon uses, so a plain balloon after an
    // extended one gets no delay, check box, custom buttons, second tail or see-through look. The
    // flash counter also starts again.
    m_secondTailX = 0;
    m_showDelayTicks = 0;
    m_transparent = false;
    m_showCheckBox = false;
    m_customCount = 0;
    m_flashTick = 0;
    m_frameColor = FrameColor;
}

void BalloonModel::show(const BalloonRequest& request, QPoint ownerPos)
{
    reset();
    // Every blink is two colour changes plus one final step. For example, flashNum 2 gives 5 steps
    // (black, red, black, red, black), which ends on black.
    m_flashSteps = request.flashNum * 2 + 1;
    m_showHelpButton = request.showHelpButton;
    m_showIcon = !request.hideIcon;
    m_title = request.title;
    m_message = request.message;
    // displaySecs 3 gives 15 ticks, each of TickMs.
    m_timeoutTicks = request.displaySecs >= 1 ? request.displaySecs * 5 : 0;
    m_fillColor = request.color > 0 ? request.color : Red;
    m_bodyWidth = request.balloonWidth < 100 ? 430 : request.balloonWidth;
    m_bodyHeight = request.balloonHeight < 50 ? 100 : request.balloonHeight;
    m_tailKind = request.tail ? 1 : 0;
    place(request.x, request.y, ownerPos);
}

void BalloonModel::showEx(int x, int y, BalloonExParams& params, QPoint ownerPos)
{
    reset();
    m_bodyWidth = std::max(100, params.bodyWidth);
    m_bodyHeight = std::max(50, params.bodyHeight);
    m_frameColor = params.frameColor;
    m_fillColor = params.fillColor;
    // For example, 1000 ms gives 5 ticks, and anything below 200 ms gives 0, which shows at once.
    // The 64-bit product cannot overflow for a large int delay.
    m_showDelayTicks = int(std::int64_t(std::max(0, params.showDelayMs)) * 5 / 1000);
    m_flashSteps = params.flashCount * 2 + 1;
    m_showIcon = params.showIcon;
    m_showHelpButton = params.showHelpButton;
    m_showCheckBox = params.showCheckBox;
    // A tail kind outside 0..2 becomes no tail.
    m_tailKind = params.tailKind >= 0 && params.tailKind <= 2 ? params.tailKind : 0;
    m_secondTailX = params.secondTailX;
    m_title = params.title;
    m_message = params.message;
    m_customCount = std::clamp(params.customButtonCount, 0, 2);
    for (int i = 0; i < 2; ++i) {
        m_customCaptions[i] = params.customCaptions[i];
        // A width text that is not a number converts to 0, and a negative width is raised to 0.
        m_customWidths[i] = std::max(0, params.customWidths[i].trimmed().toInt());
    }
    // Extended balloons never time out; only a hidden owner or a button closes them.
    m_timeoutTicks = 0;
    m_transparent = true;
    // The caller's record goes back to its defaults after it is read, so the next extended balloon
    // starts from fresh settings.
    params = BalloonExParams();
    place(x, y, ownerPos);
}

// The window's rectangle from the point and the tail: with a tail the tip touches x, y.
void BalloonModel::place(int x, int y, QPoint ownerPos)
{
    if (m_tailKind == 0) {
        m_bodyTop = 0;
        m_window = QRect(x, y, m_bodyWidth, m_bodyHeight);
    } else {
        // A tail makes the window TailHeight taller, and the left edge is shifted by TailTipX so
        // the tip lands on x. For example, x 300, y 200, kind 1 and a 430x100 body give the window
        // (250, 60, 430, 140).
        const int height = m_bodyHeight + TailHeight;
        m_bodyTop = m_tailKind == 2 ? TailHeight : 0;
        const int top = m_tailKind == 2 ? y : y - height;
        m_window = QRect(x - TailTipX, top, m_bodyWidth, height);
    }
    m_ownerPos = ownerPos;
    // tick uses this offset to move the balloon along with its owner.
    m_offset = m_window.topLeft() - ownerPos;
}

QRegion BalloonModel::shape() const
{
    // A round rectangle: two crossed rectangles, and an ellipse of the corner's size at each corner.
    const int d = 2 * Corner;
    // One band is cut short by a corner at each side, the other is cut short at the top and
    // bottom. Together they cover bodyWidth+1 by bodyHeight+1 pixels from bodyTop.
    QRegion region = QRegion(QRect(Corner, m_bodyTop, m_bodyWidth + 1 - d, m_bodyHeight + 1))
             + QRegion(QRect(0, m_bodyTop + Corner, m_bodyWidth + 1, m_bodyHeight + 1 - d));
    // With Corner 15 and width 430, the corner circles of diameter 30 start at x 0 and x 401.
    for (int cx : {0, m_bodyWidth + 1 - d}) {
        for (int cy : {m_bodyTop, m_bodyTop + m_bodyHeight + 1 - d})
            region += QRegion(QRect(cx, cy, d, d), QRegion::Ellipse);
    }
    // Kind 1 is a triangle below the body with its tip straight under the base's left end; kind 2
    // is the mirror above the body. The tip of the first tail is at window x TailTipX, where place
    // puts the requested point.
    auto addTail = [&](int x) {
        if (m_tailKind == 1)
            region += QRegion(QPolygon({QPoint(x, m_bodyHeight), QPoint(x, m_bodyHeight + TailHeight),
                                        QPoint(x + TailWidth, m_bodyHeight)}));
        else if (m_tailKind == 2)
            region += QRegion(QPolygon({QPoint(x, TailHeight), QPoint(x, 0),
                                        QPoint(x + TailWidth, TailHeight)}));
    };
    addTail(TailTipX);
    if (m_secondTailX > 0)
        addTail(m_secondTailX);
    return region;
}

QRect BalloonModel::messageRect() const
{
    // The message starts to the right of the icon when there is one, and lower when a title is
    // shown.
    const int left = m_showIcon ? 62 : 20;
    const int top = m_bodyTop + (m_title.isEmpty() ? 15 : 40);
    // The bottom-right corner is fixed at (399, bodyTop + 109) whatever the body size.
    return QRect(QPoint(left, top), QPoint(400 - 1, m_bodyTop + 110 - 1));
}

QPoint BalloonModel::fillButtonBlock(BtnGrpProps& block) const
{
    block.Color = m_fillColor;
    if (m_customCount > 0) {
        // Custom buttons sit centred at the bottom of the body, 4 pixels apart.
        block.Count = m_customCount;
        int rowWidth = 0;
        for (int i = 0; i < m_customCount; ++i) {
            block.Caption[i] = m_customCaptions[i];
            block.BtnWidth[i] = m_customWidths[i];
            block.BtnGap[i] = i + 1 < m_customCount ? 4 : 0;
            rowWidth += m_customWidths[i] + block.BtnGap[i];
        }
        // For example, body width 430 with widths 80 and 60 gives a row of 80 + 4 + 60 = 144,
        // starting at (430 - 144) / 2 = 143.
        return {(m_bodyWidth - rowWidth) / 2, m_bodyTop + m_bodyHeight - 40};
    }
    if (m_showHelpButton) {
        block.Count = 2;
        block.Caption[0] = QStringLiteral("Help");
        block.BtnWidth[0] = 46;
        block.BtnGap[0] = 4;
        block.Caption[1] = QStringLiteral("OK");
        block.BtnWidth[1] = 36;
        // Help and OK take 46 + 4 + 36 = 86 pixels, so a start 100 from the right edge leaves 14
        // spare. A lone OK at 45 from the right leaves 9.
        return {m_bodyWidth - 100, m_bodyTop + 10};
    }
    block.Count = 1;
    block.Caption[0] = QStringLiteral("OK");
    block.BtnWidth[0] = 36;
    return {m_bodyWidth - 45, m_bodyTop + 10};
}

BalloonTick BalloonModel::tick(bool ownerVisible, QPoint ownerPos)
{
    BalloonTick result;
    // Every tick with a delay left counts it down, and earlier ticks fall through to the rest. The
    // tick that takes it from 1 to 0 reports showNow and nothing else.
    if (m_showDelayTicks > 0 && m_showDelayTicks-- == 1) {
        result.showNow = true;
        return result;
    }
    // A step comes once flashTick passes m_flashPeriod; with m_flashPeriod 0 that is every tick.
    if (m_flashSteps > 0 && ++m_flashTick > m_flashPeriod) {
        m_flashTick = 0;
        result.redraw = true;
        // Odd steps draw black and even steps red, so the last step, 1, leaves the text black.
        result.textColor = m_flashSteps % 2 == 1 ? 0 : Red;
        --m_flashSteps;
    }
    // A hidden owner unloads the balloon even with time left; a flash redraw from this tick goes
    // back with the unload.
    if (!ownerVisible) {
        result.unload = true;
        return result;
    }
    // With 15 ticks the 15th tick unloads, because the post-decrement compares the old value.
    if (m_timeoutTicks > 0 && m_timeoutTicks-- == 1) {
        result.unload = true;
        return result;
    }
    // The window keeps its show-time offset from the owner, so it moves by exactly as much as the
    // owner moved.
    if (ownerPos != m_ownerPos) {
        m_ownerPos = ownerPos;
        result.move = true;
        result.movedTo = ownerPos + m_offset;
        m_window.moveTopLeft(result.movedTo);
    }
    return result;
}

BalloonButtonAction BalloonModel::buttonClick(int index) const
{
    // With custom buttons every index answers the owner. Otherwise index 0 asks for help only when
    // the help button is shown, and any other index closes.
    if (m_customCount > 0)
        return BalloonButtonAction::AnswerOwnerAndClose;
    if (m_showHelpButton && index == 0)
        return BalloonButtonAction::AskOwnerForHelp;
    return BalloonButtonAction::Close;
}
