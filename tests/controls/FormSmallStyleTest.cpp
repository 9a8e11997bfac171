// The tool windows' frame: looks from captions, the tiled properties bar, redraws held back by
// the rate limit and done later, closing, moving and activations.
#include "controls/frame/FormSmallStyleController.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeFormHost.h"

#include <gtest/gtest.h>

namespace {

// Client that logs events and draws, and gives a fixed 7 pixels per character as the caption
// width.
class RecordingClient final : public FormSmallStyleClient {
public:
    QStringList events;
    int draws = 0;
    QString lastCaption;
    int lastWidth = 0;
    // Delay of the last tick the controller asked to schedule, empty if none.
    std::optional<int> scheduled;

    void HelpShow() override { events << "HelpShow"; }
    void CloseRequest() override { events << "CloseRequest"; }
    int captionWidth(const QString& caption) const override { return int(caption.size()) * 7; }
    void frameDrawn(const SmallStyleFrame& frame) override
    {
        ++draws;
        lastCaption = frame.caption;
        lastWidth = frame.width;
    }
    void scheduleTick(int delayMs) override { scheduled = delayMs; }
};

// The controller is declared last, after the host, client and clock it is built on, since members
// are initialised in declaration order.
struct Fixture {
    FakeFormHost host;
    RecordingClient client;
    FakeClock clock;
    FormSmallStyleController frame{host, client, clock};
};

} // namespace

TEST(FormSmallStyle, TheCaptionPicksTheLook)
{
    // Case matters: "a small error" stays Plain while "xxError Prop" is Error. Help wins over
    // Error when both appear.
    const std::pair<const char*, SmallTitleStyle> cases[] = {
        {"Help:  Find", SmallTitleStyle::Help},     {"Help Error Prop", SmallTitleStyle::Help},
        {"xxError Prop", SmallTitleStyle::Error},   {"An Alert", SmallTitleStyle::Alert},
        {"a small error", SmallTitleStyle::Plain}, {"Sound Properties", SmallTitleStyle::Properties},
        {"Find", SmallTitleStyle::Plain},
    };
    for (const auto& [caption, style] : cases)
        EXPECT_EQ(smallTitleStyle(caption), style) << caption;
    Fixture f;
    f.frame.uCaption("Find");
    f.frame.uConstruct(false);
    EXPECT_EQ(f.frame.titleStyle(), SmallTitleStyle::Plain);
    // uConstruct(true) gives Properties even though the caption "Find" alone reads Plain.
    f.frame.uConstruct(true);
    EXPECT_EQ(f.frame.titleStyle(), SmallTitleStyle::Properties);
}

TEST(FormSmallStyle, ThePropertiesBarTilesInPhaseAndEndsWithItsCap)
{
    struct Case {
        int width, captionWidth;
    };
    // Bar widths from 12 up, with captions from none to wider than the bar, cover the tiling's
    // edge cases.
    for (const Case c : {Case{300, 0}, Case{300, 50}, Case{300, 120}, Case{300, 400}, Case{12, 5},
                         Case{500, 58}, Case{137, 100}}) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.captionWidth);
        const BlitList bar = propertiesBar(c.width, c.captionWidth);
        int x = 0;
        for (const Blit& piece : bar) {
            EXPECT_EQ(piece.target.x(), x);
            // Source and target sizes match, so pieces are copied and never stretched.
            EXPECT_EQ(piece.source.size(), piece.target.size());
            x += piece.target.width();
        }
        EXPECT_EQ(x, c.width);
        // The 6-pixel cap from source x 68 always ends the bar, even at width 12.
        EXPECT_EQ(bar.back().source.x(), 68); // the right cap
        EXPECT_EQ(bar.back().target.x(), c.width - 6);
    }
    // T = 50: caption span 54 = 0 full tiles and 54 pixels, then 8 pixels ending a plain tile.
    const BlitList bar = propertiesBar(300, 50);
    EXPECT_EQ(bar[1].source, QRect(74, 0, 54, 21));
    EXPECT_EQ(bar[2].source, QRect(60, 0, 8, 21));
    // The 54 caption pixels and the 8 filler pixels make 62, one plain tile's width. The next full
    // tile therefore starts in phase at source x 6, running to x 68.
    EXPECT_EQ(bar[3].source, QRect(6, 0, 62, 21));
}

TEST(FormSmallStyle, ARedrawHeldBackByTheLimitIsDoneWhenTheLimitEnds)
{
    Fixture f;
    f.frame.uCaption("Help");
    // The first refresh draws at once, at clock time 0.
    f.frame.pRefresh();
    EXPECT_EQ(f.client.draws, 1);
    f.clock.advance(100);
    f.frame.uCaption("Help:  Editor");
    f.host.rect.setWidth(500);
    f.frame.pRefresh();
    EXPECT_EQ(f.client.draws, 1); // not now...
    // The request at 100 ms is held, and a tick is scheduled 100 ms later, at 200 ms.
    EXPECT_EQ(f.client.scheduled, 100);
    f.clock.advance(50);
    f.frame.pRefresh(); // 50 ms after the previous request: still held
    f.clock.advance(50);
    f.frame.tick(); // ...but when the limit ends
    // The held draw uses the caption and width current when it runs, not those of the first held
    // request.
    EXPECT_EQ(f.client.draws, 2);
    EXPECT_EQ(f.client.lastCaption, "Help:  Editor");
    EXPECT_EQ(f.client.lastWidth, 500);
    f.frame.tick();
    // A second tick with nothing pending draws nothing.
    EXPECT_EQ(f.client.draws, 2);
    f.clock.advance(300);
    f.frame.pRefresh();
    // At 500 ms the refresh draws at once.
    EXPECT_EQ(f.client.draws, 3);
}

TEST(FormSmallStyle, ActivationsRedrawOnlyFifty)
{
    Fixture f;
    // Each activation is a second apart, so the 51 activations give only 50 draws.
    for (int i = 0; i < 51; ++i) {
        f.frame.hostActivated();
        f.clock.advance(1000);
    }
    EXPECT_EQ(f.client.draws, 50);
}

TEST(FormSmallStyle, CloseHidesUnloadsOrAsks)
{
    // Hide wins over raising an event, and with neither flag the host unloads. With only the event
    // flag, the client gets CloseRequest and the host is left alone.
    const std::tuple<bool, bool, QStringList, QStringList> cases[] = {
        {true, true, {"hide"}, {}},
        {false, false, {"unload"}, {}},
        {false, true, {}, {"CloseRequest"}},
    };
    for (const auto& [hide, raise, log, events] : cases) {
        Fixture f;
        f.frame.uHideWhenClosed(hide);
        f.frame.uRaiseEventForClose(raise);
        f.frame.closeClicked();
        EXPECT_EQ(f.host.log, log);
        EXPECT_EQ(f.client.events, events);
    }
}

TEST(FormSmallStyle, TheBarMovesTheHostByTheCursorAndStayOnTopWaitsForNothing)
{
    Fixture f;
    f.frame.titleMouseDown(Qt::LeftButton, {150, 105});
    f.frame.titleMouseMove(Qt::LeftButton, {10, 5});
    // The host moves by the cursor's movement: 10 - 150 = -140 and 5 - 105 = -100, taken from
    // 100,100, give -40,0.
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(-40, 0));
    // A move with no button held ends the drag, so the later left-button move leaves the host
    // where it was.
    f.frame.titleMouseMove(Qt::NoButton, {20, 5});
    f.frame.titleMouseMove(Qt::LeftButton, {30, 5});
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(-40, 0));
    f.host.visible = false;
    f.frame.uStayOnTop(true);
    // Stay-on-top is not applied to a hidden host.
    EXPECT_FALSE(f.host.topmost);
    f.frame.uTransparencySet(50);
    // Transparency 50 maps to opacity 155.
    EXPECT_EQ(f.host.opacity, 155);
}

TEST(FormSmallStyle, EdgesAndBarRowsFollowTheLook)
{
    const std::tuple<SmallTitleStyle, int, int> cases[] = {
        {SmallTitleStyle::Help, 0, 0}, {SmallTitleStyle::Plain, 0, 0},
        {SmallTitleStyle::Alert, 21, 16}, {SmallTitleStyle::Error, 42, 32}};
    for (const auto& [style, row, column] : cases) {
        // Layout for a 300 by 200 window; the caption and its width of 7 are the same for every
        // look.
        const SmallStyleFrame frame = layOutSmallStyle(300, 200, style, "x", 7, 0);
        // The stretched band takes source row 0, 21 or 42 by look and fills 290 pixels, the 300
        // width less 5 on each side. Help and Plain share the first row.
        EXPECT_EQ(frame.title[1].source, QRect(5, row, 154, 21));
        EXPECT_EQ(frame.title[1].target, QRect(5, 0, 290, 21));
        EXPECT_EQ(frame.edges[0].source.x(), column);
        // The left edge is 3 wide and runs from below the 21-pixel bar to above the 3-pixel
        // bottom: 200 - 21 - 3 = 176. The bottom edge spans 300 - 3 - 3 = 294.
        EXPECT_EQ(frame.edges[0].target, QRect(0, 21, 3, 176));
        EXPECT_EQ(frame.edges[4].target, QRect(3, 197, 294, 3));
    }
    // The close button sits at 255,3 in a 300-pixel bar.
    EXPECT_EQ(layOutSmallStyle(300, 200, SmallTitleStyle::Plain, "", 0, 0).closePos, QPoint(255, 3));
}
