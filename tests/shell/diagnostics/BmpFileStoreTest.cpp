// The bitmap data store tool's file path: a file packed, saved as a bitmap file and unpacked
// again comes back byte for byte; what cannot be packed or unpacked is told.
#include "shell/diagnostics/BmpFileStore.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output file compares unequal
// to any non-empty original.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class BmpFileStoreTest : public testing::Test {
protected:
    QString path(const char* name) const { return dir.path() + '/' + name; }
    QTemporaryDir dir;
};

} // namespace

TEST_F(BmpFileStoreTest, AFileComesBackByteForByteThroughABitmapFile)
{
    // A fixed seed makes the random contents repeat from run to run. The sizes run from a single
    // byte up to 70000 bytes, which needs a larger picture.
    std::mt19937 random(7);
    for (int size : {1, 2, 3, 255, 4096, 70000}) {
        SCOPED_TRACE(size);
        QByteArray original(size, '\0');
        for (char& byte : original)
            byte = char(random() & 0xFF);
        writeAll(path("in.bin"), original);

        modBmpDataStore::Packed packed;
        QString error;
        // The path is wrapped in blanks, so the test also checks that pFilePack accepts a name
        // with surrounding spaces. A return of 0 means success, and on failure the error text is
        // printed.
        ASSERT_EQ(BmpFileStore::pFilePack(" " + path("in.bin") + " ", packed, error), 0)
            << error.toStdString();
        EXPECT_EQ(packed.info.dataBytes, size);
        // The packed picture is saved as a BMP file and unpacked from disk into out.bin, so the
        // bytes make the full trip through a real file.
        ASSERT_EQ(BmpFileStore::pPictureSave(packed.picture, path("packed.bmp"), error), 0);
        modBmpDataStore::Info info;
        ASSERT_EQ(BmpFileStore::pPictureUnpack(path("packed.bmp"), path("out.bin"), info, error),
                  0)
            << error.toStdString();
        EXPECT_EQ(readAll(path("out.bin")), original);
        EXPECT_EQ(info.crcCheck, modBmpDataStore::CheckStatus::Ok);
        EXPECT_EQ(info.width, packed.info.width);
    }
}

TEST_F(BmpFileStoreTest, EmptyAndMissingFilesPackNothing)
{
    writeAll(path("empty.bin"), QByteArray());
    modBmpDataStore::Packed packed;
    QString error;
    // Both an empty file and a missing file return -1, leave the picture null and fill in the
    // error text.
    EXPECT_EQ(BmpFileStore::pFilePack(path("empty.bin"), packed, error), -1);
    EXPECT_EQ(BmpFileStore::pFilePack(path("missing.bin"), packed, error), -1);
    EXPECT_TRUE(packed.picture.isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(BmpFileStoreTest, APictureWithoutPackedDataIsRefusedAndNothingIsWritten)
{
    // A plain white picture has no packed data in it, so unpacking is refused before any output
    // file is created.
    QImage plain(8, 8, QImage::Format_RGB888);
    plain.fill(Qt::white);
    ASSERT_TRUE(plain.save(path("plain.bmp"), "BMP"));
    modBmpDataStore::Info info;
    QString error;
    EXPECT_EQ(BmpFileStore::pPictureUnpack(path("plain.bmp"), path("out.bin"), info, error), -1);
    EXPECT_FALSE(QFile::exists(path("out.bin")));
    EXPECT_EQ(BmpFileStore::pPictureUnpack(path("none.bmp"), path("out.bin"), info, error), -1);
}

TEST_F(BmpFileStoreTest, ADamagedPictureFailsItsCheckValue)
{
    writeAll(path("in.bin"), QByteArray("hello, board"));
    modBmpDataStore::Packed packed;
    QString error;
    ASSERT_EQ(BmpFileStore::pFilePack(path("in.bin"), packed, error), 0);
    // Pixels run from the bottom-left corner; pixel 6 holds the first three data bytes.
    QImage damaged = packed.picture.convertToFormat(QImage::Format_RGB888);
    // Pixel index 6 is turned into a column and a row counted up from the bottom. XOR with
    // 0x010101 flips the lowest bit of each of the three colour channels, which changes three data
    // bytes.
    const int x = 6 % damaged.width();
    const int y = damaged.height() - 1 - 6 / damaged.width();
    damaged.setPixel(x, y, damaged.pixel(x, y) ^ 0x010101);
    ASSERT_EQ(BmpFileStore::pPictureSave(damaged, path("damaged.bmp"), error), 0);
    modBmpDataStore::Info info;
    EXPECT_EQ(BmpFileStore::pPictureUnpack(path("damaged.bmp"), path("out.bin"), info, error), -1);
    // The check value no longer matches, so the check reads Error and no output file is written.
    EXPECT_EQ(info.crcCheck, modBmpDataStore::CheckStatus::Error);
    EXPECT_FALSE(QFile::exists(path("out.bin")));
}
