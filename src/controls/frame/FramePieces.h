// A drawn frame as data: which rectangle of which sheet goes where, and how to paint such a list.
#pragma once

#include "controls/art/ArtStyle.h"

#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace art {
class ArtRegistry;
}

// One copy from a picture sheet: the source rectangle goes to the destination rectangle,
// stretched when the sizes differ. Keyed copies leave the sheet's key colour out.
struct Blit {
    QString sheet;
    art::ArtStyle style;
    QRect source;
    QRect target;
    bool keyed = false;

    friend bool operator==(const Blit&, const Blit&) = default;
};

using BlitList = std::vector<Blit>;

// Paints the copies in order; `probe` paints the probe sheets instead of the art.
void paintBlits(QPainter& painter, const BlitList& blits, const art::ArtRegistry& art,
                bool probe = false, QPoint offset = {});

// The union of the targets, for a window shape or a repaint area.
QRect blitBounds(const BlitList& blits);
