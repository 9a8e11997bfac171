// Where the pieces of the larger windows' frame go for a host of a given size and skin: the title
// bar, the side and bottom edges, and the places of the buttons and pictures on the bar.
#pragma once

#include "controls/frame/FramePieces.h"
#include "platform/Color.h"

#include <QString>

// The skins: 2 Mac-like, 3 Linux-like, any other value Windows-like.
enum class FormSkin { Windows, Mac, Linux };
FormSkin formSkin(int uSkin);

struct FormStyleFrameInput {
    int width = 0;
    int height = 0;
    int skin = 0;      // uSkin
    int skinColor = 0; // uSkinColor: 0 plain, 1 green, 2 aqua; others draw no title or edges
    bool gripBox = false;
    bool borderBoxes = false;
    int rowWidth = 0;  // width of the Windows-like caption button row
};

// One laid-out frame. Title pieces are in the bar's coordinates, edge pieces in the host's.
struct FormStyleFrame {
    int width = 0;
    int height = 0;
    BlitList title;
    BlitList edges;
    QPoint rowPos;         // Windows-like caption button row
    QPoint stayOnTopPos;   // stay-on-top button
    QPoint checkPos;       // its check mark
    QPoint rightGroupPos;  // Mac- and Linux-like help button
};

FormStyleFrame layOutFormStyle(const FormStyleFrameInput& input);

// Fixed places on the bar.
inline constexpr QPoint FormIconPos{1, 2};      // window icon, 20 x 18
inline constexpr QPoint FormMenuPos{21, 1};     // menu button, 49 x 19
inline constexpr QPoint FormLeftGroupPos{5, 1}; // Mac- and Linux-like close and minimize

// The Mac- and Linux-like button states: 1 normal, 2 hovered, 4 inactive.
struct SideButtonStates {
    int first = 1;
    int second = 1;
    int right = 1;
    friend bool operator==(const SideButtonStates&, const SideButtonStates&) = default;
};

// The pieces of the left group (in its own coordinates) and of the right button.
BlitList leftGroupPieces(FormSkin skin, const SideButtonStates& states, bool minimizeButton);
BlitList rightButtonPieces(FormSkin skin, const SideButtonStates& states);
// Width of the left group and of the right button.
int leftGroupWidth();
int rightButtonWidth(FormSkin skin);

// A caption as drawn on the bar: text, where, how aligned, in which colour.
struct FormCaption {
    QString text;
    QPoint pos;     // top of the text; x is the left end, or the centre when centred
    bool centred = false;
    Color color;
};

struct FormCaptionInput {
    int width = 0;
    int skin = 0;
    bool activeLook = true;
    int captionBaseX = 28;
    int captionShift = 0;
    int caption2X = 0;
    // The Windows-like caption never starts left of this, whatever its shift: the end of the
    // menu button while it shows, so the caption is never drawn across the button.
    int captionMinX = 0;
};

// The caption and the second caption.
std::pair<FormCaption, FormCaption> layOutCaptions(const FormCaptionInput& input,
                                                   const QString& caption,
                                                   const QString& caption2);
