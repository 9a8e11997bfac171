// Layout of the tool windows' frame: caption looks, stretched and tiled bars, edges.
#include "controls/frame/FormSmallStylePlan.h"

#include "controls/art/FrameSheetIds.h"

namespace {

constexpr int TitleHeight = 21;
// The width of one tile in the properties sheet: the plain tile spans source x 6 to 68, and the
// caption tile starts at 74.
constexpr int Tile = 62;

void add(BlitList& list, const char* sheet, QRect source, QRect target)
{
    list.push_back({sheet, {}, source, target});
}

} // namespace

SmallTitleStyle smallTitleStyle(const QString& caption)
{
    // The order decides mixed captions: "Help: Error" is Help, and "Error Alert" is Error.
    if (caption.startsWith(QLatin1String("Help")))
        return SmallTitleStyle::Help;
    if (caption.contains(QLatin1String("Error")))
        return SmallTitleStyle::Error;
    if (caption.contains(QLatin1String("Alert")))
        return SmallTitleStyle::Alert;
    if (caption.contains(QLatin1String("Prop")))
        return SmallTitleStyle::Properties;
    return SmallTitleStyle::Plain;
}

// With width 300 and a caption 80 wide, inner is 288 and span is 84: one caption tile plus 22
// pixels. The join is 40, and the plain part is 164, which makes two tiles plus 40. Placed in
// turn: cap 0 to 6, caption to 90, join to 130, plain to 294, end cap to 300.
BlitList propertiesBar(int width, int captionWidth)
{
    const char* sheet = art::sheets::SmallTitleBarProps;
    const int inner = width - 12;
    int span = 0, full = 0, rest = 0, join = 0;
    if (captionWidth > 0) {
        // The caption tile covers the caption plus 4 pixels, but never more than the space between
        // the caps.
        span = std::min(captionWidth + 4, inner);
        full = span / Tile;
        rest = span % Tile;
        // The join rounds span up to whole tiles, limited by the space left. Without a caption,
        // span and join stay 0, so plain fills the inner width.
        join = std::min(Tile - rest, inner - span);
    }
    const int plain = inner - span - join;
    const int plainFull = plain > 0 ? plain / Tile : 0;
    const int plainRest = plain > 0 ? plain % Tile : 0;
    BlitList list;
    add(list, sheet, {0, 0, 6, 21}, {0, 0, 6, 21});
    int x = 6;
    // Each call places whole tiles and then a partial one from the same source x, advancing x past
    // all of them.
    const auto tiles = [&](int sourceX, int count, int last) {
        for (int i = 0; i < count; ++i, x += Tile)
            add(list, sheet, {sourceX, 0, Tile, 21}, {x, 0, Tile, 21});
        if (last > 0) {
            add(list, sheet, {sourceX, 0, last, 21}, {x, 0, last, 21});
            x += last;
        }
    };
    tiles(74, full, rest);
    if (join > 0) {
        // The right end of a plain tile, so the plain tiles after it keep their phase.
        add(list, sheet, {68 - join, 0, join, 21}, {x, 0, join, 21});
        x += join;
    }
    tiles(6, plainFull, plainRest);
    add(list, sheet, {68, 0, 6, 21}, {x, 0, 6, 21});
    return list;
}

SmallStyleFrame layOutSmallStyle(int width, int height, SmallTitleStyle style,
                                 const QString& caption, int captionWidth, int captionShift)
{
    SmallStyleFrame frame;
    frame.width = width;
    frame.height = height;
    // The close button sits 45 pixels in from the right and 3 down. The caption starts 8 plus the
    // shift from the left.
    frame.closePos = {width - 45, 3};
    frame.caption = caption;
    frame.captionBaseline = {8 + captionShift, 16};
    if (style == SmallTitleStyle::Properties) {
        frame.title = propertiesBar(width, caption.isEmpty() ? 0 : captionWidth);
    } else {
        // Alert and Error bars use rows 21 and 42 of the sheet. Help and Plain share row 0. The
        // 154-pixel middle is stretched between the two 5-pixel caps.
        const int row = style == SmallTitleStyle::Alert   ? 21
                        : style == SmallTitleStyle::Error ? 42
                                                          : 0;
        const char* sheet = art::sheets::SmallTitleBars;
        add(frame.title, sheet, {0, row, 5, 21}, {0, 0, 5, 21});
        add(frame.title, sheet, {5, row, 154, 21}, {5, 0, width - 10, 21});
        add(frame.title, sheet, {159, row, 5, 21}, {width - 5, 0, 5, 21});
    }
    // Alert and Error edges start 16 and 32 pixels across the edge sheet.
    const int c = style == SmallTitleStyle::Alert   ? 16
                  : style == SmallTitleStyle::Error ? 32
                                                    : 0;
    const char* edges = art::sheets::SmallFrame;
    // The sides run from below the bar down to the bottom strip: height minus 21 minus 3.
    add(frame.edges, edges, {c, 0, 3, 31}, {0, TitleHeight, 3, height - 24});
    add(frame.edges, edges, {c + 4, 0, 3, 31}, {width - 3, TitleHeight, 3, height - 24});
    add(frame.edges, edges, {c, 32, 3, 3}, {0, height - 3, 3, 3});
    add(frame.edges, edges, {c + 12, 32, 3, 3}, {width - 3, height - 3, 3, 3});
    add(frame.edges, edges, {c + 3, 32, 9, 3}, {3, height - 3, width - 6, 3});
    return frame;
}
