// The joke windows offscreen: the duck's shape and bill, the assistant's typing and the health
// items window.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "effects/jokes/ui/frmAiAssistant.h"
#include "effects/jokes/ui/frmDucky.h"
#include "effects/jokes/ui/frmHealthItems.h"
#include "fakes/FakeClock.h"
#include "fakes/ScriptedRandom.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(DuckWindowTest, TheDuckIsItsOwnShapeAndMovesItsBill)
{
    // A draw of 0.5 sets the pause after the first bill movement to 6000.
    ScriptedRandom random({0.5});
    QWidget owner;
    frmDucky duck(&owner, random);
    duck.pShow(&owner, 100, 0);
    EXPECT_EQ(duck.pos(), QPoint(100, 0));
    EXPECT_EQ(duck.size(), QSize(143, 151));
    EXPECT_TRUE(duck.windowFlags() & Qt::WindowStaysOnTopHint);
    // The mask follows the duck: the corner is cut away and a point near the middle is kept.
    EXPECT_FALSE(duck.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(duck.mask().contains(QPoint(72, 58)));
    EXPECT_EQ(duck.animationInterval(), 2000);
    const QImage closed = duck.picture();
    // The first tick ends the 2000 pause at frame 0, so six ticks reach frame 5 with an interval
    // of 30. Seven more close the bill and bring the 6000 pause.
    for (int tick = 0; tick < 6; ++tick)
        duck.tmrAnimation_Timer();
    EXPECT_EQ(duck.model().billFrame(), 5);
    EXPECT_EQ(duck.animationInterval(), 30);
    EXPECT_NE(duck.picture(), closed);
    for (int tick = 0; tick < 7; ++tick)
        duck.tmrAnimation_Timer();
    EXPECT_EQ(duck.picture(), closed);
    EXPECT_EQ(duck.animationInterval(), 6000);
    // Moved away and shown again, the duck goes back to the offset it was given.
    duck.move(500, 400);
    duck.pShow(&owner, 100, 0);
    EXPECT_EQ(duck.pos(), QPoint(100, 0)) << "shown again at its place";
}

class AssistantTest : public testing::Test {
protected:
    // The assistant draws its controls from the registry, so the fixture loads both the control
    // and the frame sheets. The owner's frame decides where the windows open.
    AssistantTest()
    {
        art::addControlSheets(registry);
        art::addFrameSheets(registry);
        owner.setGeometry(200, 150, 800, 600);
    }
    frmAiAssistant* open()
    {
        // The window is made on the heap with the owner, and one test closes it and then waits for
        // its deferred delete.
        auto* window = new frmAiAssistant(&owner, module, registry, clock);
        window->pShow(&owner, 100, 50, false, false);
        return window;
    }

    art::ArtRegistry registry;
    FakeClock clock;
    modAiAssistant module;
    QWidget owner;
};

TEST_F(AssistantTest, EnterAsksAndTheAnswerIsTypedOneCharacterATick)
{
    frmAiAssistant* window = open();
    EXPECT_EQ(window->pos(), owner.frameGeometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(window->size(), QSize(500, 349));
    window->inputBox()->setPlainText("write my homework");
    // Return in the input box sends the request, and with the module's count at 0 the answer is
    // the long one.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(window->inputBox(), &enter);
    EXPECT_TRUE(window->typing());
    // Five ticks type "Why a". 133 more make 138 ticks, past the 137 characters, so the typing
    // ends.
    for (int tick = 0; tick < 5; ++tick)
        window->Timer1_Timer();
    EXPECT_EQ(window->resultBox()->toPlainText(), "Why a");
    EXPECT_EQ(window->inputBox()->toPlainText(), "write my homework") << "the request stays";
    for (int tick = 0; tick < 133; ++tick)
        window->Timer1_Timer();
    EXPECT_EQ(window->resultBox()->toPlainText().size(), 137);
    EXPECT_FALSE(window->typing());
}

TEST_F(AssistantTest, AReopenedAssistantGivesTheLaterAnswerAtOnce)
{
    QPointer<frmAiAssistant> first = open();
    // Clicking the request button counts one use on the module.
    mouse::click(first->requestButton(), QPoint(60, 10));
    EXPECT_EQ(module.useCounter, 1);
    first->close();
    // The close posts a deferred delete, and sending the posted events carries it out, so the
    // QPointer goes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "closing unloads the window";
    frmAiAssistant* second = open();
    // The second window shares the module, whose count is already 1, so its request gets the short
    // answer.
    mouse::click(second->requestButton(), QPoint(60, 10));
    while (second->typing())
        second->Timer1_Timer();
    EXPECT_EQ(second->resultBox()->toPlainText(), AiAssistantModel::laterReply());
}

TEST_F(AssistantTest, TheHealthItemsWindowStandsRightAlignedBesideItsOwner)
{
    auto* items = new frmHealthItems(&owner, registry, clock);
    // With offset -30 and the first flag true, the window's x is the owner frame's right edge less
    // 243 and less 30, and its y is the frame's top plus 30.
    items->pShow(&owner, -30, 30, true, false);
    const QRect frame = owner.frameGeometry();
    EXPECT_EQ(items->pos(), QPoint(frame.x() + frame.width() - 243 - 30, frame.y() + 30));
    EXPECT_EQ(items->windowTitle(), "Health Item Activation");
}

} // namespace
