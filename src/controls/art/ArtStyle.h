// The look and colour a picture sheet is painted in, and the palette each combination gives.
#pragma once

#include <QColor>

namespace art {

// The three looks of the drawn chrome.
enum class Look { Windows = 0, Mac = 1, Linux = 2 };

// The colours of the Windows-like look; the other looks have one colour each and ignore it.
enum class Tint { Plain = 0, Green = 1, Aqua = 2 };

struct ArtStyle {
    Look look = Look::Windows;
    Tint tint = Tint::Plain;
    // Probe sheets fill every cell with its own flat colour, so a test can tell which cell of
    // which sheet was drawn at a place by reading one pixel.
    bool probe = false;

    friend bool operator==(const ArtStyle&, const ArtStyle&) = default;
};

// The handful of colours every sheet of one look and tint is painted from.
struct Palette {
    QColor barTop;      // title bar, upper edge of its shading
    QColor barBottom;   // title bar, lower edge of its shading
    QColor barLine;     // the thin line under the bar and around pieces
    QColor frame;       // side and bottom edges
    QColor frameLight;  // the inner highlight of the edges
    QColor buttonFace;  // caption button at rest
    QColor buttonHover; // caption button under the pointer
    QColor buttonDown;  // caption button held down
    QColor closeHover;  // close button under the pointer or held down
    QColor glyph;       // the marks on the buttons
    QColor glyphDim;    // the marks of an inactive window
};

Palette paletteFor(const ArtStyle& style);

} // namespace art
