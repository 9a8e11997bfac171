// What a picture sheet is: its size, the cells cut from it, its key colour and its painter.
#pragma once

#include "controls/art/ArtStyle.h"
#include "platform/Color.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace art {

// How a cell is used when it is copied: as it stands, stretched along one axis, or repeated.
// A stretched cell must not change along its stretch axis, so a stretch of any length looks the
// same whatever sampling the copy uses.
enum class CellUse { Piece, StretchX, StretchY, Tile };

struct Cell {
    QString name; // unique within its sheet
    QRect rect;
    CellUse use = CellUse::Piece;
};

struct SheetPlan;

// Paints a sheet. The image is the sheet's size and already filled with the key colour (or black
// for a sheet without one); the style's look is the sheet's own for a sheet of one look.
using SheetPainter = std::function<void(QPainter&, const SheetPlan&, const ArtStyle&)>;

struct SheetPlan {
    QString id;                    // "owner/name", e.g. "ctlFormStyle/pctTitleBarWin"
    QSize size;                    // the whole sheet, pixels
    std::vector<Cell> cells;       // in probe order: a later cell wins where two overlap
    std::optional<Color> keyColor; // pixels of this colour are transparent where it is drawn
    std::optional<Look> ownLook;   // set for sheets that exist in one look only
    SheetPainter paint;

    // The cell's index, or -1 when the sheet has no cell of that name.
    int cellIndex(QStringView name) const;
    // The cell's rectangle; an empty rectangle for an unknown name.
    QRect cellRect(QStringView name) const;
    QRect cellRect(int index) const;
};

// Adds a row of equal cells "<prefix><i>": cell i at (x + i * pitch, y), size width x height.
void addCellRow(SheetPlan& plan, const QString& prefix, int count, QPoint origin, int pitch,
                QSize cellSize, CellUse use = CellUse::Piece);

// Adds a column of equal cells "<prefix><i>": cell i at (x, y + i * pitch).
void addCellColumn(SheetPlan& plan, const QString& prefix, int count, QPoint origin, int pitch,
                   QSize cellSize, CellUse use = CellUse::Piece);

} // namespace art
