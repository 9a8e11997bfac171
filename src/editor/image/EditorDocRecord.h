// EditorDocRecord: the editor's document record (record type 1) of the memory image.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class ProjFileImage;

struct EditorDocRecord {
    static constexpr int kRecordType = 1;

    std::uint8_t Flag = 0;          // set only by a record read
    QString UserName;               // the login name, stored when the editor starts
    QString DesktopPath;            // the desktop folder, stored then too
    QString Created;                // the date text of that day
    int TypeCnt = 0;                // usage counters; nothing changes them yet
    int PasteCnt = 0;
    int PasteCharCnt = 0;
    int DeleteCnt = 0;
    int BlockCnt = 0;               // length of Block; the block is written only when above 0
    std::vector<std::uint8_t> Block;

    // modEditor.pEditor_ProjFileDocRecord: writes or reads the items in order, by the image's
    // direction; Framed opens the record with its type and closes it with its length. The seven
    // texts are read and dropped. Returns 0, or -1 when a field failed.
    int field(ProjFileImage& image, bool Framed);
};
