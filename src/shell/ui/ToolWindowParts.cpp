// The button rows and placement the shell's tool windows share.
#include "shell/ui/ToolWindowParts.h"

#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ScreenPlacement.h"

ctlButtonGroup* addButtonRow(QWidget* parent, const art::ArtRegistry& art,
                             std::initializer_list<std::pair<QString, int>> buttons, int gap,
                             int x, int y, int color)
{
    // The row is made as a child of parent, which then owns and deletes it.
    auto* row = new ctlButtonGroup(art, false, parent);
    BtnGrpProps block;
    int i = 0;
    // Each pair fills the next slot of the block, so Count becomes the list's length, and every
    // button gets the same gap, the last one included.
    for (const auto& [caption, width] : buttons) {
        block.Caption[std::size_t(i)] = caption;
        block.BtnWidth[std::size_t(i)] = width;
        block.BtnGap[std::size_t(i)] = gap;
        ++i;
    }
    block.Count = i;
    block.PosX = x;
    block.PosY = y;
    block.Style = 1;
    block.Color = color;
    row->pSetBtnGrpProps(block);
    row->show();
    return row;
}

void placeBesideOwner(QWidget* window, QWidget* owner, int left, int top)
{
    // The window is not moved when there is no owner or both offsets are below 1; for example, (0,
    // 5) still moves it, but (0, 0) does not.
    if (!owner || (left < 1 && top < 1))
        return;
    moveBesideOwner(*window, *owner, QPoint(left, top));
}
