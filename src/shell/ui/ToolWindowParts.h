// Small pieces every tool window of the shell builds itself from: its drawn button rows.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>

class ctlButtonGroup;
namespace art {
class ArtRegistry;
}

// A drawn button row at x, y of parent: one button per caption and width, gap pixels after
// each, in button style 1 (19 px high); color is the row's background (0: the parent's).
ctlButtonGroup* addButtonRow(QWidget* parent, const art::ArtRegistry& art,
                             std::initializer_list<std::pair<QString, int>> buttons, int gap,
                             int x, int y, int color = 0);

// Places a window at Left, Top from its owner's top-left corner, or as near as keeps it whole on
// the screen; the window keeps its place when neither offset is at least 1 or there is no owner.
void placeBesideOwner(QWidget* window, QWidget* owner, int left, int top);
