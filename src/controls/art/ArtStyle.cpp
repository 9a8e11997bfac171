// The palettes of the three looks and the three Windows-like colours.
#include "controls/art/ArtStyle.h"

namespace art {

namespace {

// Only the bar and frame colours differ per tint; the rest are derived from them or shared by
// every tint.
Palette windowsPalette(Tint tint)
{
    Palette palette;
    switch (tint) {
    case Tint::Green:
        palette.barTop = QColor(0x3F, 0x9A, 0x5E);
        palette.barBottom = QColor(0x25, 0x6E, 0x40);
        palette.frame = QColor(0x2A, 0x74, 0x46);
        break;
    case Tint::Aqua:
        palette.barTop = QColor(0x2F, 0xA8, 0xB8);
        palette.barBottom = QColor(0x17, 0x72, 0x85);
        palette.frame = QColor(0x1C, 0x7C, 0x8E);
        break;
    case Tint::Plain:
        palette.barTop = QColor(0x4A, 0x6F, 0xA8);
        palette.barBottom = QColor(0x2C, 0x48, 0x78);
        palette.frame = QColor(0x33, 0x50, 0x82);
        break;
    }
    // These colours are computed from the tint's base colours with QColor's lighter and darker, so
    // each tint case sets only three.
    palette.barLine = palette.barBottom.darker(150);
    palette.frameLight = palette.frame.lighter(140);
    palette.buttonFace = palette.barTop.lighter(115);
    palette.buttonHover = palette.barTop.lighter(145);
    palette.buttonDown = palette.barBottom.darker(120);
    // These three are the same for every tint.
    palette.closeHover = QColor(0xD9, 0x3A, 0x32);
    palette.glyph = QColor(0xFF, 0xFF, 0xFF);
    palette.glyphDim = QColor(0xB8, 0xC4, 0xD0);
    return palette;
}

// Mac and Linux are fixed sets of colours, and paletteFor gives them no tint.
Palette macPalette()
{
    Palette palette;
    palette.barTop = QColor(0xEE, 0xEE, 0xEE);
    palette.barBottom = QColor(0xD2, 0xD2, 0xD2);
    palette.barLine = QColor(0xA8, 0xA8, 0xA8);
    palette.frame = QColor(0xC8, 0xC8, 0xC8);
    palette.frameLight = QColor(0xF4, 0xF4, 0xF4);
    palette.buttonFace = QColor(0xE8, 0x6A, 0x5E);
    palette.buttonHover = QColor(0xF0, 0xB8, 0x48);
    palette.buttonDown = QColor(0x9A, 0x9A, 0x9A);
    palette.closeHover = QColor(0xC8, 0x40, 0x36);
    palette.glyph = QColor(0x50, 0x50, 0x50);
    palette.glyphDim = QColor(0xA0, 0xA0, 0xA0);
    return palette;
}

Palette linuxPalette()
{
    Palette palette;
    palette.barTop = QColor(0x4A, 0x4A, 0x4E);
    palette.barBottom = QColor(0x36, 0x36, 0x3A);
    palette.barLine = QColor(0x22, 0x22, 0x24);
    palette.frame = QColor(0x3C, 0x3C, 0x40);
    palette.frameLight = QColor(0x5C, 0x5C, 0x62);
    palette.buttonFace = QColor(0x5A, 0x5A, 0x60);
    palette.buttonHover = QColor(0x78, 0x78, 0x80);
    palette.buttonDown = QColor(0x2C, 0x2C, 0x30);
    palette.closeHover = QColor(0xE9, 0x54, 0x20);
    palette.glyph = QColor(0xF0, 0xF0, 0xF0);
    palette.glyphDim = QColor(0xA0, 0xA0, 0xA0);
    return palette;
}

} // namespace

Palette paletteFor(const ArtStyle& style)
{
    // Mac and Linux return before the tint is read. Windows, and any value outside the three
    // enumerators, falls through to the tint-based palette.
    switch (style.look) {
    case Look::Mac:
        return macPalette();
    case Look::Linux:
        return linuxPalette();
    case Look::Windows:
        break;
    }
    // For the Windows look, style.tint alone chooses among the three colour sets.
    return windowsPalette(style.tint);
}

} // namespace art
