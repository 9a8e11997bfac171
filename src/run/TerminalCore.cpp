// The terminal window's rules that need no widget.
#include "run/TerminalCore.h"

#include "common/TextMeasure.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Zoom factors of the steps -3 to 7; single precision, as the font heights depend on it.
constexpr std::array<float, 11> kZoomFactors = {0.5f, 0.75f, 0.9f, 1.0f, 1.15f, 1.25f,
                                                1.5f, 1.75f, 2.0f, 2.5f, 3.0f};

constexpr int kStatusHeight = 17;
constexpr int kStripThickness = 17;

QString withNumber(const char* label, int value)
{
    return QString::fromLatin1(label) + QString::number(value);
}

} // namespace

TerminalCore::TerminalCore(clsTermText::Measure measure) : m_text(std::move(measure)) {}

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
    case TerminalUpdate::ErrorRed: m_text.pAddText(text, clsTermText::kRed, true); break;
    case TerminalUpdate::OutputGreen: m_text.pAddText(text, clsTermText::kGreen, true); break;
    default: m_text.pAddText(text, clsTermText::kKeepColour, true); break;
    }
    ++m_lines;
}

void TerminalCore::pClear()
{
    m_text.pClear();
    m_lines = 0;
    m_rxBytes = 0;
    m_rxLines = 0;
}

int TerminalCore::pRunStart(bool clearOnRun, int boardMode, int comLast)
{
    if (clearOnRun)
        pClear();
    if (boardMode != 1)
        return 0;
    m_clearOnNextLine = true;
    m_colourState = 1;
    return comLast > 0 ? comLast : 0;
}

int TerminalCore::fontHeightOfStep(int step)
{
    const int clamped = std::clamp(step, kZoomStepMin, kZoomStepMax);
    const float factor = kZoomFactors[std::size_t(clamped - kZoomStepMin)];
    return roundHalfEven(double(factor * float(kBaseFontHeight)));
}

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

void TerminalCore::pUpdateComStatus(const QString& portStatus, Color colour, int baud)
{
    m_portStatus = portStatus;
    m_portColour = colour;
    if (baud > 0)
        m_baud = baud;
}

TerminalCore::StatusLine TerminalCore::pStatusBarLine(int windowWidth, int boardMode, int baud,
                                                      const TextMeasure* measure) const
{
    StatusLine line;
    line.area = QRect(0, 0, windowWidth - 6, kStatusHeight);
    line.background = Color::fromRgb(6, 116, 24);
    const Color white(0xFFFFFF);
    const QString narrow = QStringLiteral("Arial Narrow");
    if (boardMode == 1) {
        line.texts = {{QStringLiteral("Port: ") + m_portStatus, 8, QStringLiteral("Arial"), true,
                       m_portColour},
                      {withNumber("Baud:", baud), 50, narrow, false, white, GiveWay::Baud},
                      {withNumber("RxBytes:", m_rxBytes), 115, narrow, false, white,
                       GiveWay::RxBytes},
                      {withNumber("Lines:", m_rxLines), 195, narrow, false, white,
                       GiveWay::Lines},
                      {QStringLiteral("Mode:Circuit Py"), 260, narrow, false, white}};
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

void TerminalCore::pContentExtentsSet(int columns, int lines)
{
    m_contentColumns = columns;
    m_contentLines = lines;
}

std::optional<TerminalCore::ScrollLayout> TerminalCore::pViewScrollsLayout(int width, int height,
                                                                           int eventType)
{
    if (eventType == 3 || eventType == 4)
        return std::nullopt;
    ScrollLayout layout;
    layout.vertical.place = QRect(width - 20, 21, kStripThickness, height - 60);
    layout.horizontal.place = QRect(3, height - 38, width - 23, kStripThickness);
    layout.statusBar = QRect(3, height - 20, width - 6, kStatusHeight);

    int viewColumns = 0;
    int viewLines = 0;
    m_text.pGetViewColsAndLines(viewColumns, viewLines);
    if (eventType == kLayoutReset) {
        m_firstColumn = 0;
        m_verticalValue = 0;
    }
    // Without content extents the ranges are just the view: nothing to scroll.
    int totalColumns = m_contentColumns > 0 ? m_contentColumns + 10 : viewColumns;
    int totalLines = m_contentColumns > 0 ? m_contentLines + 5 : viewLines;
    totalColumns = std::min(std::max(totalColumns, viewColumns), kColumnLimit);
    totalLines = std::min(std::max(totalLines, viewLines), kLineLimit);
    if (m_firstColumn + viewColumns > totalColumns)
        m_firstColumn = totalColumns - viewColumns;
    if (m_verticalValue + viewLines > totalLines)
        m_verticalValue = totalLines - viewLines;

    const auto fill = [](ScrollBar& bar, int total, int view, int value) {
        bar.maximum = std::max(0, total - view);
        bar.value = value;
        bar.viewRatio = float(view) / float(total == 0 ? 1 : total);
    };
    fill(layout.vertical, totalLines, viewLines, m_verticalValue);
    fill(layout.horizontal, totalColumns, viewColumns, m_firstColumn);
    m_verticalMaximum = layout.vertical.maximum;
    return layout;
}

void TerminalCore::pScrollValueSet(bool vertical, int value)
{
    if (!vertical) {
        m_firstColumn = value;
        return;
    }
    m_verticalValue = value;
    m_text.pScrollEvent(value, true);
}

bool TerminalCore::pMouseScrollWheel(int direction)
{
    const int next = m_verticalValue + (direction < 1 ? 1 : -1);
    if (next <= 0 || next >= m_verticalMaximum)
        return false;
    m_verticalValue = next;
    return true;
}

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

QPoint TerminalCore::pShowPosition(int docking, const QRect& owner, QPoint settingsPlace)
{
    m_ownerCorner = owner.topLeft();
    switch (docking) {
    case 1: return QPoint(owner.x() + owner.width(), owner.y());
    case 2: return QPoint(owner.x(), owner.y() + owner.height());
    default: return settingsPlace;
    }
}

std::optional<QPoint> TerminalCore::pFollowOwner(int docking, const QRect& owner)
{
    if (docking == 0 || owner.topLeft() == m_ownerCorner)
        return std::nullopt;
    m_ownerCorner = owner.topLeft();
    if (docking == 1)
        return QPoint(owner.x() + owner.width(), owner.y());
    if (docking == 2)
        return QPoint(owner.x(), owner.y() + owner.height());
    return std::nullopt;
}
