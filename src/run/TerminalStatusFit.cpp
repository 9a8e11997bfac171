// The terminal's status line fitted into the room left of its P, + and - buttons: what gives way
// first when the room is short, so that the mode and the port state always show whole.
#include "run/TerminalCore.h"

#include "common/StatusStripLayout.h"
#include "common/TextMeasure.h"

#include <vector>

namespace {

struct FitItem {
    int x = 0;     // its place when there is room
    int width = 0; // measured
    TerminalCore::GiveWay giveWay = TerminalCore::GiveWay::Never;
    bool shown = true;
};

// The places of the shown items (hidden ones keep -1), and whether the last one shown ends
// within the limit.
bool placeShown(const std::vector<FitItem>& items, int rightLimit, int gap,
                std::vector<int>& places)
{
    std::vector<StatusStripItem> shown;
    for (const FitItem& item : items) {
        if (item.shown)
            shown.push_back({item.x, item.width});
    }
    const std::vector<int> at = layOutStatusStrip(shown, rightLimit, gap);
    places.assign(items.size(), -1);
    std::size_t next = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].shown)
            places[i] = at[next++];
    }
    return shown.empty() || at.back() + shown.back().width <= rightLimit;
}

// The shown item that gives way first, or null when only those that never do are left.
FitItem* nextToGiveWay(std::vector<FitItem>& items)
{
    FitItem* next = nullptr;
    for (FitItem& item : items) {
        if (item.shown && item.giveWay != TerminalCore::GiveWay::Never
            && (!next || item.giveWay < next->giveWay))
            next = &item;
    }
    return next;
}

// "Port: Com5 Open" without its label is "Com5 Open", "Mode:Circuit Py" is "Circuit Py".
QString withoutLabel(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.mid(colon + 1).trimmed();
}

} // namespace

void TerminalCore::keepStatusItemsApart(StatusLine& line, const TextMeasure& measure,
                                        int rightLimit)
{
    const auto widthOf = [&measure](const StatusText& text) {
        return measure.lineExtent(text.text, text.fontFace, kStatusFontHeight, text.bold).width;
    };
    std::vector<FitItem> items;
    for (const StatusText& text : line.texts)
        items.push_back({text.x, widthOf(text), text.giveWay});
    const bool icon = !line.iconSource.isEmpty();
    if (icon)
        items.push_back({line.iconTarget.x(), line.iconSource.width(), GiveWay::Icon});

    std::vector<int> places;
    bool fits = placeShown(items, rightLimit, kStatusGap, places);
    while (!fits) {
        FitItem* next = nextToGiveWay(items);
        if (!next)
            break;
        next->shown = false;
        fits = placeShown(items, rightLimit, kStatusGap, places);
    }
    // Only the mode and the port state are left: their states stay whole, their labels go.
    if (!fits) {
        for (std::size_t i = 0; i < line.texts.size(); ++i) {
            line.texts[i].text = withoutLabel(line.texts[i].text);
            items[i].width = widthOf(line.texts[i]);
        }
        placeShown(items, rightLimit, kStatusGap, places);
    }

    std::vector<StatusText> kept;
    for (std::size_t i = 0; i < line.texts.size(); ++i) {
        if (!items[i].shown)
            continue;
        kept.push_back(line.texts[i]);
        kept.back().x = places[i];
    }
    line.texts = std::move(kept);
    if (icon && items.back().shown)
        line.iconTarget.setX(places.back());
    else if (icon)
        line.iconSource = QRect();
}
