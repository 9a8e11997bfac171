// Drawing and mouse handling of the tab strip; order and layout live in TabGroupModel.
#include "controls/ui/ctlTabGroup.h"

#include "common/QtTextMeasure.h"
#include "common/modTextSize.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor TabAreaColor(170, 170, 170);
const QColor UnusedLeftColor(50, 50, 50);
const QColor FreeRightColor(100, 100, 100);
const QColor RaisedCaption(255, 255, 255);
const QColor OtherCaption(190, 190, 190);
// Captions are measured in the font they are drawn in, bold, so that a tab is as wide as its
// caption drawn and a long caption stays clear of the disc and the menu symbol.
const QString CaptionFont = QStringLiteral("Arial");
// Together with CaptionFont and CaptionBold this is the font given both to the model's width
// measure and to pRedraw.
constexpr int CaptionHeight = 12;
constexpr bool CaptionBold = true;
} // namespace

ctlTabGroup::ctlTabGroup(const art::ArtRegistry& art, const modTextSize& textSize, QWidget* parent)
    : DrawnControl(parent), m_art(art),
      m_model([&textSize](const QString& text) {
          // Only the width is handed to the model; the height pGetTextSize fills in is not used.
          int width = 0, height = 0;
          textSize.pGetTextSize(text, CaptionFont, CaptionHeight, CaptionBold, width, height);
          return width;
      })
{
    // The hover timer ticks every 250 ms while the model says it should run.
    m_timer.setInterval(250);
    connect(&m_timer, &QTimer::timeout, this, &ctlTabGroup::Timer1_Timer);
}

void ctlTabGroup::pSetPosAndSize(int Left, int Top, int Width, int Height)
{
    setGeometry(Left, Top, Width, Height);
    // The model gets the size at once, since it lays the tabs out from it, without waiting for the
    // resize event.
    m_model.setSize(Width, Height);
}

void ctlTabGroup::resizeEvent(QResizeEvent* event)
{
    DrawnControl::resizeEvent(event);
    m_model.setSize(width(), height());
}

void ctlTabGroup::pTabAdd(int TabIdx, const QString& Text, bool MakeRaised)
{
    // Each edit redraws only when the model reports that something changed.
    if (m_model.add(TabIdx, Text, MakeRaised))
        pRedraw();
}

void ctlTabGroup::pTabTextSet(int TabIdx, const QString& Text, bool MakeRaised)
{
    if (m_model.setText(TabIdx, Text, MakeRaised))
        pRedraw();
}

void ctlTabGroup::pTabDelete(int TabIdx)
{
    if (m_model.remove(TabIdx))
        pRedraw();
}

void ctlTabGroup::pSetTabRaised(int TabIdx)
{
    if (m_model.setRaised(TabIdx))
        pRedraw();
}

void ctlTabGroup::pTabMoveLeft(int TabIdx)
{
    if (m_model.moveLeft(TabIdx))
        pRedraw();
}

void ctlTabGroup::pTabMoveRight(int TabIdx)
{
    if (m_model.moveRight(TabIdx))
        pRedraw();
}

void ctlTabGroup::pSetTabNeedToSave(int TabIdx, bool Value)
{
    if (m_model.setNeedToSave(TabIdx, Value))
        pRedraw();
}

void ctlTabGroup::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_model.mouseMove(pos.x(), pos.y()))
        pRedraw();
    syncTimer(m_timer, m_model.timerRunning());
}

void ctlTabGroup::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const TabPress press = m_model.mouseDown(pos.x(), pos.y());
    // The strip is redrawn on every press; TabClick goes out before TabMenuClick, and neither goes
    // out when the press hit no tab.
    pRedraw();
    if (press.tab < 0)
        return;
    emit TabClick(press.tab);
    if (press.menu)
        emit TabMenuClick(press.tab);
}

void ctlTabGroup::mouseReleaseEvent(QMouseEvent* event)
{
    // The model is told whether the right button was released; it decides whether to redraw and
    // which tab the pop-up menu belongs to.
    const TabRelease release = m_model.mouseUp(event->button() == Qt::RightButton);
    if (release.redraw)
        pRedraw();
    if (release.popUp)
        emit PopUpMenuShow(release.popUpTab);
}

void ctlTabGroup::Timer1_Timer() { timerTickAt(cursorPos()); }

void ctlTabGroup::timerTickAt(QPoint pos)
{
    if (m_model.timerTick(pos.x(), pos.y()))
        pRedraw();
    syncTimer(m_timer, m_model.timerRunning());
}


void ctlTabGroup::pRedraw()
{
    QImage& image = surface(TabAreaColor);
    QPainter p(&image);
    // The strip is laid out left to right: unused width in dark grey, then the tabs' total width,
    // then the free rest; with unused 30, total 400 and free 70, these fill x 0 to 29, 30 to 429
    // and 430 to 499.
    const int unused = m_model.unusedLeftWidth(), h = image.height();
    if (unused > 0)
        p.fillRect(QRect(0, 0, unused, h), UnusedLeftColor);
    p.fillRect(QRect(unused, 0, m_model.totalWidth(), h), TabAreaColor);
    if (m_model.freeRightWidth() > 0)
        p.fillRect(QRect(unused + m_model.totalWidth(), 0, m_model.freeRightWidth(), h),
                   FreeRightColor);
    // drawTab measures captions with the painter's font, so the font must be set before the tabs
    // are drawn.
    p.setFont(measuredFont(CaptionFont, CaptionHeight, CaptionBold));
    int x = unused + TabGroupModel::LeftMargin;
    for (int tabIdx : m_model.order()) {
        // Empty slots in the order and tabs that do not exist are skipped and take no room.
        if (tabIdx < 0 || !m_model.tab(tabIdx).exists)
            continue;
        drawTab(p, tabIdx, x);
        x += m_model.tab(tabIdx).tabWidth + TabGroupModel::TabGap;
    }
    update();
}

void ctlTabGroup::drawTab(QPainter& p, int tabIdx, int x)
{
    const TabRec& tab = m_model.tab(tabIdx);
    const int id = tabIdx + 1;
    const bool raised = m_model.raised() == id;
    // A raised tab is 19 high from the top; the others are 17 high from y 2, so all faces end at y
    // 19.
    const int faceHeight = raised ? 19 : 17, row = raised ? 18 : 0, top = raised ? 0 : 2;
    // Pressed picks column 48, hover 24, otherwise 0; pressed wins over hover.
    const int column = m_model.pressed() == id ? 48 : m_model.hover() == id ? 24 : 0;
    const QImage faces = m_art.sheet(art::sheet::SrcTab, artStyle());
    const int w = tab.tabWidth;
    // Three 7-pixel slices from the column, column plus 8 and column plus 16 make the face, the
    // middle one stretched to the tab width minus 14.
    p.drawImage(QRect(x, top, 7, faceHeight), faces, QRect(column, row, 7, faceHeight));
    p.drawImage(QRect(x + 7, top, std::max(0, w - 14), faceHeight), faces,
                QRect(column + 8, row, 7, faceHeight));
    p.drawImage(QRect(x + w - 7, top, 7, faceHeight), faces, QRect(column + 16, row, 7, faceHeight));
    // The disc takes the cell at x 22 when the tab needs saving and the one at x 11 when it does
    // not.
    p.drawImage(QPoint(x + 4, raised ? 4 : 5), m_art.sheet(art::sheet::SrcTabDisc, artStyle()),
                QRect(tab.needToSave ? 22 : 11, 0, 11, 11));
    int menuColumn = 0;
    // Tabs that are not raised use the menu cell at 0; a raised tab uses 12 unless the menu part
    // is hit, then 36 while pressed and 24 otherwise.
    if (raised)
        menuColumn = !tab.menuHit ? 12 : m_model.pressed() == id ? 36 : 24;
    p.drawImage(QPoint(x + w - 17, top + (raised ? 5 : 3)),
                m_art.sheet(art::sheet::SrcTabMenu, artStyle()), QRect(menuColumn, 0, 11, 11));
    p.setPen(raised ? RaisedCaption : OtherCaption);
    const QFontMetrics metrics(p.font());
    // The caption is cut with an ellipsis only when its measured width exceeds the room the model
    // gave it, and is then centred on captionCentre.
    const QString caption = tab.captionRoom < tab.textWidth
                                ? metrics.elidedText(tab.Text, Qt::ElideRight, tab.captionRoom)
                                : tab.Text;
    p.drawText(x + tab.captionCentre - metrics.horizontalAdvance(caption) / 2,
               top + (raised ? 14 : 13), caption);
}
