// The ids of the custom controls' picture sheets, and the function that registers them.
#pragma once

#include <QString>

namespace art {

class ArtRegistry;

// The button rows, tab strip, scroll bars, splitter, balloon icon and colour picker pictures.
void addControlSheets(ArtRegistry& registry);

namespace sheet {
inline const QString SrcButton = QStringLiteral("ctlButtonGroup/pctSrcButton");
inline const QString SrcButtonGreen = QStringLiteral("ctlButtonGroup/pctSrcButtonGreen");
inline const QString SrcBtnCustom = QStringLiteral("ctlButtonGroup/pctSrcBtnCustom");
inline const QString SrcBtnCustomGreen = QStringLiteral("ctlButtonGroup/pctSrcBtnCustomGreen");
inline const QString SrcBtnCustomClose = QStringLiteral("ctlButtonGroup/pctSrcBtnCustomClose");
inline const QString SrcBtnIcons12H = QStringLiteral("ctlButtonGroup/pctSrcBtnIcons12H");
inline const QString SrcBtnIcons15H = QStringLiteral("ctlButtonGroup/pctSrcBtnIcons15H");
inline const QString BtnIcons = QStringLiteral("frmArtButtons/pctBtnIcons");
inline const QString SrcTab = QStringLiteral("ctlTabGroup/pctSrcTab");
inline const QString SrcTabDisc = QStringLiteral("ctlTabGroup/pctSrcTabDiscIcons11x11");
inline const QString SrcTabMenu = QStringLiteral("ctlTabGroup/pctSrcTabMenu");
inline const QString Src6W = QStringLiteral("ctlSplitter/pctSrc6W");
inline const QString MessageIcons = QStringLiteral("frmArtGeneral/pctMessageIcons");
inline const QString PickerColor = QStringLiteral("frmColorPicker/pctColor");
inline const QString PickerBlocks = QStringLiteral("frmColorPicker/pctColorBlocks");

// The scroll-bar sheet of a skin (1 Mac-like, 2 Linux-like, 3 terminal, else plain).
QString scrollBar(int skin, bool vertical);
} // namespace sheet

} // namespace art
