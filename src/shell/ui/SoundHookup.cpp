// The sound subsystem's place in the shell.
#include "shell/ui/SoundHookup.h"

#include "effects/sound/ui/SoundSubsystem.h"
#include "effects/sound/ui/modSoundWave.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/ui/ShellContext.h"
#include "shell/settings/ui/frmPreferences.h"

void attachSound(SoundSubsystem& sound, ShellContext& context, MainWindowEditor& documents,
                 PreferencesOpeners& preferences)
{
    // Both the key tone and the full-line sound capture sound by reference, so the subsystem must
    // outlive the editor's hookup and the openers below.
    documents.attachSound([&sound](int key) { sound.pKeyPressTone(key); },
                          [] { modSoundWave::pPlayAsterisk(); });
    // The main window's close calls this to close the sound generator.
    context.close.soundGenClose = [&sound] { sound.pSoundGenClose(); };
    WindowOpeners& windows = context.windows;
    windows.showSoundDiagnostics = [&sound](QWidget* owner) { sound.pSoundGenShow(owner); };
    windows.showSoundProps = [&sound](QWidget* owner, int x, int y, bool alignToRight) {
        sound.showSoundProps(owner, x, y, alignToRight, false);
    };
    // The earlier close sequence is moved into this one and runs first; the sound windows unload
    // after it.
    windows.unloadAll = [&sound, before = std::move(windows.unloadAll)] {
        if (before)
            before();
        sound.unloadWindows();
    };
    // "Set Sound Type": beside the preferences window, against its right edge.
    preferences.soundType = [&sound](QWidget* preferences) {
        // With alignToRight the sound properties are placed from the preferences window's right
        // edge plus 250, level with its top.
        sound.showSoundProps(preferences, 250, 0, true, false);
    };
}
