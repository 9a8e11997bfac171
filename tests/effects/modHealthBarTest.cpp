// The health value: the change of each event, the floor, the display split, when the bar is
// shown or refreshed, and the save every 61st second.
#include "effects/modHealthBar.h"

#include "common/AppSettings.h"
#include "fakes/FakeHealthBar.h"
#include "fakes/RecordingSectionSaver.h"

#include <gtest/gtest.h>

namespace {

// The host records each bar call as (flag, shield, health), and the saver records the section
// masks it is asked to save.
class HealthTest : public testing::Test {
protected:
    FakeHealthBarHost host;
    AppSettings settings;
    RecordingSectionSaver saver;
    modHealthBar health{host, settings, saver};

    // heReload reads the start value back from the editor's saved progress text.
    void reloadWith(const QString& progress)
    {
        settings.Editor.Progress = progress;
        health.pHealthEvent(HealthEvent::heReload);
    }
    void secondTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            health.pHealthEvent(HealthEvent::heSecondTick);
    }
};

TEST_F(HealthTest, SavedProgressReadsAsTheStartValue)
{
    // Empty, non-numeric, "5" and overflowing texts all read as 1200. Spaces are trimmed,
    // negatives floor to 0, and fractions round half to even, so 12.5 gives 12 and 13.5 gives 14.
    const std::pair<QString, int> cases[] = {{"", 1200},     {"5", 1200},    {"abc", 1200},
                                             {" 850 ", 850}, {"-40", 0},     {"12.5", 12},
                                             {"13.5", 14},   {"1e99", 1200}, {"99999999999", 1200}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text.toStdString());
        reloadWith(text);
        EXPECT_EQ(health.state().Health, value);
    }
}

TEST_F(HealthTest, EachEventChangesTheValueAndItNeverGoesBelowZero)
{
    reloadWith("100");
    // heRun adds 50 and heKeyTyped 1, while heBackspace takes 2, heSecondTick 1 and heError 50,
    // never going below 0. Event values 6 and -1 change nothing.
    const std::pair<HealthEvent, int> steps[] = {{HealthEvent::heRun, 150},
                                                 {HealthEvent::heKeyTyped, 151},
                                                 {HealthEvent::heBackspace, 149},
                                                 {HealthEvent::heSecondTick, 148},
                                                 {HealthEvent::heError, 98},
                                                 {HealthEvent::heError, 48},
                                                 {HealthEvent::heError, 0},
                                                 {HealthEvent::heBackspace, 0},
                                                 {HealthEvent(6), 0},
                                                 {HealthEvent(-1), 0}};
    for (auto [event, value] : steps) {
        SCOPED_TRACE(int(event));
        health.pHealthEvent(event);
        EXPECT_EQ(health.state().Health, value);
    }
}

TEST_F(HealthTest, TheDisplaySplitsIntoHealthAndShieldWithHalvesToEven)
{
    struct Case {
        QString health;
        int healthPercent;
        int shieldPercent;
    };
    // Health percent is value / 10 and shield percent is (value - 1000) / 10, each rounded half to
    // even and capped at 100. So 1005 gives 0.5, which rounds to 0, 1015 gives 1.5, which rounds
    // to 2, and 25 and 35 give 2 and 4.
    const Case cases[] = {{"1200", 100, 20}, {"1004", 100, 0},   {"1005", 100, 0},
                          {"1015", 100, 2},  {"2000", 100, 100}, {"5000", 100, 100},
                          {"299", 30, 0},    {"25", 2, 0},       {"35", 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health.toStdString());
        reloadWith(c.health);
        EXPECT_EQ(health.state().HealthPercent, c.healthPercent);
        EXPECT_EQ(health.state().ShieldPercent, c.shieldPercent);
    }
}

TEST_F(HealthTest, TheBarShowsAtTheSecondTickAndIsRefreshedAfterwards)
{
    // From 1200 the value moves through 1199 and 1198, and each of these still splits into shield
    // 20 and health 100.
    reloadWith("");
    secondTicks(1);
    EXPECT_TRUE(host.calls.empty()) << "nothing in the first two seconds";
    secondTicks(1);
    health.pHealthEvent(HealthEvent::heKeyTyped);
    secondTicks(1);
    health.pHealthEvent(HealthEvent(9));
    // The first call comes with the second tick and carries true, as does the key's refresh. The
    // third tick and the unknown event 9 each still make a call, with false.
    const std::vector<FakeHealthBarHost::Call> expected = {
        {true, 20, 100}, {true, 20, 100}, {false, 20, 100}, {false, 20, 100}};
    EXPECT_EQ(host.calls, expected);
}

TEST_F(HealthTest, TheValueIsSavedOnEverySixtyFirstSecond)
{
    // Sixty ticks save nothing. The 61st saves the editor section with the value 500 - 61 = 439
    // and resets SaveCnt.
    reloadWith("500");
    secondTicks(60);
    EXPECT_TRUE(saver.masks.empty());
    secondTicks(1);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecEDITOR});
    EXPECT_EQ(settings.Editor.Progress, "439");
    EXPECT_EQ(health.state().SaveCnt, 0);
    // TickCnt keeps counting across saves: 61 + 61 = 122.
    secondTicks(61);
    EXPECT_EQ(saver.masks.size(), 2u);
    EXPECT_EQ(health.state().TickCnt, 122);
}

TEST_F(HealthTest, AVeryLargeValueStopsGrowingInsteadOfWrapping)
{
    // Five runs would add 250 and pass 2147483647, the int maximum, so the value holds there
    // instead.
    reloadWith("2147483600");
    for (int i = 0; i < 5; ++i)
        health.pHealthEvent(HealthEvent::heRun);
    EXPECT_EQ(health.state().Health, 2147483647);
}

} // namespace
