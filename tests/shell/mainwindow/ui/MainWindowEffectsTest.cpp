// The main window with the screen effects behind it: the health bar about two seconds after the
// start, Ctrl+D and Ctrl+M, the menu's effects with their timer and the window's shape, the idle
// start, the joke windows of the title bar's menu, and the close that takes everything with it.
#include "common/AppSettings.h"
#include "common/MenuCodes.h"
#include "effects/healthbar/ui/frmHealthBar.h"
#include "effects/jokes/ui/frmDucky.h"
#include "effects/ui/EffectsSubsystem.h"
#include "controls/ui/ButtonRowClicks.h"
#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Fixture that loads the main window with a real EffectsSubsystem behind it; the base part's
// settings and fake clock are built first, so the effects member can take them.
struct MainWindowEffectsTest : ::testing::Test, MainWindowEditorParts {
    MainWindowEffectsTest()
    {
        // The effects are put in the context and tied to the art and the documents before the
        // launcher is made from that context.
        context.effects = &effects;
        effects.attachArt(context.chrome.art());
        documents.attachEffects(&effects.screen());
        launcher = std::make_unique<frmMain>(context);
        main = launcher->loadedMainWindow();
    }

    // Sends Ctrl plus key straight to the main window, with no text, as a shortcut press.
    void ctrl(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(main, &event);
    }
    void menu(MenuCommand command) { main->menus()->pMenuEvents(int(command), 0); }
    // Windows that go with deleteLater are only deleted once DeferredDelete events are sent; three
    // rounds also catch deletions queued while an earlier round ran.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    EffectsSubsystem effects{settings.appSettings().SuperAdvancedFeature, clock, 1};
    // Held by pointer so the launcher is made in the constructor body, after the effects are wired
    // in.
    std::unique_ptr<frmMain> launcher;
    // Stays null if no window loads; each test that needs the window asserts on it first.
    frmWireDiagram* main = nullptr;
};

TEST_F(MainWindowEffectsTest, TheHealthBarShowsAtTheScreensTopRightAndGoesWithTheWindow)
{
    ASSERT_NE(main, nullptr);
    main->pHealthBarTask(0, 20, 100);
    frmHealthBar* bar = effects.healthBar();
    ASSERT_NE(bar, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The bar's left edge is 400 pixels in from the screen's right edge: a screen at x 0 and 1920
    // wide puts it at (1520, 0).
    EXPECT_EQ(bar->pos(), QPoint(screen.x() + screen.width() - 400, 0));
    EXPECT_TRUE(bar->isVisible());
    main->pHealthBarUpdate(30, 90);
    EXPECT_EQ(bar->model().bar(HealthBarModel::Shield).Value, 30);
    // Unloading alone does not clear the bar; it is gone only after settle runs the deferred
    // deletes.
    main->unload();
    settle();
    EXPECT_EQ(effects.healthBar(), nullptr);
}

TEST_F(MainWindowEffectsTest, AnUpdateBeforeTheShowLoadsTheBarAtItsPlace)
{
    // No task has shown the bar yet; the update loads it and places it at the screen's top.
    main->pHealthBarUpdate(0, 40);
    ASSERT_NE(effects.healthBar(), nullptr);
    EXPECT_EQ(effects.healthBar()->pos().y(), 0);
    EXPECT_EQ(effects.healthBar()->model().bar(HealthBarModel::Health).Value, 40);
}

TEST_F(MainWindowEffectsTest, CtrlDSetsTheEditorDancingAndCtrlDAgainStopsIt)
{
    ctrl(Qt::Key_D);
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::Dance);
    // Each effect sets its own timer interval: Dance 45 ms and Mosh Pit 15 ms.
    EXPECT_TRUE(main->effects().tmrEffects().isActive());
    EXPECT_EQ(main->effects().tmrEffects().interval(), 45);
    ctrl(Qt::Key_D);
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::None);
    ctrl(Qt::Key_M);
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::MoshPit);
    EXPECT_EQ(main->effects().tmrEffects().interval(), 15);
}

TEST_F(MainWindowEffectsTest, SwissCheezeCutsTheWindowAndAnotherEffectGivesItBack)
{
    menu(MenuCommand::SwissCheeze);
    EXPECT_EQ(main->effects().tmrEffects().interval(), 250);
    // Three ticks of the 250 ms timer cut holes, so the window's mask is the region's
    // WindowRegion.
    for (int tick = 0; tick < 3; ++tick)
        main->effects().tmrEffects_Timer();
    EXPECT_FALSE(main->mask().isEmpty());
    EXPECT_EQ(main->mask(), effects.screen().region().state().WindowRegion);
    // Switching to another effect clears the mask, which gives the whole window back.
    menu(MenuCommand::Dance);
    EXPECT_TRUE(main->mask().isEmpty());
    menu(MenuCommand::AnimationStop);
    EXPECT_FALSE(main->effects().tmrEffects().isActive());
}

TEST_F(MainWindowEffectsTest, ClosingTheWindowMidEffectLeavesNothingForTheNextWindow)
{
    menu(MenuCommand::SwissCheeze);
    main->effects().tmrEffects_Timer();
    menu(MenuCommand::ColorShifting);
    // The close comes while Swiss Cheeze holes and colour shifting are both on, so both must be
    // reset.
    main->unload();
    settle();
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::None);
    EXPECT_FALSE(effects.screen().colorShift());
    EXPECT_EQ(effects.screen().region().state().HoleCount, 0);
    // The launcher's first button loads a fresh main window.
    clickButton(launcher->buttons(), 0);
    frmWireDiagram* again = launcher->loadedMainWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->mask().isEmpty());
    EXPECT_FALSE(again->effects().tmrEffects().isActive());
    // ctrl sends to main, so main must point at the new window.
    main = again;
    ctrl(Qt::Key_D);
    EXPECT_TRUE(again->effects().tmrEffects().isActive()) << "the new window runs the effects";
}

TEST_F(MainWindowEffectsTest, TheIdleCountOfTheHousekeepingTickStartsTheChosenEffect)
{
    settings.appSettings().SuperAdvancedFeature.Inactivity = 0; // 10 seconds
    settings.appSettings().SuperAdvancedFeature.Mode = 1;       // Bouncy House
    // One hundred idle ticks with no activity reach the chosen inactivity time.
    for (int tick = 0; tick < 100; ++tick)
        main->pEditor_EffectIdleTick(false);
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::BouncyHouse);
    main->pEditor_EffectStop(false);
    EXPECT_EQ(effects.screen().mode(), ScreenEffects::None);
}

TEST_F(MainWindowEffectsTest, TheTitleBarsMenuOpensTheJokeWindowsAndTheCloseUnloadsThem)
{
    main->menus()->pPopUpMenuReturn(PopUpMenuKind::TitleBar, PopUpItemId::ShowDucky, 0);
    main->menus()->pPopUpMenuReturn(PopUpMenuKind::TitleBar, PopUpItemId::ShowAiAssistant, 0);
    main->menus()->pPopUpMenuReturn(PopUpMenuKind::TitleBar, PopUpItemId::ShowHealthItems, 0);
    ASSERT_NE(effects.ducky(), nullptr);
    // The ducky opens at (100, 0); the other two joke windows are only checked to exist.
    EXPECT_EQ(effects.ducky()->pos(), QPoint(100, 0));
    EXPECT_NE(effects.aiAssistant(), nullptr);
    EXPECT_NE(effects.healthItems(), nullptr);
    main->unload();
    settle();
    EXPECT_EQ(effects.ducky(), nullptr);
    EXPECT_EQ(effects.aiAssistant(), nullptr);
    EXPECT_EQ(effects.healthItems(), nullptr);
}

} // namespace
