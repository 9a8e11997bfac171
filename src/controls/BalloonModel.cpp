// Balloon geometry, shape and timer rules.
#include "controls/BalloonModel.h"

#include <QPolygon>

void BalloonModel::show(const BalloonRequest& request, QPoint ownerPos)
{
    m_secondTailX = 0;
    m_flashSteps = request.flashNum * 2 + 1;
    m_flashTick = 0;
    m_showHelpButton = request.showHelpButton;
    m_helpButtonPresent = request.showHelpButton;
    m_showIcon = !request.hideIcon;
    m_title = request.title;
    m_message = request.message;
    m_timeoutTicks = request.displaySecs >= 1 ? request.displaySecs * 5 : 0;
    m_fillColor = request.color > 0 ? request.color : Red;
    m_bodyWidth = request.balloonWidth < 100 ? 430 : request.balloonWidth;
    m_bodyHeight = request.balloonHeight < 50 ? 100 : request.balloonHeight;
    m_tailKind = request.tail ? 1 : 0;
    if (m_tailKind == 0) {
        m_bodyTop = 0;
        m_window = QRect(request.x, request.y, m_bodyWidth, m_bodyHeight);
    } else {
        const int height = m_bodyHeight + TailHeight;
        m_bodyTop = m_tailKind == 2 ? TailHeight : 0;
        const int top = m_tailKind == 2 ? request.y : request.y - height;
        m_window = QRect(request.x - TailTipX, top, m_bodyWidth, height);
    }
    m_ownerPos = ownerPos;
    m_offset = m_window.topLeft() - ownerPos;
}

QRegion BalloonModel::shape() const
{
    // A round rectangle: two crossed rectangles, and an ellipse of the corner's size at each corner.
    const int d = 2 * Corner;
    QRegion region = QRegion(QRect(Corner, m_bodyTop, m_bodyWidth + 1 - d, m_bodyHeight + 1))
             + QRegion(QRect(0, m_bodyTop + Corner, m_bodyWidth + 1, m_bodyHeight + 1 - d));
    for (int cx : {0, m_bodyWidth + 1 - d}) {
        for (int cy : {m_bodyTop, m_bodyTop + m_bodyHeight + 1 - d})
            region += QRegion(QRect(cx, cy, d, d), QRegion::Ellipse);
    }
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
    const int left = m_showIcon ? 62 : 20;
    const int top = m_bodyTop + (m_title.isEmpty() ? 15 : 40);
    return QRect(QPoint(left, top), QPoint(400 - 1, m_bodyTop + 110 - 1));
}

QPoint BalloonModel::fillButtonBlock(BtnGrpProps& block) const
{
    block.Color = m_fillColor;
    if (m_showHelpButton) {
        block.Count = 2;
        block.Caption[0] = QStringLiteral("Help");
        block.BtnWidth[0] = 46;
        block.BtnGap[0] = 4;
        block.Caption[1] = QStringLiteral("OK");
        block.BtnWidth[1] = 36;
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
    if (m_flashSteps > 0 && ++m_flashTick > m_flashPeriod) {
        m_flashTick = 0;
        result.redraw = true;
        result.textColor = m_flashSteps % 2 == 1 ? 0 : Red;
        --m_flashSteps;
    }
    if (!ownerVisible) {
        result.unload = true;
        return result;
    }
    if (m_timeoutTicks > 0 && m_timeoutTicks-- == 1) {
        result.unload = true;
        return result;
    }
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
    if (m_helpButtonPresent && index == 0)
        return BalloonButtonAction::AskOwnerForHelp;
    return BalloonButtonAction::Close;
}
