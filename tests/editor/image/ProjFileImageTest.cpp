// The record codec: field encodings, the image layout, the document record, reading back, and
// rejection of corrupt images without reading past them.
#include "editor/image/EditorDocRecord.h"
#include "editor/image/ProjFileImage.h"
#include "editor/image/UndoRing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stand-in for modEditor: it writes and reads one document record and logs every call.
class RecordingClient : public ProjFileClient {
public:
    // Logs each event number, so tests can check the order of events around record calls.
    void pEditor_ProjFileEvent(int Event) override
    {
        log.push_back("event " + std::to_string(Event));
    }
    // Action 2 writes a record through writer, or through the document record when writer is
    // empty. Action 1 reads through the document record. Any other action returns 0. Every call is
    // logged with its action and length.
    int pEditor_ProjFileRecord(ProjFileImage& image, int Action, int Length) override
    {
        log.push_back("record " + std::to_string(Action) + " " + std::to_string(Length));
        if (Action == 2)
            return writer ? writer(image) : record.field(image, true);
        return Action == 1 ? record.field(image, false) : 0;
    }

    EditorDocRecord record;
    std::function<int(ProjFileImage&)> writer; // replaces the document record when set
    std::vector<std::string> log;
};

// The bytes one field writes.
Bytes written(int value, int code)
{
    // Saves an image whose only record content is this one field. Path QString() with mode 3 fills
    // Buffer without writing a file.
    RecordingClient client;
    ProjFileImage image(client);
    client.writer = [&](ProjFileImage& img) { return img.ProjFileField(value, code); };
    image.ProjFileSave(QString(), 3);
    // Drops the header and the image's closing byte, leaving only the field's bytes.
    return Bytes(image.Buffer.begin() + ProjFileImage::kHeaderLength, image.Buffer.end() - 1);
}

Bytes writtenText(const QString& text)
{
    RecordingClient client;
    ProjFileImage image(client);
    client.writer = [&](ProjFileImage& img) {
        // ProjFileFieldStr takes a non-const reference, so it gets a copy of the caller's text.
        QString copy = text;
        return img.ProjFileFieldStr(copy);
    };
    image.ProjFileSave(QString(), 3);
    return Bytes(image.Buffer.begin() + ProjFileImage::kHeaderLength, image.Buffer.end() - 1);
}

// An image reader positioned at the start of `bytes`.
struct Reader {
    // Sets Writing to false and Position to 0, so field calls decode Buffer from its first byte.
    // Size must match Buffer for reads to see all of it.
    explicit Reader(Bytes bytes) : image(client)
    {
        image.Buffer = std::move(bytes);
        image.Size = int(image.Buffer.size());
        image.Writing = false;
        image.Position = 0;
    }
    RecordingClient client;
    ProjFileImage image;
};

// The expected image header is this text followed by the sync marker. The layout test checks that
// it fills bytes 0 to 37.
Bytes header()
{
    const std::string text = "Quorvane Project File\r\nDATA>";
    Bytes bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), ProjFileImage::kSyncMarker.begin(), ProjFileImage::kSyncMarker.end());
    return bytes;
}

// An image is the header, then the records, then a closing 0 byte.
Bytes imageOf(const Bytes& records)
{
    Bytes bytes = header();
    bytes.insert(bytes.end(), records.begin(), records.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

TEST(ProjFileImage, FieldEncodings)
{
    struct Case {
        int value;
        int code;
        Bytes bytes;
        int readBack;
    };
    // INT and LNG are little-endian. U24 is three big-endian bytes: 70000 = 0x011170. SBY stores
    // value + 127 after clamping to -127..127, so 200 becomes 0xFE. BYT clamps to 0..255.
    const Case cases[] = {
        {-2, ProjFileImage::INT, {0xFE, 0xFF}, -2},
        {258, ProjFileImage::LNG, {0x02, 0x01, 0x00, 0x00}, 258},
        {-1, ProjFileImage::LNG, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {70000, ProjFileImage::U24, {0x01, 0x11, 0x70}, 70000},
        {-127, ProjFileImage::SBY, {0x00}, -127},
        {127, ProjFileImage::SBY, {0xFE}, 127},
        {200, ProjFileImage::SBY, {0xFE}, 127},
        {300, ProjFileImage::BYT, {0xFF}, 255},
        {-4, ProjFileImage::BYT, {0x00}, 0},
        {5, 9, {}, 0}, // unknown codes write and read nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " code " << c.code);
        EXPECT_EQ(written(c.value, c.code), c.bytes);
        Reader reader(c.bytes);
        int value = 0;
        // A field read returns 0 and stores the decoded value.
        EXPECT_EQ(reader.image.ProjFileField(value, c.code), 0);
        EXPECT_EQ(value, c.readBack);
    }
    // SBY never writes 0xFF, but reading it gives 255 - 127 = 128, with no clamp on the way in.
    Reader sby({0xFF});
    int value = 0;
    sby.image.ProjFileField(value, ProjFileImage::SBY);
    EXPECT_EQ(value, 128);
}

// When writing, BYT clamps the caller's variable as well as the stored byte, because the value is
// passed by reference.
TEST(ProjFileImage, ByteFieldClampsTheCallersValue)
{
    RecordingClient client;
    ProjFileImage image(client);
    int value = 300;
    client.writer = [&](ProjFileImage& img) {
        return img.ProjFileField(value, ProjFileImage::BYT);
    };
    image.ProjFileSave(QString(), 3);
    EXPECT_EQ(value, 255);
}

// REC_TYPE writes the type byte and reserves three length bytes. REC_LEN then fills them with the
// big-endian length counted from the type byte: 1 type + 3 length + 1 body = 5.
TEST(ProjFileImage, RecordLengthCountsItsHeader)
{
    RecordingClient client;
    ProjFileImage image(client);
    client.writer = [](ProjFileImage& img) {
        int type = 9;
        int seven = 7;
        img.ProjFileField(type, ProjFileImage::REC_TYPE);
        img.ProjFileField(seven, ProjFileImage::BYT);
        return img.ProjFileField(type, ProjFileImage::REC_LEN);
    };
    image.ProjFileSave(QString(), 3);
    EXPECT_EQ(image.Buffer, imageOf({0x09, 0x00, 0x00, 0x05, 0x07}));
}

// A string is a length byte and its characters. From 254 characters on, it is a 0xFE tag followed
// by a two-byte big-endian length: 300 = 0x012C, so 3 + 300 = 303 bytes.
TEST(ProjFileImage, StringEncodings)
{
    EXPECT_EQ(writtenText("abc"), Bytes({3, 'a', 'b', 'c'}));
    EXPECT_EQ(writtenText(""), Bytes({0}));
    const Bytes of253 = writtenText(QString(253, 'x'));
    EXPECT_EQ(of253.size(), 254u);
    EXPECT_EQ(of253[0], 0xFD);
    const Bytes of300 = writtenText(QString(300, 'x'));
    ASSERT_EQ(of300.size(), 303u);
    EXPECT_EQ(Bytes(of300.begin(), of300.begin() + 3), Bytes({0xFE, 0x01, 0x2C}));

    // Reading replaces the caller's text completely, so an empty string reads back as an empty
    // QString.
    for (const QString& text : {QString("abc"), QString(), QString(300, 'q')}) {
        Reader reader(writtenText(text));
        QString back = "unchanged";
        EXPECT_EQ(reader.image.ProjFileFieldStr(back), 0);
        EXPECT_EQ(back, text);
    }
    // A length byte of 0xFF asks for 255 characters that this one-byte image lacks, so the read
    // fails with -1.
    Reader anyLength({0xFF});
    QString text;
    EXPECT_EQ(anyLength.image.ProjFileFieldStr(text), -1); // 255 is a length, not a tag
}

// A four-byte count of 0 still leaves the array with one element, set to 0, in place of its old
// contents.
TEST(ProjFileImage, EmptyArrayReadsBackAsOneIndex)
{
    Reader reader({0, 0, 0, 0});
    Bytes array = {1, 2, 3};
    EXPECT_EQ(reader.image.ProjFileFieldArray(array), 0);
    EXPECT_EQ(array, Bytes({0}));
}

// With no writer set, the client writes the document record with its default values.
TEST(ProjFileImage, DocumentRecordImageLayout)
{
    RecordingClient client;
    ProjFileImage image(client);
    image.ProjFileSave(QString(), 3);
    const Bytes& bytes = image.Buffer;
    ASSERT_GT(bytes.size(), 39u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 38), header());
    // Byte 38 is the first record's type byte. Type 1 is the document record.
    EXPECT_EQ(bytes[38], 1);
    EXPECT_EQ(bytes.back(), 0);
    // The record length is big-endian in bytes 39 to 41 and counts from byte 38. Adding 38 and the
    // closing byte gives the image size.
    const int length = bytes[39] << 16 | bytes[40] << 8 | bytes[41];
    EXPECT_EQ(38 + length + 1, int(bytes.size()));
    // Flag, then the strings "\r\n", "\r\n", "\r\nCreated:", and the counters.
    const std::string body(bytes.begin() + 42, bytes.end() - 1);
    EXPECT_EQ(body.substr(0, 18), std::string("\0\x02\r\n\x02\r\n\x0A\r\nCreated:", 18));
    EXPECT_EQ(body.substr(18, 16), std::string("\x0F\r\nTypeCnt:0000 ", 16));
    // Saving sends event 2 and then one write request, with Length 0.
    EXPECT_EQ(client.log, (std::vector<std::string>{"event 2", "record 2 0"}));
}

TEST(ProjFileImage, DocumentRecordRoundTrip)
{
    RecordingClient writer;
    writer.record.Flag = 5;
    writer.record.UserName = "student";
    writer.record.TypeCnt = 12345;
    writer.record.BlockCnt = 3;
    writer.record.Block = {7, 8, 9};
    ProjFileImage out(writer);
    out.ProjFileSave(QString(), 3);

    RecordingClient reader;
    ProjFileImage in(reader);
    // Opening with mode 3 reads from Buffer, so Buffer and Size are filled in by hand.
    in.Buffer = out.Buffer;
    in.Size = int(out.Buffer.size());
    ASSERT_EQ(in.ProjFileOpen(QString(), 3), 0);
    EXPECT_EQ(reader.record.Flag, 5);
    EXPECT_EQ(reader.record.BlockCnt, 3);
    EXPECT_EQ(reader.record.Block, Bytes({7, 8, 9}));
    EXPECT_TRUE(reader.record.UserName.isEmpty()); // the texts are read and dropped
    // Three log entries: an event, one read request, and an event.
    ASSERT_EQ(reader.log.size(), 3u);
    EXPECT_EQ(reader.log[1].rfind("record 1 ", 0), 0u);
}

TEST(ProjFileImage, FileRoundTripAndFileErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bin");
    RecordingClient writer;
    writer.record.Flag = 9;
    ProjFileImage out(writer);
    // Mode 0 writes the image to the file at path. WriteStep is 0 after success.
    out.ProjFileSave(path, 0);
    EXPECT_EQ(out.WriteStep, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), qint64(out.Buffer.size()));

    RecordingClient reader;
    ProjFileImage in(reader);
    EXPECT_EQ(in.ProjFileOpen(path, 0), 0);
    EXPECT_EQ(reader.record.Flag, 9);
    // A missing file and a one-byte file both fail with -1.
    EXPECT_EQ(in.ProjFileOpen(dir.filePath("missing.bin"), 0), -1);
    QFile tiny(dir.filePath("tiny.bin"));
    ASSERT_TRUE(tiny.open(QIODevice::WriteOnly));
    tiny.write("x");
    tiny.close();
    EXPECT_EQ(in.ProjFileOpen(tiny.fileName(), 0), -1);

    // Saving into a folder that does not exist fails with -1 and leaves WriteStep at 1.
    EXPECT_EQ(out.ProjFileSaveAPI(dir.filePath("no/such/folder/image.bin")), -1);
    EXPECT_EQ(out.WriteStep, 1);
}

TEST(ProjFileImage, SyncMarkerSearch)
{
    // ProjFileHeaderRead returns the index just past the marker. The marker must end within the
    // first 1000 bytes, and at least one byte must follow it.
    const auto withMarkerAt = [](int start, int size) {
        Bytes bytes(std::size_t(size), 'x');
        std::copy(ProjFileImage::kSyncMarker.begin(), ProjFileImage::kSyncMarker.end(),
                  bytes.begin() + start);
        RecordingClient client;
        ProjFileImage image(client);
        image.Buffer = bytes;
        return image.ProjFileHeaderRead();
    };
    EXPECT_EQ(withMarkerAt(990, 1200), 1000);  // ends at index 999
    EXPECT_EQ(withMarkerAt(995, 1200), -1);    // runs past the first 1000 bytes
    EXPECT_EQ(withMarkerAt(90, 100), -1);      // ends on the buffer's last byte
    EXPECT_EQ(withMarkerAt(89, 100), 99);

    // A false start one byte before the real marker must not hide it. The result, 12, is the two
    // leading bytes plus the marker's length.
    Bytes stutter = {'a', 0xFE};
    stutter.insert(stutter.end(), ProjFileImage::kSyncMarker.begin(),
                   ProjFileImage::kSyncMarker.end());
    stutter.push_back(0);
    RecordingClient client;
    ProjFileImage image(client);
    image.Buffer = stutter; // FE FE FE B3 ...: the marker begins one byte later
    EXPECT_EQ(image.ProjFileHeaderRead(), 12);
}

TEST(ProjFileImage, HeaderOnlyImageReadsWithoutRecords)
{
    // Opening an image with no records gives 0 and only the events 0 and 1, with no record
    // requests. An image with no marker gives -2.
    Reader reader(imageOf({}));
    EXPECT_EQ(reader.image.ProjFileOpen(QString(), 3), 0);
    EXPECT_EQ(reader.client.log, (std::vector<std::string>{"event 0", "event 1"}));
    Reader noMarker(Bytes(60, 'x'));
    EXPECT_EQ(noMarker.image.ProjFileOpen(QString(), 3), -2);
}

// Records of unknown types are skipped by their length; so are fields of a known record that
// its reader does not know.
TEST(ProjFileImage, UnknownRecordsAndFieldsAreSkipped)
{
    RecordingClient writer;
    writer.record.Flag = 4;
    ProjFileImage out(writer);
    out.ProjFileSave(QString(), 3);
    // Takes the document record's bytes out of a saved image, between the header and the closing
    // byte.
    Bytes docRecord(out.Buffer.begin() + 38, out.Buffer.end() - 1);
    // Two extra bytes inside the document record, and a record of type 9 in front of it.
    const int length = (docRecord[1] << 16 | docRecord[2] << 8 | docRecord[3]) + 2;
    docRecord[3] = std::uint8_t(length);
    docRecord[2] = std::uint8_t(length >> 8);
    docRecord.insert(docRecord.end(), {0xAA, 0xBB});
    // A type-9 record of length 7: four header bytes and three body bytes. It reaches the client
    // never, as the log of three shows.
    Bytes records = {9, 0, 0, 7, 1, 2, 3};
    records.insert(records.end(), docRecord.begin(), docRecord.end());

    Reader reader(imageOf(records));
    EXPECT_EQ(reader.image.ProjFileOpen(QString(), 3), 0);
    EXPECT_EQ(reader.client.record.Flag, 4);
    EXPECT_EQ(reader.client.log.size(), 3u);
}

TEST(ProjFileImage, CorruptImagesAreRejected)
{
    RecordingClient writer;
    writer.record.BlockCnt = 2;
    writer.record.Block = {5, 6};
    ProjFileImage out(writer);
    out.ProjFileSave(QString(), 3);
    const Bytes good = out.Buffer;

    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes hugeCount = good;
    // The array's count sits just before its two bytes, which sit before the closing 0.
    const std::size_t countAt = good.size() - 1 - 2 - 4;
    // Raises the array's count far beyond the bytes left in the image. Opening must fail, not read
    // past the end.
    hugeCount[countAt + 3] = 0x7F;
    Bytes shortRecord = good;
    // A length of 3 is shorter than the four-byte record header.
    shortRecord[41] = 3;
    Bytes longRecord = good;
    // Adding 0x10 to the middle length byte adds 4096, which runs past the image.
    longRecord[40] = 0x10;
    const Case cases[] = {
        {"array count beyond the image", hugeCount},
        {"record length below its header", shortRecord},
        {"record length beyond the image", longRecord},
        {"zero record", imageOf({0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader reader(c.bytes);
        EXPECT_EQ(reader.image.ProjFileOpen(QString(), 3), -1);
    }
    // Every truncation of a good image: no marker, only the header, a cut record, or (without
    // just the closing byte) the whole record.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        Reader reader(Bytes(good.begin(), good.begin() + long(cut)));
        // Up to 38 bytes, the marker is missing or ends on the last byte, so opening gives -2. At
        // 39 the image holds only the header and opens as empty. Without only the closing byte,
        // the whole record is read. Every other cut ends inside the record and gives -1.
        const int expected = cut <= 38 ? -2 : cut == 39 || cut == good.size() - 1 ? 0 : -1;
        EXPECT_EQ(reader.image.ProjFileOpen(QString(), 3), expected);
    }
}

TEST(UndoRing, StepBackOnAnEmptyRingDoesNothing)
{
    RecordingClient client;
    ProjFileImage image(client);
    UndoRing ring(image);
    image.attachUndoRing(&ring);
    // Stepping back on an empty ring gives 0 and makes no client calls. pUndo_Notify is called on
    // the empty ring too.
    EXPECT_EQ(ring.pUndo_StepBack(), 0);
    EXPECT_EQ(ring.Count, 0);
    EXPECT_TRUE(client.log.empty());
    ring.pUndo_Notify();
}

TEST(UndoRing, StepBackRestoresTheEarlierImage)
{
    RecordingClient client;
    ProjFileImage image(client);
    UndoRing ring(image);
    image.attachUndoRing(&ring);
    client.record.Flag = 1;
    client.record.UserName = "a longer name makes the first image the longest";
    // pUndo_Init stores the current image as the base without counting it. Each SaveToUndoBfr then
    // adds one to Count.
    ring.pUndo_Init();
    EXPECT_EQ(ring.Count, 0);
    client.record.UserName.clear();
    client.record.Flag = 2;
    image.SaveToUndoBfr();
    client.record.Flag = 3;
    image.SaveToUndoBfr();
    EXPECT_EQ(ring.Count, 2);
    EXPECT_EQ(ring.pUndo_StepBack(), 0);
    EXPECT_EQ(client.record.Flag, 2);
    EXPECT_EQ(ring.pUndo_StepBack(), 0);
    EXPECT_EQ(client.record.Flag, 1);
    // At the base image, a further step back keeps Flag at 1 and still gives 0.
    EXPECT_EQ(ring.pUndo_StepBack(), 0);
    EXPECT_EQ(client.record.Flag, 1); // nothing further back
    ASSERT_EQ(ring.RestoreSlot, 0);
    const int firstSlotSize = ring.pUndo_BfrGetSize();
    EXPECT_GT(firstSlotSize, 38);
    // The long UserName gives slot 0 a size unlike the later images, so a size read from the wrong
    // slot shows up.
    ring.RestoreSlot = 2;
    EXPECT_NE(ring.pUndo_BfrGetSize(), firstSlotSize) << "a wrong slot would show its size";
    ring.RestoreSlot = -5;
    EXPECT_EQ(ring.pUndo_BfrGetSize(), firstSlotSize) << "a negative slot reads the first one";
}

TEST(UndoRing, ReadingAFileStartsTheRingOver)
{
    QTemporaryDir dir;
    RecordingClient client;
    ProjFileImage image(client);
    UndoRing ring(image);
    image.attachUndoRing(&ring);
    // Reading a file resets Count and Index to 0, even after two saves to the ring.
    image.SaveToUndoBfr();
    image.SaveToUndoBfr();
    image.ProjFileSave(dir.filePath("a.bin"), 0);
    ASSERT_EQ(image.ProjFileOpen(dir.filePath("a.bin"), 0), 0);
    EXPECT_EQ(ring.Count, 0);
    EXPECT_EQ(ring.Index, 0);
}

TEST(EditorDocImageClient, WritesReadsAndAsksForTheRepaint)
{
    EditorDocRecord written;
    written.Flag = 6;
    int redraws = 0;
    // The client writes and reads the given record and calls the callback once after a read. A
    // write does not call it.
    EditorDocImageClient writer(written, [&] { ++redraws; });
    ProjFileImage out(writer);
    out.ProjFileSave(QString(), 3);
    EXPECT_EQ(redraws, 0);

    EditorDocRecord read;
    EditorDocImageClient reader(read, [&] { ++redraws; });
    ProjFileImage in(reader);
    in.Buffer = out.Buffer;
    in.Size = int(out.Buffer.size());
    EXPECT_EQ(in.ProjFileOpen(QString(), 3), 0);
    EXPECT_EQ(read.Flag, 6);
    EXPECT_EQ(redraws, 1);
}
