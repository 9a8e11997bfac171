// The joke windows' engines: the assistant's two answers and their typing, and the duck's bill.
#include "effects/jokes/AiAssistantModel.h"
#include "effects/jokes/DuckModel.h"

#include "fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(AiAssistantModelTest, TheFirstRequestOfARunGetsTheLongAnswerAndLaterOnesTheShort)
{
    // The long answer holds 137 characters and the short one 74.
    EXPECT_EQ(AiAssistantModel::firstReply().size(), 137);
    EXPECT_EQ(AiAssistantModel::laterReply().size(), 74);
    // The module outlives each model and counts the requests, so a new model on the same module
    // knows that an earlier one already asked.
    modAiAssistant module;
    AiAssistantModel first(module);
    first.request();
    EXPECT_EQ(first.replyLength(), 137);
    AiAssistantModel reopened(module); // the window closed and opened again
    reopened.request();
    EXPECT_EQ(reopened.replyLength(), 74);
    EXPECT_EQ(module.useCounter, 2);
}

TEST(AiAssistantModelTest, TheAnswerIsTypedOneCharacterATickAndARequestStartsItOver)
{
    modAiAssistant module;
    AiAssistantModel model(module);
    model.request();
    EXPECT_EQ(model.shownText(), "");
    // Each tick adds one character and reports true, and the first three give "Why".
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(model.typingTick());
    EXPECT_EQ(model.shownText(), "Why");
    model.request();
    EXPECT_EQ(model.shownText(), "");
    // After a second request the model gives the short answer. typingTick returns true once per
    // character, 74 times, and then false.
    int ticks = 0;
    while (model.typingTick())
        ++ticks;
    EXPECT_EQ(ticks, 74);
    EXPECT_EQ(model.shownText(), AiAssistantModel::laterReply());
    EXPECT_FALSE(model.typing());
}

TEST(DuckModelTest, TheBillOpensAndClosesFrameByFrameAfterAPause)
{
    // The three draws, the lowest, nearly the highest and the middle of the range, come back as
    // pauses of 2000, 10000 and 6000. Each 13-frame opening and closing of the bill runs at 30 per
    // frame.
    ScriptedRandom random({0.0, 1.0 - 1e-9, 0.5});
    DuckModel duck(random);
    EXPECT_EQ(duck.interval(), 2000);
    std::vector<int> frames;
    std::vector<int> pauses;
    for (int tick = 0; tick < 3 * 13; ++tick) {
        const int interval = duck.tmrAnimation_Timer();
        frames.push_back(duck.billFrame());
        if (interval != 30)
            pauses.push_back(interval);
    }
    const std::vector<int> movement = {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 13), movement);
    EXPECT_EQ(std::vector<int>(frames.begin() + 13, frames.begin() + 26), movement);
    EXPECT_EQ(pauses, (std::vector<int>{2000, 10000, 6000}));
}

} // namespace
