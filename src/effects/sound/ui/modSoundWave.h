// The system sound of the editor's refused insertion: the desktop's bell, the nearest thing here
// to the system's asterisk sound. It returns at once and makes no sound where the desktop has none.
#pragma once

namespace modSoundWave {

void pPlayAsterisk();

} // namespace modSoundWave
