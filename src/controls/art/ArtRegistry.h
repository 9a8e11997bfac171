// The one place picture sheets come from: a registry of sheet painters keyed by sheet id.
#pragma once

#include "controls/art/SheetPlan.h"

#include <QImage>

#include <map>
#include <tuple>

namespace art {

// Each family of sheets lives in its own file with a function that adds its plans here (the frames
// add theirs with addFrameSheets). Whoever builds the registry calls the functions of the
// families it needs; a test builds one with only its own.
class ArtRegistry {
public:
    // Adds a sheet; false (and nothing changes) when its id is taken or the plan is incomplete.
    bool add(SheetPlan plan);
    bool contains(QStringView id) const;
    // The plan of a sheet, or null for an unknown id.
    const SheetPlan* plan(QStringView id) const;

    // The sheet painted in the style, 24-bit (QImage::Format_RGB32), at its specified size.
    // Sheets are painted once per style and then shared. An unknown id gives a null image.
    QImage sheet(const QString& id, const ArtStyle& style = {}) const;
    // The same sheet with its key colour turned transparent (Format_ARGB32_Premultiplied); the
    // plain sheet for a sheet without a key colour.
    QImage keyedSheet(const QString& id, const ArtStyle& style = {}) const;

    // The flat colour a probe sheet gives cell `cellIndex` of sheet `id`; never black, so it is
    // never taken for a key colour of black.
    static QRgb probeColor(QStringView id, int cellIndex);
    // The cell of sheet `id` whose probe colour is `pixel`, or an empty name.
    QString probeCellAt(QStringView id, QRgb pixel) const;

private:
    using CacheKey = std::tuple<QString, int, int, bool, bool>;
    QImage render(const SheetPlan& plan, const ArtStyle& style) const;
    ArtStyle effectiveStyle(const SheetPlan& plan, const ArtStyle& style) const;

    std::map<QString, SheetPlan> m_plans;
    mutable std::map<CacheKey, QImage> m_cache; // painted sheets; art never changes while running
};

} // namespace art
