// Layout of the serial monitor window.
#include "run/monitor/SerialMonitorLayout.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <array>

namespace {

// Height of the frame's title bar across the window's top.
constexpr int kTitleBarHeight = 21;

} // namespace

SerialMonitorLayout pLayoutSet(int width, int height, int layout, QSize config)
{
    const int wc = width - 6;
    const int hc = height - 103;
    const int h = roundHalfEven(double(hc) / 2.0 - 5.0);
    const int w = roundHalfEven(double(wc) / 2.0 - 5.0);
    SerialMonitorLayout at;
    // The panel sits at the bottom right, but never higher than the title bar's lower edge: in a
    // window shorter than the panel it would cover the title bar's buttons and hide its own first
    // options above the window.
    const int configTop = std::max(height - config.height() - 30, kTitleBarHeight);
    at.config = QRect(QPoint(width - config.width() - 26, configTop), config);
    at.bottom = QRect(3, height - 28, wc, 25);
    switch (layout) {
    case 1:
        at.rxPane = QRect(19, 75, wc - 16, hc);
        break;
    case 2:
        at.rxPane = QRect(19, 75, wc - 16, h);
        at.txPane = QRect(19, h + 80, wc - 16, h - 19);
        at.entry = QRect(19, 2 * h + 61, wc - 58, 19);
        at.sendRow = QPoint(wc - 39, 2 * h + 61);
        break;
    case 3:
        at.rxPane = QRect(3, 91, w, hc - 16);
        at.txPane = QRect(w + 8, 91, wc - w - 5, hc - 35);
        at.entry = QRect(w + 8, hc + 56, wc - w - 47, 19);
        at.sendRow = QPoint(wc - 39, hc + 56);
        break;
    default:
        at.rxPane = QRect(19, 75, wc - 16, hc - 29);
        at.entry = QRect(19, hc + 51, wc - 58, 19);
        at.sendRow = QPoint(wc - 39, hc + 51);
        break;
    }
    at.txShown = !at.txPane.isNull();
    at.entryShown = !at.entry.isNull();
    if (layout == 3) {
        // Labels run across above their panes; the header stands under the receive label.
        at.rxLabel = QRect(3, 64, w, 16);
        at.header = QRect(3, 80, w, 11);
        at.txLabel = QRect(w + 8, 64, wc - w - 5, 16);
    } else {
        // Labels read upward beside their panes; the header stands above the receive pane.
        at.rxLabel = QRect(3, at.rxPane.y(), 16, at.rxPane.height());
        at.header = QRect(19, 64, wc - 16, 11);
        if (at.txShown)
            at.txLabel = QRect(3, at.txPane.y(), 16, at.txPane.height());
    }
    return at;
}

QString pRxHeaderText(int timeStamp, int dataFormat)
{
    static constexpr std::array<const char*, 3> kColumns = {
        " ", "  ctr    hh:mm:ss. ms           ", "  ctr    sec. ms      "};
    static constexpr std::array<const char*, 6> kFormats = {
        "data shown as ASCII (No Conversions)",
        "data shown as ASCII if 31(20h) to 126(7Eh) else Hex",
        "data shown as Hexidecimal",
        "data shown as Decimal",
        "data shown as Binary",
        "data shown as Hexidecimal above ASCII"};
    QString text;
    if (timeStamp >= 0 && timeStamp < 3)
        text += QString::fromLatin1(kColumns[std::size_t(timeStamp)]);
    if (dataFormat >= 0 && dataFormat < 6)
        text += QString::fromLatin1(kFormats[std::size_t(dataFormat)]);
    return text;
}
