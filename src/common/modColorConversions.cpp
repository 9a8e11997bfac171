// Colour arithmetic in single precision with halves rounded to even, as the colour picker and
// the colour schemes expect their numbers.
#include "common/modColorConversions.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>

namespace modColorConversions {

namespace {

// Digit values and six-digit numbers are never negative, so -1 can mark a character or text that
// is not a number.
constexpr int kNoNumber = -1;

int hexDigitValue(QChar ch)
{
    const char16_t unit = ch.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    return kNoNumber;
}

// The six digits after an optional "#", or an empty text when there are not exactly six.
QString sixDigits(const QString& text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    // "#12345" and "1234567" both give the empty text, which readHex then turns into kNoNumber.
    return digits.size() == 6 ? digits : QString();
}

int readHex(const QString& digits)
{
    if (digits.isEmpty())
        return kNoNumber;
    int value = 0;
    for (QChar ch : digits) {
        const int digit = hexDigitValue(ch);
        if (digit == kNoNumber)
            return kNoNumber;
        // With the six digits that sixDigits allows, the value stays at or below 0xFFFFFF.
        value = value * 16 + digit;
    }
    return value;
}

int clampChannel(int value) { return std::clamp(value, 0, 255); }

// The C++ remainder keeps the sign, so the extra 360 is needed for negatives: -30 gives 330, and
// 725 gives 5.
int wrapHue(int hue) { return (hue % 360 + 360) % 360; }

} // namespace

Color pRGB(int Red, int Green, int Blue) { return Color::fromRgb(Red, Green, Blue); }

QString pColorToHex(Color color)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString text;
    for (int channel : {color.red(), color.green(), color.blue()}) {
        // The high nibble goes first: a channel of 20 gives "1" then "4".
        text.append(QLatin1Char(kDigits[channel >> 4]));
        text.append(QLatin1Char(kDigits[channel & 0xF]));
    }
    return text;
}

std::optional<Color> pHexToColor(const QString& Text)
{
    const QString digits = sixDigits(Text);
    if (digits.isEmpty())
        return std::nullopt;
    // Blue's pair goes first so that red, written first, ends in the low byte.
    const int value = readHex(digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2));
    // For "#102030" the reordered text is "302010", the value 0x302010, so red 0x10 sits in the
    // low byte as pRGB packs it.
    if (value == kNoNumber)
        return std::nullopt;
    return Color(std::uint32_t(value));
}

// Digits are read in text order, so "#102030" gives 0x102030, unlike pHexToColor.
int pHexToLong(const QString& Text) { return readHex(sixDigits(Text)); }

int pColorToHSV(Color color, int& Hue, int& Sat, int& Value, bool IsBGR)
{
    const int red = IsBGR ? color.blue() : color.red();
    const int green = color.green();
    const int blue = IsBGR ? color.red() : color.blue();
    const int maxChannel = std::max({red, green, blue});
    const int minChannel = std::min({red, green, blue});
    // This is the mean of the highest and lowest channel: 200 and 100 give 150.
    const float lightness = float(double(maxChannel + minChannel) * 255 / 510);
    float saturation = 0;
    float hue = 0;
    // A grey keeps hue and saturation 0 and avoids dividing by a zero range.
    if (maxChannel != minChannel) {
        const double range = maxChannel - minChannel;
        // With max 200 and min 100 the lightness is 150, above 127.5, so the saturation is 100 x
        // 255 / 210 = 121.4, rounded to 121.
        saturation = lightness <= 127.5f
                         ? float(range * 255 / (maxChannel + minChannel))
                         : float(range * 255 / (510 - maxChannel - minChannel));
        double sector = 0;
        // The sector runs from -1 to 5 by whichever channel is highest; times 60 it becomes
        // degrees, and a negative value gets 360 added.
        if (red == maxChannel)
            sector = (green - blue) / range;
        else if (green == maxChannel)
            sector = 2 + (blue - red) / range;
        else
            sector = 4 + (red - green) / range;
        hue = float(sector * 60);
        if (hue < 0)
            hue += 360;
    }
    // Just below 360 rounds up to 360, which is the hue 0 again.
    Hue = wrapHue(roundHalfEven(hue));
    Sat = roundHalfEven(saturation);
    Value = roundHalfEven(lightness);
    return 0;
}

int pHSVToColor(int Hue, int Sat, int Value, Color& out)
{
    Hue = wrapHue(Hue);
    Sat = clampChannel(Sat);
    Value = clampChannel(Value);
    // Zero saturation is a grey of the given lightness.
    if (Sat == 0) {
        out = pRGB(Value, Value, Value);
        return 0;
    }
    const float h = float(Hue) / 60;
    const float s = float(Sat) / 255;
    const float l = float(Value) / 255;
    // p and q are the lowest and highest channel levels in 0..1, and d is their spread.
    const float p = l <= 0.5f ? (1 - s) * l : l - (1 - l) * s;
    const float q = 2 * l - p;
    const float d = q - p;
    std::array<float, 3> rgb{};
    // Hue is already 0..359, so Hue / 60 picks one of six sectors; in each, one channel ramps
    // between p and q. Hue 30, Sat 255, Value 128 gives p of about 0.004, q 1 and h 0.5, so the
    // result is 255, 128, 1.
    switch (Hue / 60) {
    case 0: rgb = {q, p + d * h, p}; break;
    case 1: rgb = {p - d * (h - 2), q, p}; break;
    case 2: rgb = {p, q, p + d * (h - 2)}; break;
    case 3: rgb = {p, p - d * (h - 4), q}; break;
    case 4: rgb = {p + d * (h - 4), p, q}; break;
    default: rgb = {q, p, p - d * (h - 6)}; break;
    }
    out = pRGB(clampChannel(roundHalfEven(rgb[0] * 255)), clampChannel(roundHalfEven(rgb[1] * 255)),
               clampChannel(roundHalfEven(rgb[2] * 255)));
    return 0;
}

Color pColorHueShift(Color color, int Shift)
{
    int hue = 0;
    int sat = 0;
    int value = 0;
    pColorToHSV(color, hue, sat, value, false);
    Color shifted;
    // Shift % 360 first brings large shifts within -359..359, and wrapHue takes the sum into
    // 0..359: hue 350 shifted by 20 gives 10.
    pHSVToColor(wrapHue(hue + Shift % 360), sat, value, shifted);
    return shifted;
}

Color pColorAdjust(Color color, int ValuePercent, int SatPercent)
{
    int hue = 0;
    int sat = 0;
    int value = 0;
    pColorToHSV(color, hue, sat, value, false);
    // Each value changes by a share of itself: lightness 100 with -25 becomes 75, and with +200 it
    // becomes 300, held at 255.
    value = clampChannel(roundHalfEven(value + value * double(ValuePercent) / 100));
    sat = clampChannel(roundHalfEven(sat + sat * double(SatPercent) / 100));
    Color adjusted;
    pHSVToColor(hue, sat, value, adjusted);
    return adjusted;
}

} // namespace modColorConversions
