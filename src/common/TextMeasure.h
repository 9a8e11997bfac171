// The text-extent service that every custom-drawn control measures its text with.
#pragma once

#include <QString>
#include <QStringList>

// A text's extent in pixels.
struct TextExtent {
    int width = 0;  // pixels from the first glyph's origin to the last one's advance
    int height = 0; // pixels of all the text's lines, each one font line high
};

// Measures text in a font named as the windows name it ("Consolas", "Arial", ...), at a
// character height in pixels and in normal (400) or bold (700) weight. The screen's text size
// plays no part: heights are pixels, never points. A font that cannot be made gives {0, 0}.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // One line: line breaks are measured as the glyphs they are, not as breaks.
    virtual TextExtent lineExtent(const QString& text, const QString& fontName, int pixelHeight,
                                  bool bold) const = 0;

    // Text that may hold line breaks (CR LF, CR or LF): the widest line, and one font line of
    // height per line; an empty text is one line high.
    virtual TextExtent blockExtent(const QString& text, const QString& fontName, int pixelHeight,
                                   bool bold) const = 0;
};

// The lines of a text split at CR LF, CR or LF; an empty text is one empty line.
QStringList textLines(const QString& text);
