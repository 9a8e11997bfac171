// The system sound of a full line.
#include "effects/sound/ui/modSoundWave.h"

#include <QApplication>

namespace modSoundWave {

void pPlayAsterisk()
{
    QApplication::beep();
}

} // namespace modSoundWave
