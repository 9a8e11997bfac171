// Text extents through the measurement service, and the cached large-text answer.
#include "common/modTextSize.h"

#include "platform/ByteText.h"

namespace {

constexpr int kLargeTextHeight = 12;    // pixels, the sample's character height
constexpr int kLargeTextMinWidth = 75;  // the sample is "large" from this width on

} // namespace

void modTextSize::pGetTextSize(const QString& Text, const QString& FontName, int Height,
                               bool Bold, int& Width, int& TextHeight) const
{
    pGetTextSize(toSingleBytes(Text), FontName, Height, Bold, Width, TextHeight);
}

void modTextSize::pGetTextSize(std::string_view Text, const QString& FontName, int Height,
                               bool Bold, int& Width, int& TextHeight) const
{
    const TextExtent extent = m_measure.lineExtent(fromSingleBytes(Text), FontName, Height, Bold);
    Width = extent.width;
    TextHeight = extent.height;
}

bool modTextSize::pLargeTextTest()
{
    if (m_largeTextMeasured)
        return m_largeText;
    m_largeTextMeasured = true;
    const TextExtent extent =
        m_measure.lineExtent(QStringLiteral("Abcdefghij"), QStringLiteral("Courier New"),
                             kLargeTextHeight, true);
    // A failed measurement reads 0 wide, which is not large.
    m_largeText = extent.width >= kLargeTextMinWidth;
    return m_largeText;
}
