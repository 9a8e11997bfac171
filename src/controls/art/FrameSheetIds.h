// The ids of the picture sheets worn by the window frames (main, launcher and tool windows).
#pragma once

namespace art::sheets {

// Title bar and frame of the larger windows; the button-row pieces also serve the launcher.
inline constexpr char TitleBarWin[] = "ctlFormStyle/pctTitleBarWin";
inline constexpr char FrameWin[] = "ctlFormStyle/pctFrameWin";
inline constexpr char MacFrame[] = "ctlFormStyle/pctMacFrame";
inline constexpr char LinuxFrame[] = "ctlFormStyle/pctLinuxFrame";
inline constexpr char MacButtons[] = "ctlFormStyle/pctMacButtons";
inline constexpr char LinuxButtons[] = "ctlFormStyle/pctLinuxButtons";
inline constexpr char ButtonLeft[] = "ctlFormStyle/imgButtonLeft";
inline constexpr char ButtonRight[] = "ctlFormStyle/imgButtonRight";
inline constexpr char ButtonInterSection[] = "ctlFormStyle/imgButtonInterSection";
// The middles, element 0 help, 1 minimize, 2 maximize, 3 close, 4 restore: "...MidSection<n>".
inline constexpr char ButtonMidSectionPrefix[] = "ctlFormStyle/imgButtonMidSection";
inline constexpr char MenuPic[] = "ctlFormStyle/imgMenuPic";
inline constexpr char StayOnTop[] = "ctlFormStyle/imgStayOnTop";
inline constexpr char CheckPic[] = "ctlFormStyle/imgCheckPic";
inline constexpr char Icon[] = "ctlFormStyle/imgIcon";

// The launcher's frame.
inline constexpr char BezelCorners[] = "ctlFormStyleLoader/pctBezelCorners";
inline constexpr char LoaderFrameTop[] = "ctlFormStyleLoader/pctFrameTop";
inline constexpr char LoaderFrameLeft[] = "ctlFormStyleLoader/pctFrameLeft";
inline constexpr char LoaderFrameRight[] = "ctlFormStyleLoader/pctFrameRight";
inline constexpr char LoaderFrameBottom[] = "ctlFormStyleLoader/pctFrameBottom";
inline constexpr char LoaderIcons[] = "ctlFormStyleLoader/pctMacButtons";
inline constexpr char LoaderMenuPic[] = "ctlFormStyleLoader/imgMenuPic";

// The tool windows' frame.
inline constexpr char SmallTitleBars[] = "ctlFormSmallStyle/pctTitleBarMsgAlertErr";
inline constexpr char SmallTitleBarProps[] = "ctlFormSmallStyle/pctTitleBarProps";
inline constexpr char SmallFrame[] = "ctlFormSmallStyle/pctFrameWin";
inline constexpr char SmallClose[] = "ctlFormSmallStyle/pctClose";
inline constexpr char SmallHelp[] = "ctlFormSmallStyle/pctMacBtnGrpRgt";

} // namespace art::sheets
