// Painting, caching, keying and probing of the registered picture sheets.
#include "controls/art/ArtRegistry.h"

#include "controls/art/ColorKey.h"
#include "platform/QtColor.h"

#include <QPainter>

namespace art {

namespace {

// A stable hash of the sheet id (FNV-1a over UTF-16), so probe colours do not depend on the
// order in which sheets were registered.
std::uint32_t idHash(QStringView id)
{
    std::uint32_t hash = 2166136261u;
    // Each UTF-16 code unit is hashed in turn, so an id always gives the same hash, whatever else
    // is registered.
    for (QChar c : id) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

bool ArtRegistry::add(SheetPlan plan)
{
    // Any of these four failures rejects the plan before anything is stored.
    if (plan.id.isEmpty() || plan.size.isEmpty() || !plan.paint || contains(plan.id))
        return false;
    // The id is copied first, so the map key never reads from the plan being moved in.
    const QString id = plan.id;
    m_plans.emplace(id, std::move(plan));
    return true;
}

bool ArtRegistry::contains(QStringView id) const { return plan(id) != nullptr; }

const SheetPlan* ArtRegistry::plan(QStringView id) const
{
    // Each lookup builds a temporary QString from the view.
    const auto found = m_plans.find(id.toString());
    return found == m_plans.end() ? nullptr : &found->second;
}

ArtStyle ArtRegistry::effectiveStyle(const SheetPlan& plan, const ArtStyle& style) const
{
    ArtStyle effective = style;
    // A plan's own look overrides the requested one.
    if (plan.ownLook)
        effective.look = *plan.ownLook;
    // Tint matters only to the Windows look, so forcing Plain lets, for example, Mac with Green
    // and Mac with Aqua share one cache entry.
    if (effective.look != Look::Windows)
        effective.tint = Tint::Plain;
    return effective;
}

QImage ArtRegistry::sheet(const QString& id, const ArtStyle& style) const
{
    const SheetPlan* found = plan(id);
    if (!found)
        return {};
    const ArtStyle effective = effectiveStyle(*found, style);
    // The last element, false, marks the plain sheet; keyed versions are cached apart under true.
    const CacheKey key{id, int(effective.look), int(effective.tint), effective.probe, false};
    auto cached = m_cache.find(key);
    if (cached == m_cache.end())
        cached = m_cache.emplace(key, render(*found, effective)).first;
    return cached->second;
}

QImage ArtRegistry::keyedSheet(const QString& id, const ArtStyle& style) const
{
    const SheetPlan* found = plan(id);
    if (!found || !found->keyColor)
        return sheet(id, style);
    const ArtStyle effective = effectiveStyle(*found, style);
    const CacheKey key{id, int(effective.look), int(effective.tint), effective.probe, true};
    auto cached = m_cache.find(key);
    if (cached != m_cache.end())
        return cached->second;
    // The keyed sheet starts from the plain sheet, which sheet paints and caches first if needed.
    const QImage keyed = withColorKey(sheet(id, style), toQColor(*found->keyColor).rgb())
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_cache.emplace(key, keyed);
    return keyed;
}

QImage ArtRegistry::render(const SheetPlan& plan, const ArtStyle& style) const
{
    QImage image(plan.size, QImage::Format_RGB32);
    // The background is the key colour, so any part the painter leaves untouched turns transparent
    // in the keyed sheet.
    image.fill(plan.keyColor ? toQColor(*plan.keyColor) : QColor(Qt::black));
    QPainter painter(&image);
    if (style.probe) {
        // Probe mode never calls the plan's painter. Cells are filled in order, so a later cell
        // covers an earlier one where they overlap.
        for (std::size_t i = 0; i < plan.cells.size(); ++i)
            painter.fillRect(plan.cells[i].rect, QColor(probeColor(plan.id, int(i))));
    } else {
        plan.paint(painter, plan, style);
    }
    return image;
}

QRgb ArtRegistry::probeColor(QStringView id, int cellIndex)
{
    // Red tells the sheet, blue the cell; green spreads neighbouring cells apart for the eye.
    const int red = 16 + int(idHash(id) % 224u);
    const int green = (cellIndex * 53 + 97) & 0xFF;
    // Green and blue repeat every 256 cells, so cells 256 apart share a colour and probeCellAt
    // reports the lower index.
    const int blue = cellIndex & 0xFF;
    return qRgb(red, green, blue);
}

QString ArtRegistry::probeCellAt(QStringView id, QRgb pixel) const
{
    const SheetPlan* found = plan(id);
    if (!found)
        return {};
    for (std::size_t i = 0; i < found->cells.size(); ++i) {
        // Rebuilding the pixel with qRgb drops its alpha, so a pixel read from a keyed sheet still
        // matches.
        if (qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == probeColor(id, int(i)))
            return found->cells[i].name;
    }
    return {};
}

} // namespace art
