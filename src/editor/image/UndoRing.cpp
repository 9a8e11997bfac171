// The image ring: snapshots go to the next slot, a step back reads the slot before.
#include "editor/image/UndoRing.h"

#include "editor/image/ProjFileImage.h"

#include <algorithm>

int UndoRing::slotIndex(int slot) const { return ((slot % kSlotCount) + kSlotCount) % kSlotCount; }

void UndoRing::pUndo_Init()
{
    Index = -1; // no image yet: the snapshot below becomes slot 0 with nothing before it
    Count = 0;
    pUndo_Clear();
    m_image.SaveToUndoBfr();
}

void UndoRing::pUndo_Clear()
{
    for (Slot& slot : m_slots)
        slot = Slot{};
}

int UndoRing::pUndo_StepBack()
{
    if (Count <= 0)
        return 0;
    Count -= 1;
    Index = slotIndex(Index - 1);
    RestoreSlot = Index;
    return m_image.OpenFromUndoBfr();
}

int UndoRing::pUndo_BfrGetSize() const { return m_slots[slotIndex(std::max(RestoreSlot, 0))].size; }

void UndoRing::store(const std::vector<std::uint8_t>& image)
{
    if (Index >= 0)
        Count = std::min(Count + 1, kSlotCount - 1);
    Index = slotIndex(Index + 1);
    m_slots[Index] = Slot{image, int(image.size())};
}

std::vector<std::uint8_t> UndoRing::restoreBytes() const
{
    return m_slots[slotIndex(std::max(RestoreSlot, 0))].bytes;
}
