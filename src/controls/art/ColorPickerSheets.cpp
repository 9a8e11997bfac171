// The colour picker's two pictures: the colour field and the grid of colour blocks. Their pixels
// are the colours the picker reads back, so they are painted with flat fills only.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ColorPickerModel.h"

#include <QPainter>

namespace art {

namespace {

constexpr int GreyStripWidth = 10;

// Grey strip white to black, a white line, then hue across and lightness down.
void paintColorField(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    const int w = plan.size.width(), h = plan.size.height();
    for (int y = 0; y < h; ++y) {
        const int grey = 255 - (255 * y) / (h - 1);
        p.fillRect(QRect(0, y, GreyStripWidth, 1), QColor(grey, grey, grey));
    }
    p.fillRect(QRect(GreyStripWidth, 0, 1, h), QColor(255, 255, 255));
    const int first = GreyStripWidth + 1, columns = w - first;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < h; ++y) {
            const float hue = float(x) / float(columns);
            const float lightness = 1.0f - float(y) / float(h - 1);
            p.fillRect(QRect(first + x, y, 1, 1), QColor::fromHslF(hue, 1.0f, lightness));
        }
    }
}

void paintColorBlocks(QPainter& p, const SheetPlan& plan, const ArtStyle&)
{
    using Blocks = ColorPickerBlocks;
    p.fillRect(QRect(QPoint(0, 0), plan.size), QColor(0x81, 0x81, 0x81));
    p.fillRect(QRect(0, 0, Blocks::Columns * Blocks::Pitch.width() + 1,
                     Blocks::Rows * Blocks::Pitch.height() + 1),
               QColor(0, 0, 0));
    for (int column = 0; column < Blocks::Columns; ++column) {
        for (int row = 0; row < Blocks::Rows; ++row) {
            const Color c = Blocks::blockColor(column, row);
            p.fillRect(Blocks::blockRect(column, row), QColor(c.red(), c.green(), c.blue()));
        }
    }
}

} // namespace

void addColorPickerSheets(ArtRegistry& registry)
{
    SheetPlan field{sheet::PickerColor, QSize(179, 88), {}, {}, Look::Windows, {}};
    field.cells.push_back({QStringLiteral("field"), QRect(0, 0, 179, 88)});
    field.paint = paintColorField;
    registry.add(field);
    SheetPlan blocks{sheet::PickerBlocks, QSize(179, 123), {}, {}, Look::Windows, {}};
    blocks.cells.push_back({QStringLiteral("blocks"), QRect(0, 0, 179, 123)});
    blocks.paint = paintColorBlocks;
    registry.add(blocks);
}

} // namespace art
