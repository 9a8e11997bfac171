// The tool windows' frame laid out: the look a caption picks, the stretched or tiled title bar,
// the thin side and bottom edges, the close button and the caption's place.
#pragma once

#include "controls/frame/FramePieces.h"

#include <QString>

// The looks of the tool windows' bar.
enum class SmallTitleStyle { Properties = 0, Help = 1, Plain = 2, Alert = 3, Error = 4 };

// The look a caption picks, case-sensitively: "Help" at its start, else "Error", "Alert" or
// "Prop" anywhere, else plain.
SmallTitleStyle smallTitleStyle(const QString& caption);

struct SmallStyleFrame {
    int width = 0;
    int height = 0;
    BlitList title; // in the bar's coordinates
    BlitList edges; // in the host's coordinates
    QPoint closePos;
    QString caption;
    QPoint captionBaseline; // where the white caption's baseline starts; its shadow is 1 right
};

// Lays out the frame of a host W x H. `captionWidth` is the caption's width in pixels (0 for
// none), `captionShift` the pixels added to its x.
SmallStyleFrame layOutSmallStyle(int width, int height, SmallTitleStyle style,
                                 const QString& caption, int captionWidth, int captionShift);

// The tiled properties bar of width W behind a caption T pixels wide: the caption tile behind
// the caption, the plain tile continuing in phase after it, the caps at both ends.
BlitList propertiesBar(int width, int captionWidth);
