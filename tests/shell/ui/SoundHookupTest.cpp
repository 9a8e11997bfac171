// The sound subsystem joined to the real main window: typed keys sound by the [Sound] Mode, the
// View menu and the preferences open the sound windows, and closing the main window closes the
// device, which the main window opened again from the launcher starts afresh.
#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/mainwindow/ui/MainWindowMenus.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/ui/frmPreferences.h"
#include "shell/ui/SoundHookup.h"
#include "shell/ui/frmMain.h"

#include "effects/sound/ui/SoundSubsystem.h"
#include "effects/sound/ui/frmSoundGen.h"
#include "effects/sound/ui/frmSoundProps.h"
#include "fakes/RecordingMidiOutput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using Message = RecordingMidiOutput::Message;

struct SoundHookupTest : ::testing::Test, MainWindowEditorParts {
    SoundHookupTest()
    {
        output.mapper = RecordingMidiOutput::device("MIDI Mapper -> Synth");
        // The main window reads the settings file at its load: [Sound] Mode 1 sounds every key.
        QFile file(home.filePath("QVCoder.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Sound]\r\nMode=1\r\n");
        file.close();
        attachSound(sound, context, documents, preferences);
    }

    static void typeLetter(QWidget& window, char letter)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier,
                        QString(QChar(letter)));
        QApplication::sendEvent(&window, &event);
    }
    int noteOns() const
    {
        return int(std::count_if(output.sent.begin(), output.sent.end(), [](const Message& m) {
            return m[0] == 0x90 && m[2] != 0;
        }));
    }

    RecordingMidiOutput output;
    SoundSubsystem sound{{context.chrome.art(), clock, {}, &output}};
    PreferencesOpeners preferences;
};

TEST_F(SoundHookupTest, TypedKeysSoundByTheSoundMode)
{
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    typeLetter(*main, 'a');
    // Key A: 1300 Hz, note 87, on the mapper opened before the first message.
    EXPECT_EQ(output.opened, std::vector<int>({-1}));
    EXPECT_EQ(output.sent, std::vector<Message>({{0xC0, 0}, {0x90, 87, 127}, {0xE0, 67, 89}}));
    settings.appSettings().Sound.Mode = 0;
    typeLetter(*main, 'b');
    EXPECT_EQ(noteOns(), 1);
}

TEST_F(SoundHookupTest, TheViewMenuAndThePreferencesOpenTheSoundWindows)
{
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    main->menus()->pMenuEvents(27, 0);
    ASSERT_NE(sound.soundGen(), nullptr);
    EXPECT_TRUE(sound.soundGen()->isVisible());
    main->menus()->pMenuEvents(28, 0);
    ASSERT_NE(sound.soundProps(), nullptr);
    EXPECT_EQ(sound.soundProps()->pos(), main->frameGeometry().topLeft() + QPoint(100, 50));

    // "Set Sound Type": against the preferences window's right edge.
    QWidget preferencesWindow;
    preferencesWindow.setGeometry(50, 20, 460, 500);
    ASSERT_TRUE(preferences.soundType);
    preferences.soundType(&preferencesWindow);
    EXPECT_EQ(sound.soundProps()->pos(), QPoint(50 + 460, 20));
}

TEST_F(SoundHookupTest, AMainWindowOpenedAgainSoundsAgain)
{
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    typeLetter(*main, 'a');
    main->menus()->pMenuEvents(27, 0);
    main->menus()->pMenuEvents(28, 0);
    main->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(output.openId);
    EXPECT_EQ(sound.soundGen(), nullptr);
    EXPECT_EQ(sound.soundProps(), nullptr);

    main = launcher.mainWindow();
    ASSERT_NE(main, nullptr);
    typeLetter(*main, 'a');
    EXPECT_EQ(output.opened, std::vector<int>({-1, -1}));
    EXPECT_EQ(noteOns(), 2);
    EXPECT_EQ(sound.midi().pMidiErrorLogText(), "");
}

} // namespace
