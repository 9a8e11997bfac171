// Joins the sound subsystem to the shell: the editor's key tone and full-line sound, the sound
// windows of the View menu and of the preferences' "Set Sound Type", and the main window's close,
// which closes the MIDI device and takes the sound windows with it.
#pragma once

class MainWindowEditor;
class SoundSubsystem;
struct PreferencesOpeners;
struct ShellContext;

void attachSound(SoundSubsystem& sound, ShellContext& context, MainWindowEditor& documents,
                 PreferencesOpeners& preferences);
