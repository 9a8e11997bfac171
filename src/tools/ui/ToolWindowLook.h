// What the editor tools' windows share in their look and placement: the frame of the resizable
// tool windows, the dark text boxes, the text colour options and the placement of a small dialog
// beside its owner.
#pragma once

#include <QString>

class QWidget;
class ctlFormStyle;

// The frame of the outline and clipboards windows: skin 1 in colour 2, a help button, resizable
// between minWidth x minHeight and 800 x 1000 pixels; the close button hides the host when
// hideWhenClosed is set.
void setUpToolFrame(ctlFormStyle* frame, QWidget* host, const QString& caption,
                    bool hideWhenClosed, int minWidth, int minHeight);

// Places a tool window at its settings' place and size; a width or height below 200 is raised to
// 200 first, and the settings record keeps the raised value. A place saved on a larger screen is
// moved the least that keeps the window whole on this one.
void placeFromSettings(QWidget* window, int posX, int posY, int& width, int& height);

// White text on the editor's dark grey (0x202020), in family at points.
void darkTextBox(QWidget* box, const QString& family, qreal points);

// The text colour of a colour option of the tool windows (toolColorOption).
void setTextColourOption(QWidget* box, int option);

// A tool window's font size from the settings: raised to 7 when below, kept at most 14; the
// settings record keeps the value used.
int toolFontSize(int& fontsize);

// Places window at the owner's left edge (its right edge less the window's width with
// alignToRight) plus posX, and the owner's top plus posY, or as near as keeps it whole on the
// screen. Without an owner it stays where it is.
void placeBesideOwner(QWidget* window, QWidget* owner, int posX, int posY, bool alignToRight);
