// What the menus ask of the sound and screen effects: their windows and the effect commands.
#pragma once

// Services of sound and screen effects.
class EffectServices {
public:
    virtual ~EffectServices() = default;
    virtual void showAiAssistant(int posX, int posY, bool alignToRight, bool modal) {}
    // modWoSound.pSoundGenShow: the sound diagnostics view.
    virtual void showSoundDiagnostics() {}
    virtual void showSoundProps(int posX, int posY, bool alignToRight, bool modal) {}
    // modEditor.pEditor_EffectMenu: 0 Dance, 1 Mosh Pit, 2 Bouncy House, 3 Digital Rain,
    // 4 Swiss Cheeze, 5 stops every effect.
    virtual void effectMenu(int item) {}
    // modEditor.pEditor_ColorShiftSet.
    virtual void colorShiftSet(bool on) {}
    virtual void showDucky(int posX, int posY) {}
    virtual void showHealthItems(int posX, int posY, bool alignToRight, bool modal) {}
};
