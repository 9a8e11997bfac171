// Painting a list of sheet copies with plain, unsmoothed copies and stretches.
#include "controls/frame/FramePieces.h"

#include "controls/art/ArtRegistry.h"

#include <QPainter>

void paintBlits(QPainter& painter, const BlitList& blits, const art::ArtRegistry& art, bool probe,
                QPoint offset)
{
    // The render hint and composition modes set below are undone on return, so the caller's
    // painter state is kept.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Blit& blit : blits) {
        // Empty rectangles are skipped, such as a stretched middle piece on a host narrower than
        // its caps.
        if (blit.target.isEmpty() || blit.source.isEmpty())
            continue;
        art::ArtStyle style = blit.style;
        style.probe = probe;
        const QImage sheet = blit.keyed ? art.keyedSheet(blit.sheet, style)
                                        : art.sheet(blit.sheet, style);
        if (sheet.isNull())
            continue;
        // Plain copies replace the target's pixels. Keyed copies blend over what lies beneath, so
        // the sheets' keyed-out areas let it show.
        painter.setCompositionMode(blit.keyed ? QPainter::CompositionMode_SourceOver
                                              : QPainter::CompositionMode_Source);
        painter.drawImage(blit.target.translated(offset), sheet, blit.source);
    }
    painter.restore();
}

QRect blitBounds(const BlitList& blits)
{
    // Starts null, and a null rectangle drops out of a union, so an empty list gives a null
    // rectangle.
    QRect bounds;
    for (const Blit& blit : blits)
        bounds |= blit.target;
    return bounds;
}
