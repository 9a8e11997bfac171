// The sound diagnostics view and the sound properties dialog as the sound subsystem opens them,
// over a recording MIDI output: what they show, what their controls apply, and their lifetimes.
#include "effects/sound/ui/SoundSubsystem.h"
#include "effects/sound/ui/frmSoundGen.h"
#include "effects/sound/ui/frmSoundProps.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/frmHelpPopup.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTextMeasure.h"
#include "fakes/RecordingMidiOutput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using Message = RecordingMidiOutput::Message;

// Builds a registry holding the control and frame sheets the windows draw from.
art::ArtRegistry soundArt()
{
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    art::addFrameSheets(registry);
    return registry;
}

class SoundWindowsTest : public testing::Test {
protected:
    // The mapper lists as -1 and the single device as 0, the two lines the view's device list
    // shows.
    SoundWindowsTest()
    {
        output.mapper = RecordingMidiOutput::device("MIDI Mapper -> FLUID Synth");
        output.devices = {RecordingMidiOutput::device("FLUID Synth")};
    }

    QStringList listLines(QListWidget* list) const
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    // The last note on the key tones sent: its note and velocity.
    Message lastNoteOn() const
    {
        // Walks the recording from the end and skips note ons with velocity 0, since those are
        // note offs. Returns an empty message when no sounding note was sent.
        for (auto it = output.sent.rbegin(); it != output.sent.rend(); ++it) {
            if ((*it)[0] == 0x90 && (*it)[2] != 0)
                return *it;
        }
        return {};
    }
    frmSoundProps* openProps()
    {
        // Opens the properties dialog with no owner, at offset 0,0 with both flags false, and
        // returns the dialog the subsystem holds, which is null once it is gone.
        sound.showSoundProps(nullptr, 0, 0, false, false);
        return sound.soundProps();
    }

    // Members build in declaration order, so the registry, clock, help popup and output all exist
    // before the subsystem is built from them. The lambda hands out the popup only when the
    // subsystem asks for it.
    art::ArtRegistry art = soundArt();
    FakeClock clock;
    FakeTextMeasure measure;
    frmHelpPopup helpPopup{measure, art, clock};
    RecordingMidiOutput output;
    SoundSubsystem sound{{art, clock, [this] { return &helpPopup; }, &output}};
};

TEST_F(SoundWindowsTest, TheFirstShowStartsTheDeviceAndFillsTheView)
{
    // The first show both opens device -1 and fills the list and the caps text from the mapper and
    // the one device.
    sound.pSoundGenShow(nullptr);
    frmSoundGen* view = sound.soundGen();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Sound Generation Diagnostics");
    EXPECT_EQ(view->size(), QSize(530, 391));
    EXPECT_EQ(output.opened, std::vector<int>({-1}));
    EXPECT_EQ(listLines(view->deviceList()),
              QStringList({"-1: MIDI Mapper -> FLUID Synth", "0: FLUID Synth"}));
    const QString caps = view->capsText()->toPlainText();
    // The caps text shows the mapper's product name cut short after "FLUID ", unlike the full name
    // in the list.
    EXPECT_TRUE(caps.startsWith("Product name: MIDI Mapper -> FLUID \nManufacturer ID: 0\n"));
    EXPECT_TRUE(caps.contains("Supported: 0\n\nProduct name: FLUID Synth\n"));
    EXPECT_EQ(view->errorLog()->toPlainText(), "");
}

TEST_F(SoundWindowsTest, FailuresAfterTheFillAppearOnlyAfterRefresh)
{
    // With a refusing mapper and no devices, the fill logs the failed GetDevCaps and the list
    // stays empty.
    output.mapper = RecordingMidiOutput::refusal(int(MidiOutError::NoSequencer));
    output.devices.clear();
    sound.pSoundGenShow(nullptr);
    frmSoundGen* view = sound.soundGen();
    const QString first = view->errorLog()->toPlainText();
    // The log text begins with a newline before its first numbered line.
    EXPECT_EQ(first, "\n001:  [GetDevCaps]  (6) The ALSA sequencer is missing (/dev/snd/seq).");
    EXPECT_EQ(view->deviceList()->count(), 0);
    // The key's failures reach the log, but the view keeps its earlier text until a refresh.
    sound.pKeyPressTone('A');
    EXPECT_EQ(view->errorLog()->toPlainText(), first);
    // Button 0 of the row refreshes. After it the view shows four lines: the GetDevCaps line and
    // then the first key's three failures.
    clickButton(view->buttonRow(), 0);
    const QStringList lines = view->errorLog()->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith("004:  [Bend]  (5) "));
    // Refresh reads the log again but does not ask the devices again.
    EXPECT_EQ(lines.filter("GetDevCaps").size(), 1);
}

TEST_F(SoundWindowsTest, TheCloseButtonHidesTheViewAndTheDeviceStaysOpen)
{
    sound.pKeyPressTone('A');
    sound.pSoundGenShow(nullptr);
    frmSoundGen* view = sound.soundGen();
    // The first key tone started the device, so the view shows no failure of it.
    EXPECT_EQ(view->errorLog()->toPlainText(), "");
    // The title bar's close button only hides the view. The subsystem keeps the same object, and
    // showing it again neither reopens the device nor empties the list.
    mouse::click(view->titleBar(), view->titleBar()->closeButtonRect().center());
    EXPECT_FALSE(view->isVisible());
    sound.pSoundGenShow(nullptr);
    EXPECT_EQ(sound.soundGen(), view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->deviceList()->count(), 2);
    EXPECT_EQ(output.opened.size(), 1u);
    EXPECT_TRUE(output.openId);
}

TEST_F(SoundWindowsTest, TheFirstOpenShowsZerosAndPianoOne)
{
    frmSoundProps* props = openProps();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->windowTitle(), "Sound Properties");
    EXPECT_EQ(props->size(), QSize(250, 492));
    // There are 128 voices, and voice 0 "000: Piano 1" sits at row 12, so rows are not in
    // program-number order. Later tests map row 0 to voice 23 and row 4 to voice 79.
    ASSERT_EQ(props->voiceList()->count(), 128);
    EXPECT_EQ(props->voiceList()->currentRow(), 12);
    EXPECT_EQ(props->voiceList()->currentItem()->text(), "000: Piano 1");
    EXPECT_FALSE(props->manualBox()->isChecked());
    const char* names[] = {"Rate (#/min)", "Pitch (Hz)", "Duration (ms)", "Volume (%)"};
    // Every row's value label reads 0 from the stored zeros.
    for (int row = 0; row < frmSoundProps::kRowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(props->nameLabel(row)->text(), names[row]);
        EXPECT_EQ(props->valueLabel(row)->text(), "0");
        // A stored 0 outside the slider's range leaves the slider at its minimum.
        EXPECT_EQ(props->slider(row)->value(), props->slider(row)->minimum());
    }
    // Volume is the one slider whose minimum is the stored 0 itself.
    EXPECT_EQ(props->slider(3)->value(), 0);
}

TEST_F(SoundWindowsTest, TheChosenVoiceIsTheNextTonesProgram)
{
    frmSoundProps* props = openProps();
    // Selecting a row applies it at once: row 0 stores voice 23, and the next key tone sends
    // program 23 as its first message.
    props->voiceList()->setCurrentRow(0);
    EXPECT_EQ(sound.sound().soundProps().voice, 23);
    sound.pKeyPressTone('A');
    EXPECT_EQ(output.sent.front(), Message({0xC0, 23}));
}

TEST_F(SoundWindowsTest, SlidersActOnlyUnderManualControl)
{
    frmSoundProps* props = openProps();
    // Moving the pitch slider stores 440 and updates its label. With manual control off, key A
    // still sounds its own note 87 at 127.
    props->slider(1)->setValue(440);
    EXPECT_EQ(props->valueLabel(1)->text(), "440");
    EXPECT_EQ(sound.sound().soundProps().pitch, 440);
    sound.pKeyPressTone('A');
    EXPECT_EQ(lastNoteOn(), Message({0x90, 87, 127}));
    // Manual control with the volume still at 0: the slider's pitch, silently.
    props->manualBox()->setChecked(true);
    sound.pKeyPressTone('A');
    // Read by position because lastNoteOn skips velocity 0; the last message is the bend.
    EXPECT_EQ(output.sent[output.sent.size() - 2], Message({0x90, 69, 0}));
    // Volume 50 gives velocity 64, which is 63.5 rounded half to even, and key B sounds it too.
    props->slider(3)->setValue(50);
    sound.pKeyPressTone('B');
    EXPECT_EQ(lastNoteOn(), Message({0x90, 69, 64}));
}

TEST_F(SoundWindowsTest, OkClosesAndTheNextOpenShowsTheSameValues)
{
    frmSoundProps* props = openProps();
    props->voiceList()->setCurrentRow(4); // "079: Ocarina"
    props->slider(0)->setValue(120);
    props->manualBox()->setChecked(true);
    // Button 2 is OK. It closes the dialog and schedules its deletion, so posted deferred deletes
    // run before checking that the subsystem has let it go.
    clickButton(props->buttonRow(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sound.soundProps(), nullptr);

    // The new dialog is filled from the stored properties: row 4, rate 120 and manual control.
    props = openProps();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->voiceList()->count(), 128);
    EXPECT_EQ(props->voiceList()->currentRow(), 4);
    EXPECT_EQ(props->slider(0)->value(), 120);
    EXPECT_EQ(props->valueLabel(0)->text(), "120");
    EXPECT_TRUE(props->manualBox()->isChecked());
    // Filling the controls applied nothing of its own.
    EXPECT_EQ(sound.sound().soundProps().voice, 79);
}

TEST_F(SoundWindowsTest, AShowPlacesTheDialogAtItsOwnerAndRefillsIt)
{
    QWidget owner;
    owner.setGeometry(100, 50, 300, 400);
    // With the fourth argument true, the dialog goes at the owner's right side. The expected x
    // offset is 300, the width given to the owner, not the 250 passed.
    sound.showSoundProps(&owner, 250, 0, true, false);
    frmSoundProps* props = sound.soundProps();
    EXPECT_EQ(props->pos(), owner.frameGeometry().topLeft() + QPoint(300, 0));
    sound.sound().soundProps().volume = 30;
    // A second show with the flag false reuses the same dialog and places it at the given offset.
    // It also refills the controls, so the volume 30 stored meanwhile appears on slider and label.
    sound.showSoundProps(&owner, 100, 50, false, false);
    EXPECT_EQ(sound.soundProps(), props);
    EXPECT_EQ(props->pos(), owner.frameGeometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(props->slider(3)->value(), 30);
    EXPECT_EQ(props->valueLabel(3)->text(), "30");
}

// Beside an owner at the screen's right edge (the preferences window moved there, "Set Sound
// Type") the dialog was placed past the edge, out of sight; it stays whole on the screen.
TEST_F(SoundWindowsTest, ADialogBesideAnOwnerAtTheScreensEdgeStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // The owner ends at the screen's right edge, so a dialog placed beside it would start past
    // that edge. It must come back inside while keeping the owner's top.
    owner.setGeometry(screen.right() + 1 - 480, screen.top() + 50, 480, 400);
    sound.showSoundProps(&owner, 250, 0, true, false);
    frmSoundProps* props = sound.soundProps();
    EXPECT_TRUE(screen.contains(props->frameGeometry()))
        << props->x() << "," << props->y() << " on a screen " << screen.width() << " wide";
    EXPECT_EQ(props->y(), owner.frameGeometry().top());
}

TEST_F(SoundWindowsTest, HelpShowsItsTextOnceAndDiagnosticsOpenFromTheDialog)
{
    frmSoundProps* props = openProps();
    // Clicking Help twice still leaves one popup showing, whose text has 25 line breaks.
    clickButton(props->buttonRow(), 1);
    clickButton(props->buttonRow(), 1);
    EXPECT_TRUE(helpPopup.isVisible());
    EXPECT_EQ(helpPopup.caption(), "Help:  Sound Variable Correlation");
    const QString text = helpPopup.textBox()->toPlainText();
    EXPECT_EQ(text.count('\n'), 25);
    EXPECT_TRUE(text.startsWith("  This function generates a repeating tone"));
    EXPECT_TRUE(text.endsWith("\n the effect of the various sound parameters."));

    EXPECT_EQ(sound.soundGen(), nullptr);
    // Button 0 opens the diagnostics view, which did not exist until then.
    clickButton(props->buttonRow(), 0);
    ASSERT_NE(sound.soundGen(), nullptr);
    EXPECT_TRUE(sound.soundGen()->isVisible());
}

TEST_F(SoundWindowsTest, UnloadingTakesBothWindowsAndTheNextShowStartsAgain)
{
    sound.pSoundGenShow(nullptr);
    openProps();
    // Closing the generator closes the device, and unloading then destroys both windows. The next
    // show builds a new view and opens device -1 a second time.
    sound.pSoundGenClose();
    sound.unloadWindows();
    EXPECT_EQ(sound.soundGen(), nullptr);
    EXPECT_EQ(sound.soundProps(), nullptr);
    EXPECT_FALSE(output.openId);
    sound.pSoundGenShow(nullptr);
    EXPECT_EQ(output.opened, std::vector<int>({-1, -1}));
    EXPECT_TRUE(output.openId);
}

} // namespace
