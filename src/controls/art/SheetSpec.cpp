// Cell look-up and the helpers that lay out rows and columns of equal cells.
#include "controls/art/SheetSpec.h"

namespace art {

int SheetSpec::cellIndex(QStringView name) const
{
    // Checks cells in order and returns the first whose name matches, or -1 after the last.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].name == name)
            return int(i);
    }
    return -1;
}

// An unknown name maps to -1, which the index overload turns into an empty rectangle.
QRect SheetSpec::cellRect(QStringView name) const { return cellRect(cellIndex(name)); }

QRect SheetSpec::cellRect(int index) const
{
    if (index < 0 || index >= int(cells.size()))
        return {};
    return cells[std::size_t(index)].rect;
}

void addCellRow(SheetSpec& spec, const QString& prefix, int count, QPoint origin, int pitch,
                QSize cellSize, CellUse use)
{
    // Names run prefix0, prefix1 and so on, each cell pitch pixels right of the previous one and
    // appended after any cells already present.
    for (int i = 0; i < count; ++i)
        spec.cells.push_back({prefix + QString::number(i),
                              QRect(origin + QPoint(i * pitch, 0), cellSize), use});
}

void addCellColumn(SheetSpec& spec, const QString& prefix, int count, QPoint origin, int pitch,
                   QSize cellSize, CellUse use)
{
    for (int i = 0; i < count; ++i)
        spec.cells.push_back({prefix + QString::number(i),
                              QRect(origin + QPoint(0, i * pitch), cellSize), use});
}

} // namespace art
