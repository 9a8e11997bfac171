// The image codec: little-endian 16- and 32-bit fields, big-endian 24-bit fields and long string
// lengths, strings of single bytes, every read checked against the image's size.
#include "editor/image/ProjFileImage.h"

#include "editor/image/UndoRing.h"
#include "platform/ByteText.h"
#include "platform/FileGate.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLongStringTag = 254;

} // namespace

void ProjFileImage::reserve(int count)
{
    // Grows when the next count bytes would reach or pass Capacity, by at least 65536 bytes, so
    // Position 131070 with count 4 gives a Capacity of 196608; the new bytes are zeroed.
    if (Position + count < Capacity)
        return;
    Capacity += std::max(65536, count);
    Buffer.resize(std::size_t(Capacity), 0);
}

void ProjFileImage::putByte(int value) { Buffer[std::size_t(Position++)] = std::uint8_t(value); }

bool ProjFileImage::readable(int count) const
{
    const int end = std::min(Size, int(Buffer.size()));
    // Comparing Position with end - count rather than Position + count with end cannot overflow;
    // the 3 zero bytes ProjFileOpen pads on are never readable because end stops at Size.
    return count >= 0 && Position >= 0 && Position <= end - count;
}

void ProjFileImage::ProjFileSave(const QString& Path, int Mode)
{
    // A fresh zero-filled buffer leaves the record length placeholders and the closing byte as 0
    // until something is written over them.
    Buffer.assign(kInitialCapacity, 0);
    Capacity = kInitialCapacity;
    Writing = true;
    Position = 0;
    RecordStart = -1;
    m_client.pEditor_ProjFileEvent(2);
    ProjFileHeaderWrite();
    m_client.pEditor_ProjFileRecord(*this, 2, 0);
    // The byte at Position is still 0 from the zeroed buffer, so this keeps exactly one closing 0
    // byte, which readRecords stops before.
    Buffer.resize(std::size_t(Position) + 1); // the closing 0 byte
    if (Mode == 0)
        ProjFileSaveAPI(Path);
}

int ProjFileImage::ProjFileSaveAPI(const QString& Path)
{
    const FileGate::FileResult result = FileGate::writeReplacing(
        Path, std::string_view(reinterpret_cast<const char*>(Buffer.data()), Buffer.size()));
    WriteStep = result.stepCode();
    WriteError = result.systemError;
    return result.ok() ? 0 : -1;
}

int ProjFileImage::ProjFileOpen(const QString& Path, int Mode)
{
    if (Mode == 0) {
        // The gate's bound keeps the size and the 3 closing bytes within 32 bits.
        std::vector<std::uint8_t> bytes;
        // Any file shorter than 2 bytes fails before the header search.
        if (!FileGate::readWholeFile(Path, bytes).ok() || bytes.size() < 2)
            return -1;
        Size = int(bytes.size());
        Buffer = std::move(bytes);
        Buffer.resize(Buffer.size() + 3, 0);
    }
    Writing = false;
    Position = 0;
    const int records = ProjFileHeaderRead();
    if (records < 0)
        return -2;
    // Reading starts right after the sync marker.
    Position = records;
    m_client.pEditor_ProjFileEvent(0);
    if (readRecords() != 0)
        return -1;
    m_client.pEditor_ProjFileEvent(1);
    // Mode 3, the step back, must not re-initialise the ring, since pUndo_Init clears every slot
    // and takes a new snapshot.
    if ((Mode == 0 || Mode == 1) && m_ring)
        m_ring->pUndo_Init();
    return 0;
}

// Walks the records up to the closing byte. Each record is bounded by its own length: a reader
// that stops early leaves the rest skipped, one that runs past it means a corrupt image.
int ProjFileImage::readRecords()
{
    const int end = std::min(Size, int(Buffer.size()));
    while (Position < end - 1) {
        const int start = Position;
        int type = 0;
        int length = 0;
        if (ProjFileField(type, REC_TYPE) != 0 || ProjFileField(length, REC_LEN) != 0)
            return -1;
        // The length counts its own 4 header bytes, so a record with no fields is 4 long and
        // anything shorter is corrupt.
        if (length < 4 || length > end - start)
            return -1;
        if (type == 1) {
            // While the client reads, readable() sees the record's end as the image's end; Size is
            // restored before any failure is returned.
            const int saved = Size;
            Size = start + length; // the record's fields may not read beyond it
            const int result = m_client.pEditor_ProjFileRecord(*this, 1, length);
            Size = saved;
            if (result != 0)
                return -1;
        }
        // Jumps to the next record whatever the reader consumed, which skips unknown fields and
        // records of other types.
        Position = start + length;
    }
    return 0;
}

void ProjFileImage::ProjFileHeaderWrite()
{
    ProjFileRawStr(QString::fromLatin1(kHeaderText.data(), qsizetype(kHeaderText.size())));
    ProjFileRawStr(QString::fromLatin1(kDataTag.data(), qsizetype(kDataTag.size())));
    ProjFileRawBytes(kSyncMarker.data(), int(kSyncMarker.size()));
}

int ProjFileImage::ProjFileHeaderRead() const
{
    // The buffer's last index is never scanned; a byte that breaks a partial marker is tried
    // again as the marker's first byte, so FE FE FE B3 ... is found one byte later.
    const int limit = std::min(int(Buffer.size()) - 1, kMarkerSearchLimit);
    const int markerLength = int(kSyncMarker.size());
    for (int start = 0; start + markerLength <= limit; ++start) {
        if (std::equal(kSyncMarker.begin(), kSyncMarker.end(), Buffer.begin() + start))
            return start + markerLength;
    }
    return -1;
}

int ProjFileImage::ProjFileField(int& Value, int Code)
{
    return Writing ? writeField(Value, Code) : readField(Value, Code);
}

int ProjFileImage::writeField(int& Value, int Code)
{
    // Four bytes cover the widest field and the 4-byte record header that REC_TYPE steps over.
    reserve(4);
    switch (Code) {
    case BYT:
        Value = std::clamp(Value, 0, 255);
        putByte(Value);
        return 0;
    case INT: {
        // 40000 is written as 32767 (FF 7F) and returns -1.
        const int value = std::clamp(Value, -32768, 32767);
        putByte(value & 0xFF);
        putByte(value >> 8 & 0xFF);
        return value == Value ? 0 : -1;
    }
    case U24:
        // U24 is big-endian: 0x012345 becomes 01 23 45.
        putByte(Value >> 16 & 0xFF);
        putByte(Value >> 8 & 0xFF);
        putByte(Value & 0xFF);
        return Value >= 0 && Value <= 0xFFFFFF ? 0 : -1;
    case LNG:
        for (int shift = 0; shift < 32; shift += 8)
            putByte(int(std::uint32_t(Value) >> shift & 0xFF));
        return 0;
    case REC_TYPE:
        RecordStart = Position;
        putByte(std::clamp(Value, 0, 255));
        // Writing, REC_TYPE takes 4 bytes; reading, REC_TYPE takes 1 and REC_LEN the following 3.
        Position += 3; // the length, written when the record closes
        return Value >= 0 && Value <= 255 ? 0 : -1;
    case REC_LEN: {
        if (RecordStart < 0 || RecordStart + 4 > Position)
            return -1;
        // The length includes the header: a type byte at 10 followed by two INT fields leaves
        // Position at 18, so the length is 8 and is stored as 00 00 08.
        const int length = Position - RecordStart;
        for (int i = 0; i < 3; ++i)
            Buffer[std::size_t(RecordStart + 1 + i)] = std::uint8_t(length >> (16 - 8 * i));
        RecordStart = -1;
        return length <= 0xFFFFFF ? 0 : -1;
    }
    case SBY:
        // Stored as 0..254: -5 is written as 122 and read back as 122 - 127 = -5.
        putByte(std::clamp(Value, -127, 127) + 127);
        return 0;
    default:
        return 0;
    }
}

int ProjFileImage::readField(int& Value, int Code)
{
    static constexpr int kWidth[] = {1, 2, 3, 4, 1, 3, 1};
    // Codes outside the table read nothing and leave Value and Position alone, as the writer's
    // default does.
    if (Code < BYT || Code > SBY)
        return 0;
    if (!readable(kWidth[Code]))
        return -1;
    const std::uint8_t* bytes = Buffer.data() + Position;
    Position += kWidth[Code];
    switch (Code) {
    case BYT:
    case REC_TYPE:
        Value = bytes[0];
        break;
    case INT:
        // The int16_t cast sign-extends, so FE FF reads as -2.
        Value = std::int16_t(bytes[0] | bytes[1] << 8);
        break;
    case U24:
    case REC_LEN:
        Value = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
        break;
    case LNG:
        Value = std::int32_t(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8
                             | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
        break;
    case SBY:
        Value = bytes[0] - 127;
        break;
    }
    return 0;
}

int ProjFileImage::ProjFileFieldStr(QString& Text)
{
    if (Writing) {
        std::string bytes = toSingleBytes(Text);
        // Text past 65535 single bytes is cut and reported as -1, after the shortened string has
        // still been written.
        const bool fits = bytes.size() <= 0xFFFF;
        bytes.resize(std::min<std::size_t>(bytes.size(), 0xFFFF));
        const int length = int(bytes.size());
        reserve(std::max(length + 3, 256));
        // Lengths up to 253 take one byte; from 254 on, the tag is followed by a big-endian 16-bit
        // length, so 300 bytes are prefixed FE 01 2C.
        if (length < kLongStringTag) {
            putByte(length);
        } else {
            putByte(kLongStringTag);
            putByte(length >> 8);
            putByte(length & 0xFF);
        }
        ProjFileRawBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), length);
        return fits ? 0 : -1;
    }
    if (!readable(1))
        return -1;
    int length = Buffer[std::size_t(Position++)];
    if (length == kLongStringTag) {
        if (!readable(2))
            return -1;
        length = Buffer[std::size_t(Position)] << 8 | Buffer[std::size_t(Position) + 1];
        Position += 2;
    }
    if (!readable(length))
        return -1;
    Text = fromSingleBytes(
        std::string_view(reinterpret_cast<const char*>(Buffer.data()) + Position, length));
    Position += length;
    return 0;
}

int ProjFileImage::ProjFileFieldArray(std::vector<std::uint8_t>& Bytes)
{
    int count = int(Bytes.size());
    if (Writing) {
        // The count goes first as a little-endian 32-bit LNG, then the bytes themselves.
        ProjFileField(count, LNG);
        ProjFileRawBytes(Bytes.data(), count);
        return 0;
    }
    if (ProjFileField(count, LNG) != 0)
        return -1;
    // A zero or negative count consumes nothing past the count itself.
    if (count <= 0) {
        Bytes.assign(1, 0); // an empty array still has its index 0
        return 0;
    }
    if (!readable(count)) // checked before anything is sized by it
        return -1;
    Bytes.assign(Buffer.begin() + Position, Buffer.begin() + Position + count);
    Position += count;
    return 0;
}

void ProjFileImage::ProjFileRawStr(const QString& Text)
{
    const std::string bytes = toSingleBytes(Text);
    ProjFileRawBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), int(bytes.size()));
}

void ProjFileImage::ProjFileRawBytes(const std::uint8_t* Bytes, int Count)
{
    if (!Writing || Count <= 0)
        return;
    reserve(Count);
    std::copy(Bytes, Bytes + Count, Buffer.begin() + Position);
    Position += Count;
}

void ProjFileImage::SaveToUndoBfr()
{
    // Mode 3 builds the image in memory without touching any file.
    ProjFileSave(QString(), 3);
    if (m_ring)
        m_ring->store(Buffer);
}

int ProjFileImage::OpenFromUndoBfr()
{
    // An unused slot has size 0, so an empty ring returns 0 and leaves the current image alone.
    const int size = m_ring ? m_ring->pUndo_BfrGetSize() : 0;
    if (size == 0)
        return 0;
    Buffer = m_ring->restoreBytes();
    Size = size;
    // Size is taken from the slot, not from the vector, which can be longer.
    return ProjFileOpen(QString(), 3);
}
