// Layout of the larger windows' frame for the Windows-like, Mac-like and Linux-like skins.
#include "controls/frame/FormStylePlan.h"

#include "controls/art/FrameSheetIds.h"

#include <algorithm>

namespace {

using art::ArtStyle;
using art::Look;
using art::Tint;

// The side edges of both frame kinds start below the title bar at this y.
constexpr int TitleHeight = 21;

// Copies without a key colour. The source is stretched when the target's size differs, as with the
// title's middle piece.
void addBlit(BlitList& list, const char* sheet, const ArtStyle& style, QRect source, QRect target)
{
    list.push_back({sheet, style, source, target});
}

// The title has 5-pixel end caps and a 318-wide middle that is stretched to w - 10. For w 400, it
// is stretched to 390.
void layOutWindows(const FormStyleFrameInput& in, FormStyleFrame& frame)
{
    const int w = in.width;
    const int h = in.height;
    // The bar is tinted straight from skinColor; layOutFormStyle calls this only for values 0 to
    // 2.
    const ArtStyle bar{Look::Windows, Tint(in.skinColor)};
    // Plain and aqua share the plain edges; green has its own.
    const ArtStyle edge{Look::Windows, in.skinColor == 1 ? Tint::Green : Tint::Plain};
    const char* titleSheet = art::sheets::TitleBarWin;
    const char* frameSheet = art::sheets::FrameWin;
    addBlit(frame.title, titleSheet, bar, {0, 0, 5, 21}, {0, 0, 5, 21});
    addBlit(frame.title, titleSheet, bar, {5, 0, 318, 21}, {5, 0, w - 10, 21});
    addBlit(frame.title, titleSheet, bar, {323, 0, 5, 21}, {w - 5, 0, 5, 21});
    // The sides start under the title and are h - 24 tall, so they stop where the 3-pixel bottom
    // row begins. For h 300, they cover y 21..296 and the bottom row is at 297.
    addBlit(frame.edges, frameSheet, edge, {0, 0, 3, 31}, {0, TitleHeight, 3, h - 24});
    addBlit(frame.edges, frameSheet, edge, {4, 0, 3, 31}, {w - 3, TitleHeight, 3, h - 24});
    addBlit(frame.edges, frameSheet, edge, {0, 32, 3, 3}, {0, h - 3, 3, 3});
    addBlit(frame.edges, frameSheet, edge, {3, 32, 9, 3}, {3, h - 3, w - 6, 3});
    addBlit(frame.edges, frameSheet, edge, {12, 32, 3, 3}, {w - 3, h - 3, 3, 3});
    // On the host's own surface the grip would lie under the title bar; only its box shows it.
    if (in.gripBox && in.borderBoxes)
        addBlit(frame.edges, frameSheet, edge, {0, 40, 18, 18}, {w - 21, h - 38, 18, 18});
    // The row sits 6 from the right edge, stay-on-top 32 further left, and the check mark 14
    // further left again and 4 lower. For w 400 and rowWidth 60: 334, 302, 288.
    frame.rowPos = {w - in.rowWidth - 6, 0};
    frame.stayOnTopPos = {w - in.rowWidth - 38, 0};
    frame.checkPos = {w - in.rowWidth - 52, 4};
}

// Caps are 8 wide and the 16-wide middle is stretched to w - 16. The 4-wide sides are h - 25 tall,
// so they end at h - 4, where the bottom row starts.
void layOutMacLinux(const FormStyleFrameInput& in, FormSkin skin, FormStyleFrame& frame)
{
    const int w = in.width;
    const int h = in.height;
    const char* sheet = skin == FormSkin::Mac ? art::sheets::MacFrame : art::sheets::LinuxFrame;
    const ArtStyle style{skin == FormSkin::Mac ? Look::Mac : Look::Linux};
    addBlit(frame.title, sheet, style, {0, 0, 8, 21}, {0, 0, 8, 21});
    addBlit(frame.title, sheet, style, {9, 0, 16, 21}, {8, 0, w - 16, 21});
    addBlit(frame.title, sheet, style, {26, 0, 8, 21}, {w - 8, 0, 8, 21});
    addBlit(frame.edges, sheet, style, {35, 0, 4, 25}, {0, TitleHeight, 4, h - 25});
    addBlit(frame.edges, sheet, style, {39, 0, 4, 25}, {w - 4, TitleHeight, 4, h - 25});
    addBlit(frame.edges, sheet, style, {0, 22, 8, 4}, {0, h - 4, 8, 4});
    addBlit(frame.edges, sheet, style, {9, 22, 16, 4}, {8, h - 4, w - 16, 4});
    addBlit(frame.edges, sheet, style, {26, 22, 8, 4}, {w - 8, h - 4, 8, 4});
    if (in.gripBox && in.borderBoxes)
        addBlit(frame.edges, sheet, style, {45, 0, 18, 18}, {w - 22, h - 40, 18, 18});
    frame.rightGroupPos = {w - 30, 1};
}

} // namespace

FormSkin formSkin(int uSkin)
{
    return uSkin == 2 ? FormSkin::Mac : uSkin == 3 ? FormSkin::Linux : FormSkin::Windows;
}

// The Mac and Linux skins ignore skinColor. A Windows skin with skinColor outside 0..2 gets no
// pieces, only the row position; stayOnTopPos and checkPos stay at (0, 0) there.
FormStyleFrame layOutFormStyle(const FormStyleFrameInput& input)
{
    FormStyleFrame frame;
    frame.width = input.width;
    frame.height = input.height;
    const FormSkin skin = formSkin(input.skin);
    if (skin != FormSkin::Windows)
        layOutMacLinux(input, skin, frame);
    else if (input.skinColor >= 0 && input.skinColor <= 2)
        layOutWindows(input, frame);
    else
        frame.rowPos = {input.width - input.rowWidth - 6, 0};
    return frame;
}

namespace {

// A button picture: the cut from the sheet and where it goes in the group.
struct Cut {
    QRect source;
    QPoint at;
};

// Each field pairs a source rectangle in the button sheet with a place in the group; the braced
// tables below fill the fields in declaration order.
struct SideCuts {
    Cut firstNormal, firstHover, firstInactive;
    Cut secondNormal, secondHover, secondInactive, secondOff;
    Cut fixed1, fixed2;
    Cut rightNormal, rightHover;
};

const SideCuts& sideCuts(FormSkin skin)
{
    static constexpr SideCuts macCuts{
        {{0, 0, 22, 20}, {0, 0}},   {{86, 0, 14, 20}, {4, 0}},  {{42, 0, 22, 20}, {0, 0}},
        {{22, 0, 22, 20}, {21, 0}}, {{100, 0, 14, 20}, {25, 0}}, {{42, 0, 22, 20}, {21, 0}},
        {{42, 0, 22, 20}, {21, 0}}, {{42, 0, 22, 20}, {42, 0}}, {{64, 0, 22, 20}, {64, 0}},
        {{114, 0, 20, 20}, {0, 0}}, {{134, 0, 14, 20}, {3, 0}}};
    static constexpr SideCuts linuxCuts{
        {{0, 0, 22, 20}, {0, 0}},   {{82, 0, 17, 20}, {2, 0}},  {{42, 0, 22, 20}, {0, 0}},
        {{22, 0, 22, 20}, {22, 0}}, {{99, 1, 17, 17}, {23, 1}}, {{42, 0, 22, 20}, {21, 0}},
        {{22, 0, 22, 20}, {22, 0}}, {{42, 0, 22, 20}, {42, 0}}, {{61, 0, 22, 20}, {64, 0}},
        {{116, 0, 22, 20}, {0, 0}}, {{139, 0, 17, 20}, {3, 0}}};
    // Every skin but Linux gets the Mac cuts, the Windows skin included.
    return skin == FormSkin::Linux ? linuxCuts : macCuts;
}

// Copies are unstretched and unkeyed, and the sheet follows the skin the same way as sideCuts.
void addCut(BlitList& list, FormSkin skin, const Cut& cut)
{
    const bool isLinux = skin == FormSkin::Linux;
    list.push_back({isLinux ? art::sheets::LinuxButtons : art::sheets::MacButtons,
                    ArtStyle{isLinux ? Look::Linux : Look::Mac}, cut.source,
                    QRect(cut.at, cut.source.size())});
}

} // namespace

// Later pieces paint over earlier ones, so the fixed pieces go first, then each button, then its
// hover picture. State 4 picks the inactive picture, 2 adds the hover picture over the normal one,
// and any other value draws only the normal one. Without a minimize button, the off picture
// replaces the second button.
BlitList leftGroupPieces(FormSkin skin, const SideButtonStates& states, bool minimizeButton)
{
    const SideCuts& cuts = sideCuts(skin);
    BlitList list;
    addCut(list, skin, cuts.fixed1);
    addCut(list, skin, cuts.fixed2);
    // A hover picture is smaller and lies over the middle of the normal one.
    addCut(list, skin, states.first == 4 ? cuts.firstInactive : cuts.firstNormal);
    if (states.first == 2)
        addCut(list, skin, cuts.firstHover);
    if (!minimizeButton) {
        addCut(list, skin, cuts.secondOff);
    } else {
        addCut(list, skin, states.second == 4 ? cuts.secondInactive : cuts.secondNormal);
        if (states.second == 2)
            addCut(list, skin, cuts.secondHover);
    }
    return list;
}

BlitList rightButtonPieces(FormSkin skin, const SideButtonStates& states)
{
    const SideCuts& cuts = sideCuts(skin);
    BlitList list;
    addCut(list, skin, cuts.rightNormal);
    if (states.right == 2)
        addCut(list, skin, cuts.rightHover);
    return list;
}

// The same for both skins.
int leftGroupWidth() { return 86; }

int rightButtonWidth(FormSkin skin) { return skin == FormSkin::Linux ? 22 : 20; }

// Windows captions start at captionBaseX + captionShift but never left of captionMinX. For base
// 28, shift -10 and minX 70, x is 70.
std::pair<FormCaption, FormCaption> layOutCaptions(const FormCaptionInput& input,
                                                   const QString& caption,
                                                   const QString& caption2)
{
    FormCaption first;
    first.text = caption;
    FormCaption second;
    second.text = caption2;
    const FormSkin skin = formSkin(input.skin);
    if (skin == FormSkin::Windows) {
        first.pos = {std::max(input.captionBaseX + input.captionShift, input.captionMinX), 3};
        first.color = Color(0xFFFFFF);
    } else {
        if (skin == FormSkin::Mac)
            first.color = Color(input.activeLook ? 0x505050 : 0xA0A0A0);
        else
            first.color = Color(input.activeLook ? 0xF0F0F0 : 0xC0C0C0);
        // A shift of zero or less centres the caption on the bar; a positive shift is its left
        // end.
        first.centred = input.captionShift <= 0;
        first.pos = {first.centred ? input.width / 2 : input.captionShift, 3};
    }
    // The second caption takes the first one's alignment and colour, so on the Windows skin it is
    // always left-aligned.
    second.pos = {input.caption2X, 3};
    second.centred = first.centred;
    second.color = first.color;
    return {first, second};
}
