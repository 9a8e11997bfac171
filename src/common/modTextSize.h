// Text measurement for the custom-drawn controls: a text's pixel extent, and the once-per-run
// test of whether the screen draws text large.
#pragma once

#include "common/TextMeasure.h"

#include <QString>
#include <string_view>

class modTextSize {
public:
    explicit modTextSize(const TextMeasure& measure) : m_measure(measure) {}

    // The pixel extent of Text in the font FontName of character height Height pixels, bold
    // when Bold. Text is measured as the single bytes it becomes, so a character without a
    // single-byte form measures as '?'. A failed measurement leaves Width and TextHeight 0.
    void pGetTextSize(const QString& Text, const QString& FontName, int Height, bool Bold,
                      int& Width, int& TextHeight) const;
    // The same for text that already is single bytes (document and terminal text).
    void pGetTextSize(std::string_view Text, const QString& FontName, int Height, bool Bold,
                      int& Width, int& TextHeight) const;

    // True when "Abcdefghij" in bold 12-pixel "Courier New" measures 75 pixels or more. It is
    // measured at the first call only; the answer stands for the rest of the run.
    bool pLargeTextTest();

    const TextMeasure& measure() const { return m_measure; }

private:
    const TextMeasure& m_measure;
    bool m_largeTextMeasured = false; // the large-text sample was measured
    bool m_largeText = false;         // its answer, kept for the run
};
