// Painting, caching, keying and probing of the registered picture sheets.
#include "controls/art/ArtRegistry.h"

#include "platform/QtColor.h"

#include <QPainter>

namespace art {

namespace {

// A stable hash of the sheet id (FNV-1a over UTF-16), so probe colours do not depend on the
// order in which sheets were registered.
std::uint32_t idHash(QStringView id)
{
    std::uint32_t hash = 2166136261u;
    for (QChar c : id) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

bool ArtRegistry::add(SheetSpec spec)
{
    if (spec.id.isEmpty() || spec.size.isEmpty() || !spec.paint || contains(spec.id))
        return false;
    const QString id = spec.id;
    m_specs.emplace(id, std::move(spec));
    return true;
}

bool ArtRegistry::contains(QStringView id) const { return spec(id) != nullptr; }

const SheetSpec* ArtRegistry::spec(QStringView id) const
{
    const auto found = m_specs.find(id.toString());
    return found == m_specs.end() ? nullptr : &found->second;
}

ArtStyle ArtRegistry::effectiveStyle(const SheetSpec& spec, const ArtStyle& style) const
{
    ArtStyle effective = style;
    if (spec.ownLook)
        effective.look = *spec.ownLook;
    if (effective.look != Look::Windows)
        effective.tint = Tint::Plain;
    return effective;
}

QImage ArtRegistry::sheet(const QString& id, const ArtStyle& style) const
{
    const SheetSpec* found = spec(id);
    if (!found)
        return {};
    const ArtStyle effective = effectiveStyle(*found, style);
    const CacheKey key{id, int(effective.look), int(effective.tint), effective.probe, false};
    auto cached = m_cache.find(key);
    if (cached == m_cache.end())
        cached = m_cache.emplace(key, render(*found, effective)).first;
    return cached->second;
}

QImage ArtRegistry::keyedSheet(const QString& id, const ArtStyle& style) const
{
    const SheetSpec* found = spec(id);
    if (!found || !found->keyColor)
        return sheet(id, style);
    const ArtStyle effective = effectiveStyle(*found, style);
    const CacheKey key{id, int(effective.look), int(effective.tint), effective.probe, true};
    auto cached = m_cache.find(key);
    if (cached != m_cache.end())
        return cached->second;
    QImage keyed = sheet(id, style).convertToFormat(QImage::Format_ARGB32);
    const QRgb keyColor = toQColor(*found->keyColor).rgb();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == keyColor)
                line[x] = 0;
        }
    }
    keyed = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_cache.emplace(key, keyed);
    return keyed;
}

QImage ArtRegistry::render(const SheetSpec& spec, const ArtStyle& style) const
{
    QImage image(spec.size, QImage::Format_RGB32);
    image.fill(spec.keyColor ? toQColor(*spec.keyColor) : QColor(Qt::black));
    QPainter painter(&image);
    if (style.probe) {
        for (std::size_t i = 0; i < spec.cells.size(); ++i)
            painter.fillRect(spec.cells[i].rect, QColor(probeColor(spec.id, int(i))));
    } else {
        spec.paint(painter, spec, style);
    }
    return image;
}

QRgb ArtRegistry::probeColor(QStringView id, int cellIndex)
{
    // Red tells the sheet, blue the cell; green spreads neighbouring cells apart for the eye.
    const int red = 16 + int(idHash(id) % 224u);
    const int green = (cellIndex * 53 + 97) & 0xFF;
    const int blue = cellIndex & 0xFF;
    return qRgb(red, green, blue);
}

QString ArtRegistry::probeCellAt(QStringView id, QRgb pixel) const
{
    const SheetSpec* found = spec(id);
    if (!found)
        return {};
    for (std::size_t i = 0; i < found->cells.size(); ++i) {
        if (qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == probeColor(id, int(i)))
            return found->cells[i].name;
    }
    return {};
}

} // namespace art
