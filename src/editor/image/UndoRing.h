// UndoRing (modUndoSupport): 50 slots of memory images for stepping back to an earlier image.
//
// Index is the slot of the newest image, Count the images before it that a step back can reach
// (at most 49). pUndo_Init starts the ring over with a snapshot of the current state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class ProjFileImage;

class UndoRing {
public:
    static constexpr int kSlotCount = 50;

    explicit UndoRing(ProjFileImage& image) : m_image(image) {}

    // Several parts of the program call this hook; it has nothing to do.
    void pUndo_Notify() {}
    void pUndo_Init();
    // Every slot becomes a single byte 0 of size 0.
    void pUndo_Clear();
    // 0 when there is nothing to step back to; else ProjFileImage::OpenFromUndoBfr's result.
    int pUndo_StepBack();
    // The size of slot RestoreSlot (a negative RestoreSlot counts as 0).
    int pUndo_BfrGetSize() const;

    // A new newest image (ProjFileImage::SaveToUndoBfr).
    void store(const std::vector<std::uint8_t>& image);
    // The bytes of slot RestoreSlot.
    std::vector<std::uint8_t> restoreBytes() const;

    int Index = 0;
    int Count = 0;
    int RestoreSlot = 0;

private:
    struct Slot {
        std::vector<std::uint8_t> bytes = {0};
        int size = 0;
    };

    int slotIndex(int slot) const;

    ProjFileImage& m_image;
    std::array<Slot, kSlotCount> m_slots;
};
