// The shared look and placement of the editor tools' windows.
#include "tools/ui/ToolWindowLook.h"

#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/QtColor.h"
#include "tools/ToolWindowColors.h"

#include <QWidget>

#include <algorithm>

void setUpToolFrame(ctlFormStyle* frame, QWidget* host, const QString& caption,
                    bool hideWhenClosed, int minWidth, int minHeight)
{
    // The host becomes the frame's client first. Every option is set before pRefresh, and the size
    // limits are given after it.
    frame->Client(host);
    frame->uSkin(1);
    frame->uSkinColor(2);
    frame->uCaption(caption);
    frame->uDocking(false);
    frame->uFormDrag(false);
    frame->uMenuButton(false);
    frame->uStayOnTopButton(false);
    frame->uHelpButton(true);
    frame->uBorderPctBoxs(false);
    frame->uHideWhenClosed(hideWhenClosed);
    frame->uResizable(true);
    frame->uClientCls(true);
    frame->pRefresh();
    frame->pUpdateSizeLimits(minWidth, 800, minHeight, 1000);
}

void placeFromSettings(QWidget* window, int posX, int posY, int& width, int& height)
{
    // A saved 150 x 600 becomes 200 x 600. The references write the 200 back into the caller's
    // settings record.
    width = std::max(width, 200);
    height = std::max(height, 200);
    window->resize(width, height);
    moveOnScreen(*window, QPoint(posX, posY));
}

void darkTextBox(QWidget* box, const QString& family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    box->setPalette(palette);
}

void setTextColourOption(QWidget* box, int option)
{
    Color colour;
    // Only the Text role is changed, so a Base colour set earlier by darkTextBox stays.
    toolColorOption(option, colour);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    box->setPalette(palette);
}

int toolFontSize(int& fontsize)
{
    // 5 becomes 7, 20 becomes 14 and 10 stays. The clamped value is both written back into the
    // setting and returned.
    fontsize = std::clamp(fontsize, 7, 14);
    return fontsize;
}

void placeBesideOwner(QWidget* window, QWidget* owner, int posX, int posY, bool alignToRight)
{
    // With no owner there is no edge to measure from, so moveToolDialog is not called.
    if (!owner)
        return;
    moveToolDialog(*window, *owner, posX, posY, alignToRight);
}
