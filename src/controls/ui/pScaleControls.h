// The control scaling that each window runs from its load: positions, sizes and pixel fonts
// grow by the screen's text-size factors, then the window takes its scaled design size.
#pragma once

#include "controls/WindowGeometry.h"

class QWidget;

// Scales the controls of Window by Scale as Design's variant says, and sizes the window. On a
// standard screen (factors 1 and 1) nothing changes, not even the window's size.
// The controls are the window's child widgets, and the children of plain containers among them
// (QWidget, QFrame, QGroupBox); a composite widget's own parts are its business. Fonts set in
// pixels are scaled; fonts in points already follow the screen's dpi and are left alone.
// For windows that place their controls by coordinates, not by a layout.
void pScaleControls(QWidget* Window, const DpiScale& Scale, const WindowDesign& Design);

// The kind of control a widget is, for the variants that size some kinds apart.
ControlKind controlKindOf(const QWidget* control);
