// The shapes of the menu pictures, each drawn flat into the picture's rectangle.
#include "shell/menus/MenuIconShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace MenuIcons {

namespace {

// Round caps and joins keep the ends of short strokes soft at these small sizes. Callers that pass
// no width get 1.4.
QPen pen(const QColor& color, qreal width = 1.4)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves the grey 1 px pen and the white brush set on the painter, so a caller that draws after it
// sets its own pen or brush first.
void page(QPainter& p, const QRectF& r)
{
    p.setPen(pen(QColor(kGrey), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

// The lens is a circle whose diameter is 62% of the area's width, in the top-left corner. The
// handle runs from 85% along the lens's box diagonal to the bottom-right corner. For a width of
// 12, d is 7.44 and the handle starts about 6.3 px in from the left and top.
void magnifier(QPainter& p, const QRectF& r, const QColor& color)
{
    const qreal d = r.width() * 0.62;
    p.setPen(pen(color, 1.6));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(r.left(), r.top(), d, d));
    p.drawLine(QPointF(r.left() + d * 0.85, r.top() + d * 0.85), r.bottomRight());
}

// Each line sits in the middle of its own equal band, at y = top + height * (i + 0.5) / count.
// With a height of 10 and a count of 2 the lines fall at top + 2.5 and top + 7.5. A count of 0
// draws nothing and never divides.
void lines(QPainter& p, const QRectF& r, int count, const QColor& color)
{
    p.setPen(pen(color, 1.2));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + r.height() * (i + 0.5) / count;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Four spokes are drawn at 0, 45, 90 and 135 degrees. pointAt(-1.0) extends each spoke back
// through the centre, so they end in eight teeth. The white hub of 55% of the radius drawn
// afterwards covers where the spokes cross.
void gear(QPainter& p, const QPointF& c, qreal radius, const QColor& color)
{
    p.setPen(pen(color, 2.0));
    for (int i = 0; i < 4; ++i) {
        QLineF spoke(c, c + QPointF(radius, 0));
        spoke.setAngle(i * 45.0);
        p.drawLine(QLineF(spoke.pointAt(-1.0), spoke.p2()));
    }
    p.setBrush(Qt::white);
    p.setPen(pen(color, 1.4));
    p.drawEllipse(c, radius * 0.55, radius * 0.55);
}

// A disc with a white mark drawn in strokes, so no font is needed: "i" or "?".
void markDisc(QPainter& p, const QRectF& r, bool question, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // u is a tenth of the disc's width, so the mark scales with the disc.
    const qreal u = r.width() / 10.0;
    p.setBrush(Qt::white);
    // The dot is shared by both marks and sits 2.2 units above the disc's bottom edge.
    p.drawEllipse(QPointF(c.x(), r.bottom() - 2.2 * u), 0.9 * u, 0.9 * u);
    p.setPen(pen(Qt::white, 1.5 * u));
    p.setBrush(Qt::NoBrush);
    if (question) {
        // The hook starts left of centre and curves over the top to the right. It then bends back
        // through the centre and ends 1.5 units below it, leaving a gap above the dot.
        QPainterPath hook(QPointF(c.x() - 2 * u, c.y() - 1.5 * u));
        hook.cubicTo(QPointF(c.x() - 2 * u, c.y() - 4.5 * u),
                     QPointF(c.x() + 2.5 * u, c.y() - 4.5 * u),
                     QPointF(c.x() + 2 * u, c.y() - 1.5 * u));
        hook.quadTo(QPointF(c.x(), c.y()), QPointF(c.x(), c.y() + 1.5 * u));
        p.drawPath(hook);
    } else {
        // The stem of the "i" stops 2 units below the centre, short of the dot.
        p.drawLine(QPointF(c.x(), c.y() - 1.5 * u), QPointF(c.x(), c.y() + 2 * u));
    }
}

void arrow(QPainter& p, const QRectF& r, bool left, const QColor& color)
{
    const qreal mid = r.center().y();
    // The head is a triangle taking half the width, with its tip on the left or right edge. The
    // shaft is a 3 px bar from the head's base to the far edge. min and max keep that rectangle
    // the right way round for both directions.
    const qreal tip = left ? r.left() : r.right();
    const qreal back = left ? r.right() : r.left();
    const qreal head = left ? r.left() + r.width() * 0.5 : r.right() - r.width() * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(
        QPolygonF({QPointF(tip, mid), QPointF(head, r.top()), QPointF(head, r.bottom())}));
    p.drawRect(
        QRectF(QPointF(std::min(head, back), mid - 1.5), QPointF(std::max(head, back), mid + 1.5)));
}

void speaker(QPainter& p, const QRectF& r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The box spans the first 40% of w and 35% to 65% of the height. The cone then flares to the
    // full height at w, which is 55% of the area's width.
    const qreal w = r.width() * 0.55;
    p.drawPolygon(QPolygonF({QPointF(r.left(), r.top() + r.height() * 0.35),
                             QPointF(r.left() + w * 0.4, r.top() + r.height() * 0.35),
                             QPointF(r.left() + w, r.top()), QPointF(r.left() + w, r.bottom()),
                             QPointF(r.left() + w * 0.4, r.top() + r.height() * 0.65),
                             QPointF(r.left(), r.top() + r.height() * 0.65)}));
}

// Pages, folders, disks, screens and lists: the file and view commands.
void paintFileShape(QPainter& p, const QRectF& r, const Look& look)
{
    const QColor color(look.color);
    const QPointF c = r.center();
    // A shape not listed here falls to default and draws nothing, which lets paintShape call every
    // painter.
    switch (look.shape) {
    case Shape::Plain:
        p.setPen(pen(color.darker(140), 1.0));
        p.setBrush(color);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);
        break;
    case Shape::Cross:
        p.setPen(pen(color, 2.2));
        p.drawLine(r.topLeft() + QPointF(2, 2), r.bottomRight() - QPointF(2, 2));
        p.drawLine(r.topRight() + QPointF(-2, 2), r.bottomLeft() + QPointF(2, -2));
        break;
    case Shape::Window:
        // The top 30% is filled with the colour as a title bar.
        page(p, r);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.3), color);
        break;
    case Shape::Folder:
    // Folder and Tree share the body and the tab. Tree only adds two white lines in the body's
    // lower part.
    case Shape::Tree:
        p.setPen(pen(color.darker(150), 1.0));
        p.setBrush(color);
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.25, r.width(), r.height() * 0.7));
        p.drawRect(
            QRectF(r.left(), r.top() + r.height() * 0.1, r.width() * 0.45, r.height() * 0.2));
        if (look.shape == Shape::Tree)
            lines(p, r.adjusted(3, r.height() * 0.45, -3, -2), 2, Qt::white);
        break;
    case Shape::Disk:
    case Shape::DiskPen:
    case Shape::Eject:
        p.setPen(pen(color.darker(150), 1.0));
        p.setBrush(color);
        // The half-pixel inset puts the 1 px outline on pixel centres. The white label then covers
        // the top 35%, 3 px in from each side.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(QRectF(r.left() + 3, r.top() + 1, r.width() - 6, r.height() * 0.35), Qt::white);
        // DiskPen adds an orange stroke from the centre to the bottom-right corner. Eject adds a
        // white triangle pointing up near the bottom.
        if (look.shape == Shape::DiskPen) {
            p.setPen(pen(QColor(kOrange), 2.0));
            p.drawLine(c, r.bottomRight());
        } else if (look.shape == Shape::Eject) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPolygon(
                QPolygonF({QPointF(c.x() - 3, r.bottom() - 3), QPointF(c.x() + 3, r.bottom() - 3),
                           QPointF(c.x(), r.bottom() - 7)}));
        }
        break;
    case Shape::Page: page(p, r.adjusted(2, 0, -2, 0)); break;
    case Shape::PageCross:
        page(p, r.adjusted(2, 0, -2, 0));
        p.setPen(pen(color, 1.8));
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        p.drawLine(c + QPointF(3, -3), c + QPointF(-3, 3));
        break;
    case Shape::PageSearch:
        page(p, r.adjusted(0, 0, -4, 0));
        // The page gives up 4 px on the right, and the magnifier fills the bottom-right 65% over
        // it.
        magnifier(p, r.adjusted(r.width() * 0.35, r.height() * 0.35, 0, 0), QColor(kDark));
        break;
    case Shape::Pages:
        // Two pages offset by 4 px. The text lines go only on the front one.
        page(p, r.adjusted(0, 0, -4, -4));
        page(p, r.adjusted(4, 4, 0, 0));
        lines(p, r.adjusted(6, 6, -2, -2), 2, color);
        break;
    case Shape::Clipboard:
        p.setPen(pen(color.darker(150), 1.0));
        p.setBrush(color);
        p.drawRect(r.adjusted(1, 1, -1, 0));
        page(p, r.adjusted(3, 3, -3, -2));
        // The clip is a dark 4 x 3 block centred on the top edge.
        p.fillRect(QRectF(c.x() - 2, r.top(), 4, 3), QColor(kDark));
        break;
    case Shape::Screen:
        p.setPen(pen(QColor(kGrey), 1.0));
        p.setBrush(QColor(kDark));
        p.drawRect(r.adjusted(0.5, 1.5, -0.5, -1.5));
        // The prompt is drawn white when the look's colour is the grey, so it still shows on the
        // dark screen; otherwise it takes the look's colour.
        p.setPen(pen(color == QColor(kGrey) ? QColor(Qt::white) : color, 1.2));
        p.drawPolyline(QPolygonF({QPointF(r.left() + 3, r.top() + 4), QPointF(r.left() + 6, c.y()),
                                  QPointF(r.left() + 3, r.bottom() - 4)}));
        break;
    case Shape::Bars:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (int i = 0; i < 3; ++i) {
            // The height factor 0.4 + 0.3 * (i % 2) + 0.1 * i gives 0.4, 0.8 and 0.6 of the
            // height. Each bar is a third of the width less a 1 px gap.
            const qreal h = r.height() * (0.4 + 0.3 * (i % 2) + 0.1 * i);
            p.drawRect(
                QRectF(r.left() + i * r.width() / 3 + 0.5, r.bottom() - h, r.width() / 3 - 1, h));
        }
        break;
    case Shape::Lines: lines(p, r.adjusted(1, 1, -1, -1), look.count, color); break;
    case Shape::LinesPlus:
        // The lines keep to the lower 55% and left 65% of the area. This leaves the top-right
        // corner for a 6 px green plus.
        lines(p, r.adjusted(0, r.height() * 0.45, -r.width() * 0.35, 0), look.count, color);
        p.setPen(pen(QColor(kGreen), 1.6));
        p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 6));
        p.drawLine(QPointF(r.right() - 6, r.top() + 3), QPointF(r.right(), r.top() + 3));
        break;
    default: break;
    }
}

// Magnifiers, arrows, gears and marks: the edit and tool commands.
void paintToolShape(QPainter& p, const QRectF& r, const Look& look)
{
    const QColor color(look.color);
    const QPointF c = r.center();
    switch (look.shape) {
    case Shape::ZoomIn:
    case Shape::ZoomOut:
    case Shape::ZoomReset:
    // m repeats the lens centre from magnifier's 0.62 factor, so the two must change together.
    case Shape::Magnifier: {
        magnifier(p, r, color);
        const qreal d = r.width() * 0.62;
        const QPointF m(r.left() + d / 2, r.top() + d / 2);
        p.setPen(pen(QColor(kDark), 1.2));
        // Every zoom variant gets the minus. ZoomIn adds a vertical stroke to make a plus, and
        // ZoomReset adds a second bar to make an equals sign.
        if (look.shape != Shape::Magnifier)
            p.drawLine(m + QPointF(-2, 0), m + QPointF(2, 0));
        if (look.shape == Shape::ZoomIn)
            p.drawLine(m + QPointF(0, -2), m + QPointF(0, 2));
        if (look.shape == Shape::ZoomReset)
            p.drawLine(m + QPointF(-2, 1.5), m + QPointF(2, 1.5));
        break;
    }
    case Shape::Scissors:
        p.setPen(pen(color, 1.3));
        p.setBrush(Qt::NoBrush);
        // Two 5 px rings sit in the bottom corners. Each blade runs from its ring to the opposite
        // top corner, so the blades cross.
        p.drawEllipse(QRectF(r.left(), r.bottom() - 5, 5, 5));
        p.drawEllipse(QRectF(r.right() - 5, r.bottom() - 5, 5, 5));
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 5), QPointF(r.right() - 2, r.top()));
        p.drawLine(QPointF(r.right() - 4, r.bottom() - 5), QPointF(r.left() + 2, r.top()));
        break;
    case Shape::ArrowLeft:
    case Shape::ArrowRight:
        // Inset 2 px top and bottom so the arrow head is not as tall as the area.
        arrow(p, r.adjusted(0, 2, 0, -2), look.shape == Shape::ArrowLeft, color);
        break;
    case Shape::Gear: gear(p, c, r.width() * 0.42, color); break;
    case Shape::PaletteGear:
    case Shape::Palette:
        p.setPen(pen(color.darker(150), 1.0));
        p.setBrush(color);
        p.drawEllipse(r.adjusted(0.5, 1.5, -0.5, -1.5));
        // Three paint dots with hues 0, 120 and 240 at a quarter of the width apart.
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor::fromHsv(i * 120, 220, 230));
            p.setPen(Qt::NoPen);
            p.drawEllipse(
                QPointF(r.left() + 3.5 + i * r.width() * 0.25, r.top() + r.height() * 0.4), 1.6,
                1.6);
        }
        if (look.shape == Shape::PaletteGear)
            gear(p, r.bottomRight() - QPointF(3.5, 3.5), 3.0, QColor(kDark));
        break;
    case Shape::Plug:
        p.setPen(pen(color, 1.6));
        p.drawLine(QPointF(r.left(), c.y()), QPointF(c.x(), c.y()));
        p.setBrush(color);
        // The body starts at the centre and is 30% of the width. The two prongs stick out 2 px at
        // its right edge.
        p.drawRect(QRectF(c.x(), r.top() + 3, r.width() * 0.3, r.height() - 6));
        p.drawLine(QPointF(r.right() - 2, r.top() + 4), QPointF(r.right(), r.top() + 4));
        p.drawLine(QPointF(r.right() - 2, r.bottom() - 4), QPointF(r.right(), r.bottom() - 4));
        break;
    case Shape::Stop: {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.fillRect(QRectF(c.x() - 3, c.y() - 1, 6, 2), Qt::white);
        break;
    }
    case Shape::UndoArrow: {
        // The curve runs from the bottom-right corner up over the top to the left side's middle.
        // The filled triangle drawn after it forms the arrow head there.
        QPainterPath path(QPointF(r.right() - 1, r.bottom() - 1));
        path.cubicTo(QPointF(r.right(), r.top()), QPointF(r.left() + 4, r.top() + 1),
                     QPointF(r.left() + 3, c.y()));
        p.setPen(pen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF({QPointF(r.left(), c.y() - 3), QPointF(r.left() + 6, c.y() - 1),
                                 QPointF(r.left() + 2, c.y() + 4)}));
        break;
    }
    case Shape::Info: markDisc(p, r.adjusted(0.5, 0.5, -0.5, -0.5), false, color); break;
    case Shape::Question: markDisc(p, r.adjusted(0.5, 0.5, -0.5, -0.5), true, color); break;
    case Shape::Cassette:
        p.setPen(pen(color, 1.0));
        p.setBrush(QColor(kGrey));
        p.drawRect(r.adjusted(0.5, 2.5, -0.5, -2.5));
        p.setBrush(Qt::white);
        // The reels sit at 30% and 70% of the width on the centre line.
        p.drawEllipse(QPointF(r.left() + r.width() * 0.3, c.y()), 1.8, 1.8);
        p.drawEllipse(QPointF(r.left() + r.width() * 0.7, c.y()), 1.8, 1.8);
        break;
    default: break;
    }
}

// The pictures of the playful features.
void paintPlayShape(QPainter& p, const QRectF& r, const Look& look)
{
    const QColor color(look.color);
    const QPointF c = r.center();
    switch (look.shape) {
    case Shape::House:
        p.setPen(pen(color.darker(140), 1.0));
        p.setBrush(color);
        // Seven points give a roof from the left edge up to the top centre and down to the right
        // edge at half height. The walls are inset 2 px below the roof.
        p.drawPolygon(
            QPolygonF({QPointF(r.left(), c.y()), QPointF(c.x(), r.top()), QPointF(r.right(), c.y()),
                       QPointF(r.right() - 2, c.y()), QPointF(r.right() - 2, r.bottom()),
                       QPointF(r.left() + 2, r.bottom()), QPointF(r.left() + 2, c.y())}));
        break;
    case Shape::Note:
        p.setPen(pen(color, 1.6));
        p.drawLine(QPointF(c.x() + 2, r.top() + 1), QPointF(c.x() + 2, r.bottom() - 3));
        p.drawLine(QPointF(c.x() + 2, r.top() + 1), QPointF(r.right(), r.top() + 3));
        p.setBrush(color);
        p.drawEllipse(QPointF(c.x() - 0.5, r.bottom() - 3), 2.5, 2.0);
        break;
    case Shape::Crowd:
        p.setPen(Qt::NoPen);
        // Five dots with hues i * 70 are scattered by modulo arithmetic. For the 15 px area of a
        // 16 x 16 picture, x steps (i * 5) % 11 give 0, 5, 10, 4 and 9. The y steps (i * 3) % 10
        // give 0, 3, 6, 9 and 2.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor::fromHsv(i * 70 % 360, 180, 220));
            p.drawEllipse(QPointF(r.left() + 2.5 + (i * 5) % int(r.width() - 4),
                                  r.top() + 3 + (i * 3) % int(r.height() - 5)),
                          2.2, 2.2);
        }
        break;
    case Shape::Speaker:
    case Shape::SpeakerWave:
        speaker(p, r.adjusted(0, 2, 0, -2), color);
        if (look.shape == Shape::SpeakerWave) {
            p.setPen(pen(QColor(kGreen), 1.2));
            p.setBrush(Qt::NoBrush);
            // drawArc takes sixteenths of a degree, so this is a 120-degree arc from -60 to +60,
            // opening toward the speaker.
            p.drawArc(QRectF(c.x() - 2, r.top() + 3, r.width() * 0.45, r.height() - 6), -60 * 16,
                      120 * 16);
        }
        break;
    case Shape::Rain:
        p.fillRect(r, QColor(kDark));
        p.setPen(pen(color, 1.2));
        for (int i = 0; i < 3; ++i) {
            // The three drops sit at the left, middle and right, 2.5 px in. Each starts 2 px lower
            // and ends 1 px lower than the one before.
            const qreal x = r.left() + 2.5 + i * (r.width() - 4) / 2;
            p.drawLine(QPointF(x, r.top() + i * 2 + 1), QPointF(x, r.bottom() - 4 + i));
        }
        break;
    case Shape::Rainbow:
        // Four equal horizontal bands with hues 0, 80, 160 and 240.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(r.left(), r.top() + i * r.height() / 4, r.width(), r.height() / 4),
                       QColor::fromHsv(i * 80, 200, 230));
        break;
    case Shape::Cheese:
        p.setPen(pen(color.darker(140), 1.0));
        p.setBrush(color);
        p.drawPolygon(
            QPolygonF({r.bottomLeft(), r.bottomRight(), QPointF(r.right(), r.top() + 3)}));
        // The holes use the colour darkened to 160%.
        p.setBrush(color.darker(160));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.right() - 4, r.bottom() - 3), 1.6, 1.6);
        p.drawEllipse(QPointF(r.right() - 2, c.y()), 1.2, 1.2);
        break;
    case Shape::Robot:
        p.setPen(pen(QColor(kDark), 1.0));
        p.setBrush(color);
        // The body is lowered 3 px to leave room for the antenna line above it.
        p.drawRoundedRect(r.adjusted(1, 3, -1, 0), 2, 2);
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.top() + 3));
        p.setBrush(QColor(kGreen));
        p.drawEllipse(QPointF(c.x() - 3, c.y() + 1), 1.5, 1.5);
        p.drawEllipse(QPointF(c.x() + 3, c.y() + 1), 1.5, 1.5);
        break;
    case Shape::Heart: {
        // Two cubic halves run from the bottom point up to a notch 3 px below the top centre and
        // back down. Their outer control points lie 2 px outside the area to round the lobes.
        QPainterPath path(QPointF(c.x(), r.bottom() - 1));
        path.cubicTo(QPointF(r.left() - 2, c.y()), QPointF(r.left() + 2, r.top() - 1),
                     QPointF(c.x(), r.top() + 3));
        path.cubicTo(QPointF(r.right() - 2, r.top() - 1), QPointF(r.right() + 2, c.y()),
                     QPointF(c.x(), r.bottom() - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(path);
        break;
    }
    case Shape::Duck:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(r.left(), c.y(), r.width() * 0.8, r.height() * 0.45));
        p.drawEllipse(QRectF(c.x() - 1, r.top() + 1, r.width() * 0.4, r.width() * 0.4));
        p.setBrush(QColor(kOrange));
        // The beak reaches half a pixel past the area's right edge.
        p.drawPolygon(
            QPolygonF({QPointF(r.right() - 2, r.top() + 3), QPointF(r.right() + 0.5, r.top() + 4.5),
                       QPointF(r.right() - 2, r.top() + 6)}));
        break;
    default: break;
    }
}

} // namespace

// Each shape is listed in exactly one of the three painters' switches. A new shape must be added
// to one of them, or it falls to every default and draws nothing.
void paintShape(QPainter& painter, const QRectF& area, const Look& look)
{
    // Each painter draws only its own shapes and passes over the others.
    paintFileShape(painter, area, look);
    paintToolShape(painter, area, look);
    paintPlayShape(painter, area, look);
}

} // namespace MenuIcons
