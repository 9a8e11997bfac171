// The terminal window's rules that need no widget.
#include "run/TerminalCore.h"

#include "common/TextMeasure.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Zoom factors of the steps -3 to 7; single precision, as the font heights depend on it.
constexpr std::array<float, 11> kZoomFactors = {0.5f, 0.75f, 0.9f, 1.0f, 1.15f, 1.25f,
                                                1.5f, 1.75f, 2.0f, 2.5f, 3.0f};

// [Terminal] Docking 1 docks at the owner's right edge, 2 under it.
DockSide dockSide(int docking) { return docking == 2 ? DockSide::Below : DockSide::Right; }

// No separator is added, since the label carries its own colon: "Baud:" and 9600 give "Baud:9600".
QString withNumber(const char* label, int value)
{
    return QString::fromLatin1(label) + QString::number(value);
}

// The contrast of two colours as the ratio of their relative luminances, 1 (same) to 21.
double contrast(Color a, Color b)
{
    // Each sRGB channel is linearised, then weighted, giving luminance 0 for black and 1 for
    // white. White on black thus gives (1 + 0.05) / (0 + 0.05) = 21.
    const auto luminance = [](Color c) {
        const auto linear = [](int value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this contrast a small bold text on the strip is hard to read.
constexpr double kReadableContrast = 3.0;

} // namespace

TerminalCore::TerminalCore(clsTermText::Measure measure) : m_text(std::move(measure)) {}

// Notices get two CRs appended for the empty line after them. Output and error text first pass
// through their own escape filter, index 0 for red and 1 for green, so state left by one stream
// does not touch the other.
void TerminalCore::pUpdate(std::string_view text, TerminalUpdate updateType)
{
    switch (updateType) {
    case TerminalUpdate::NoticeWhite:
    case TerminalUpdate::NoticeYellow: {
        std::string notice(text);
        notice += "\r\r";
        const bool white = updateType == TerminalUpdate::NoticeWhite;
        m_text.pAddText(notice, white ? clsTermText::kWhite : clsTermText::kYellow, true);
        break;
    }
    case TerminalUpdate::ErrorRed:
    case TerminalUpdate::OutputGreen: {
        const bool error = updateType == TerminalUpdate::ErrorRed;
        // m_streamText is reused across calls, so it is emptied before the filter appends to it.
        m_streamText.clear();
        m_streamEscapes[error ? 0 : 1].filter(text, m_streamText);
        m_text.pAddText(m_streamText, error ? clsTermText::kRed : clsTermText::kGreen, true);
        break;
    }
    default: m_text.pAddText(text, clsTermText::kKeepColour, true); break;
    }
    // Counted per call, not per line of text: a chunk holding three lines adds one.
    ++m_lines;
}

// Resets the text and the counters the status line shows. The zoom step and port status stay.
void TerminalCore::pClear()
{
    m_text.pClear();
    m_lines = 0;
    m_rxBytes = 0;
    m_rxLines = 0;
}

// Only board mode 1 returns a port: comLast when it is above 0, else 0, so comLast -1 gives 0.
// That mode alone also sets m_clearOnNextLine and sets m_colourState to 1.
int TerminalCore::pRunStart(bool clearOnRun, int boardMode, int comLast)
{
    // A program that ended inside a sequence does not hide the next one's output.
    m_streamEscapes = {};
    if (clearOnRun)
        pClear();
    if (boardMode != 1)
        return 0;
    m_clearOnNextLine = true;
    m_colourState = 1;
    return comLast > 0 ? comLast : 0;
}

// Out-of-range steps are clamped, so a step above kZoomStepMax uses the last factor, 3.0. The
// product is taken in float, then rounded half to even.
int TerminalCore::fontHeightOfStep(int step)
{
    const int clamped = std::clamp(step, kZoomStepMin, kZoomStepMax);
    const float factor = kZoomFactors[std::size_t(clamped - kZoomStepMin)];
    return roundHalfEven(double(factor * float(kBaseFontHeight)));
}

// reset only sets the step to 0 and returns without resizing the font. Steps 1 and -1 move within
// the range, and 0 returns to the default. Any other value, or a step already at its limit, leaves
// the step as it is, yet the font height is still set.
void TerminalCore::pZoomStep(int step, bool reset)
{
    if (reset) {
        m_zoomStep = 0;
        return;
    }
    if (step == 1 && m_zoomStep < kZoomStepMax)
        ++m_zoomStep;
    else if (step == -1 && m_zoomStep > kZoomStepMin)
        --m_zoomStep;
    else if (step == 0)
        m_zoomStep = 0;
    m_text.pSetFontHeight(fontHeightOfStep(m_zoomStep));
}

// A baud of 0 or less keeps the last known one, so a status update without a rate does not erase
// it.
void TerminalCore::pUpdateComStatus(const QString& portStatus, Color colour, int baud)
{
    m_portStatus = portStatus;
    m_portColour = colour;
    if (baud > 0)
        m_baud = baud;
}

// Mode 1 lays out port, baud, bytes, lines and mode at fixed x offsets, and mode 0 shows lines and
// mode. Any other mode gives the bare strip. The port's reported baud wins over the caller's. With
// a measure, items are kept apart within the width left of the buttons.
TerminalCore::StatusLine TerminalCore::pStatusBarLine(int windowWidth, int boardMode, int baud,
                                                      const TextMeasure* measure) const
{
    StatusLine line;
    line.area = QRect(0, 0, windowWidth - 6, kStatusLineHeight);
    line.background = Color::fromRgb(6, 116, 24);
    const Color white(0xFFFFFF);
    const QString narrow = QStringLiteral("Arial Narrow");
    if (boardMode == 1) {
        line.texts = {{QStringLiteral("Port: ") + m_portStatus, 8, QStringLiteral("Arial"), true,
                       m_portColour},
                      {withNumber("Baud:", m_baud > 0 ? m_baud : baud), 50, narrow, false, white,
                       GiveWay::Baud},
                      {withNumber("RxBytes:", m_rxBytes), 115, narrow, false, white,
                       GiveWay::RxBytes},
                      {withNumber("Lines:", m_rxLines), 195, narrow, false, white,
                       GiveWay::Lines},
                      {QStringLiteral("Mode:Circuit Py"), 260, narrow, false, white}};
        // The port text gets a backing when its colour's contrast with the strip background is
        // below 3.
        line.texts[0].backed = contrast(m_portColour, line.background) < kReadableContrast;
        line.iconSource = QRect(56, 0, 15, 16);
        line.iconTarget = QPoint(334, 1);
    } else if (boardMode == 0) {
        line.texts = {{withNumber("Lines:", m_lines), 10, narrow, false, white, GiveWay::Lines},
                      {QStringLiteral("Mode:Python"), 85, narrow, false, white}};
        line.iconSource = QRect(36, 0, 19, 16);
        line.iconTarget = QPoint(145, 1);
    }
    if (measure && !line.texts.empty())
        keepStatusItemsApart(line, *measure, windowWidth - kStatusButtonsWidth - 3 - kStatusGap);
    return line;
}

// The position is clamped between 0 and 10 pixels short of the desktop's right and bottom edges.
// Sizes out of range fall back: width 200 becomes 400, and height 1200 becomes 600.
QRect TerminalCore::pLoadGeometry(int posX, int posY, int width, int height, const QRect& desktop)
{
    const int right = desktop.x() + desktop.width();
    const int bottom = desktop.y() + desktop.height();
    const int x = std::clamp(posX, 0, std::max(0, right - 10));
    const int y = std::clamp(posY, 0, std::max(0, bottom - 10));
    const int w = width < 250 || width > 1600 ? 400 : width;
    const int h = height < 150 || height > 1000 ? 600 : height;
    return QRect(x, y, w, h);
}

// Docking 1 or 2 places the window beside the owner. Any other value keeps the saved place, pulled
// onto the screens. Either way the owner's corner is recorded for pFollowOwner.
DockedPlaces TerminalCore::pShowPosition(int docking, const QRect& owner, QPoint settingsPlace,
                                         QSize size, std::span<const QRect> areas)
{
    const DockedPlaces places =
        docking == 1 || docking == 2
            ? dockBesideOwner(owner, size, dockSide(docking), areas, true)
            : DockedPlaces{keepOnScreens(QRect(settingsPlace, size), areas), owner.topLeft()};
    m_ownerCorner = places.owner;
    return places;
}

// Docking 0, or an owner whose top-left has not moved, returns nothing and records nothing. Any
// other docking records the new corner, but only 1 and 2 return a new window place.
std::optional<QPoint> TerminalCore::pFollowOwner(int docking, const QRect& owner, QSize size,
                                                 std::span<const QRect> areas)
{
    if (docking == 0 || owner.topLeft() == m_ownerCorner)
        return std::nullopt;
    m_ownerCorner = owner.topLeft();
    if (docking != 1 && docking != 2)
        return std::nullopt;
    return dockBesideOwner(owner, size, dockSide(docking), areas, false).window;
}
