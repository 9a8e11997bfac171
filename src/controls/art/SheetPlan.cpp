// Cell look-up and the helpers that lay out rows and columns of equal cells.
#include "controls/art/SheetPlan.h"

namespace art {

int SheetPlan::cellIndex(QStringView name) const
{
    // Linear search returning the first match, which is the only one while names stay unique
    // within the sheet.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].name == name)
            return int(i);
    }
    return -1;
}

QRect SheetPlan::cellRect(QStringView name) const { return cellRect(cellIndex(name)); }

QRect SheetPlan::cellRect(int index) const
{
    // Out-of-range indexes, including the -1 of an unknown name, give an empty rectangle.
    if (index < 0 || index >= int(cells.size()))
        return {};
    return cells[std::size_t(index)].rect;
}

void addCellRow(SheetPlan& plan, const QString& prefix, int count, QPoint origin, int pitch,
                QSize cellSize, CellUse use)
{
    // Cells are appended, so row cell i has index i only if the plan had no cells before; callers
    // of cellRect(int) depend on that.
    for (int i = 0; i < count; ++i)
        plan.cells.push_back({prefix + QString::number(i),
                              QRect(origin + QPoint(i * pitch, 0), cellSize), use});
}

void addCellColumn(SheetPlan& plan, const QString& prefix, int count, QPoint origin, int pitch,
                   QSize cellSize, CellUse use)
{
    for (int i = 0; i < count; ++i)
        plan.cells.push_back({prefix + QString::number(i),
                              QRect(origin + QPoint(0, i * pitch), cellSize), use});
}

} // namespace art
