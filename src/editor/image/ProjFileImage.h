// ProjFileImage: the record codec of modProjFileIO and its one in-memory image, a header and sync
// marker followed by typed records ([type byte][24-bit length][fields]) and one closing 0 byte.
//
// Writing: ProjFileSave builds the image and asks the client (modEditor) to write its records
// with ProjFileField / ProjFileFieldStr / ProjFileFieldArray. Reading: ProjFileOpen finds the
// marker and hands each record of type 1 to the client, which reads its fields with the same
// calls. The reader checks every bound: a field or record that runs past the image, a record
// length below its own header, or a count larger than the bytes left makes the read fail (-1);
// records of other types, and fields a record holds beyond those its reader knows, are skipped.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class ProjFileImage;
class UndoRing;

// What the codec asks of the editor (modEditor implements it).
class ProjFileClient {
public:
    virtual ~ProjFileClient() = default;
    // 0 before the records of an image are read, 1 after them (the editor repaints), 2 before
    // an image is written.
    virtual void pEditor_ProjFileEvent(int Event) = 0;
    // Action 1: read the fields of a record of type 1 (its REC_LEN in Length). Action 2: write
    // the editor's records, framed. Returns 0, or -1 when a field failed.
    virtual int pEditor_ProjFileRecord(ProjFileImage& image, int Action, int Length) = 0;
};

class ProjFileImage {
public:
    // Field codes of ProjFileField.
    enum FieldCode { BYT = 0, INT = 1, U24 = 2, LNG = 3, REC_TYPE = 4, REC_LEN = 5, SBY = 6 };

    static constexpr std::string_view kHeaderText = "Quorvane Project File\r\n";
    static constexpr std::string_view kDataTag = "DATA>";
    static constexpr std::array<std::uint8_t, 10> kSyncMarker = {0xFE, 0xFE, 0xB3, 0x34, 0x17,
                                                                 0x92, 0xE0, 0x67, 0x53, 0x18};
    static constexpr int kHeaderLength = 38;
    static constexpr int kInitialCapacity = 131072;
    static constexpr int kMarkerSearchLimit = 1000;

    explicit ProjFileImage(ProjFileClient& client) : m_client(client) {}
    // The ring that modes 0 and 1 of ProjFileOpen re-initialise, and the snapshots go to.
    void attachUndoRing(UndoRing* ring) { m_ring = ring; }

    // Builds a complete image in Buffer; Mode 0 then writes it to Path, other modes keep it.
    void ProjFileSave(const QString& Path, int Mode);
    // Writes Buffer to Path (a temporary file, then a rename). Returns 0, or -1 with WriteStep
    // (1 create, 2 write, 4 end of file) and WriteError kept.
    int ProjFileSaveAPI(const QString& Path);
    // Reads an image: Mode 0 from the file Path, other modes from Buffer and Size as the caller
    // left them. Returns 0, -1 on failure (file shorter than 2 bytes, unreadable, corrupt), -2
    // without a sync marker.
    int ProjFileOpen(const QString& Path, int Mode);

    void ProjFileHeaderWrite();
    // The index behind the sync marker within the first 1000 bytes (never the last), or -1.
    int ProjFileHeaderRead() const;

    // Writes Value, or reads into it, by Writing. Returns 0, or -1 for a read past the image or
    // a value its field cannot hold (written clamped).
    int ProjFileField(int& Value, int Code);
    int ProjFileFieldStr(QString& Text);
    int ProjFileFieldArray(std::vector<std::uint8_t>& Bytes);
    void ProjFileRawStr(const QString& Text);
    void ProjFileRawBytes(const std::uint8_t* Bytes, int Count);

    // A snapshot built in memory and stored in the attached ring.
    void SaveToUndoBfr();
    // Reads back the ring's slot RestoreSlot; 0 when it is empty, else ProjFileOpen's result.
    int OpenFromUndoBfr();

    std::vector<std::uint8_t> Buffer; // the image
    int Capacity = 0;                 // bytes allocated in Buffer while writing
    int Position = 0;                 // index of the next byte to read or write
    int Size = 0;                     // length of the image to read
    bool Writing = false;
    int RecordStart = -1;             // index of the type byte of the record being written
    int WriteStep = 0;                // failed step of the last file write
    int WriteError = 0;               // the system's error code of that step

private:
    void reserve(int count);
    void putByte(int value);
    bool readable(int count) const;
    int readField(int& Value, int Code);
    int writeField(int& Value, int Code);
    int readRecords();

    ProjFileClient& m_client;
    UndoRing* m_ring = nullptr;
};
