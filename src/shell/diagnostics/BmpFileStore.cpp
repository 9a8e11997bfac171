// Packing files into bitmap files and back, with every failure told.
#include "shell/diagnostics/BmpFileStore.h"

#include "platform/FileGate.h"

#include <QBuffer>
#include <QImage>

#include <cerrno>

namespace {

// "Cannot read" or "Cannot write", the path, and the system's reason on a line of its own.
QString failureText(const char* what, const QString& path, const FileGate::FileResult& result)
{
    // Packs files into bitmap files and takes them back out, with file access going through
    // FileGate. Each function returns 0, or returns -1 with Error set. When FileGate reports a
    // read or write failure, failureText adds the system's message on a line of its own. pFilePack
    // lets FileGate enforce the size limit while reading. pPictureUnpack reads the picture's bytes
    // itself and decodes them from memory, so a missing file and an undecodable one give different
    // messages.
    return QString::fromLatin1(what) + path + QStringLiteral("\r\n") + result.message;
}

} // namespace

namespace BmpFileStore {

FileDialogFilter pictureFilter()
{
    return {QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("*.bmp")};
}

int pFilePack(const QString& FileName, modBmpDataStore::Packed& Packed, QString& Error)
{
    const QString path = FileName.trimmed();
    // The length travels in three bytes, so a larger file is refused before it is read.
    modBmpDataStore::Bytes data;
    // Reading with the limit means an oversized file comes back with systemError EFBIG instead of
    // being read in full.
    const FileGate::FileResult read =
        FileGate::readWholeFile(path, data, qint64(modBmpDataStore::kMaxDataBytes));
    if (!read.ok() || data.empty()) {
        // EFBIG is checked first, then a successful read of no bytes, and any other failure
        // carries the system's reason.
        Error = read.systemError == EFBIG ? QStringLiteral("The file is larger than 16 MB.")
                : read.ok()               ? QStringLiteral("The file is empty.")
                                          : failureText("Cannot read ", path, read);
        return -1;
    }
    std::optional<modBmpDataStore::Packed> packed = modBmpDataStore::pBmpDataBuild(data);
    // This failure has no system reason to add, so only the path is given.
    if (!packed) {
        Error = QStringLiteral("Cannot read ") + path;
        return -1;
    }
    // Packed is replaced only here, after every check has passed.
    Packed = std::move(*packed);
    return 0;
}

int pPictureSave(const QImage& Picture, const QString& Path, QString& Error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (Picture.isNull() || !Picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        Error = QStringLiteral("There is no picture to save.");
        return -1;
    }
    // The BMP is encoded completely in memory before anything is written, so a failed encoding
    // leaves the target untouched.
    const FileGate::FileResult written = FileGate::writeReplacing(Path, FileGate::bytesOf(bytes));
    if (!written.ok()) {
        Error = failureText("Cannot write ", Path, written);
        return -1;
    }
    return 0;
}

int pPictureUnpack(const QString& PicturePath, const QString& OutPath,
                   modBmpDataStore::Info& Info, QString& Error)
{
    QByteArray pictureBytes;
    // No size limit is passed for the picture.
    const FileGate::FileResult read = FileGate::readWholeFile(PicturePath, pictureBytes);
    if (!read.ok()) {
        Error = failureText("Cannot read the picture ", PicturePath, read);
        return -1;
    }
    // fromData finds the format from the bytes themselves, not from the file name.
    const QImage picture = QImage::fromData(pictureBytes);
    if (picture.isNull()) {
        Error = QStringLiteral("Cannot read the picture ") + PicturePath;
        return -1;
    }
    std::optional<modBmpDataStore::Bytes> data = modBmpDataStore::unpackPicture(picture, &Info);
    if (!data) {
        Error = QStringLiteral("The picture carries no packed file.");
        return -1;
    }
    // The data was found but fails its check, so OutPath is not written; Info still reports what
    // was read.
    if (Info.crcCheck == modBmpDataStore::CheckStatus::Error) {
        Error = QStringLiteral("The packed file is damaged: its check value does not match.");
        return -1;
    }
    const FileGate::FileResult written = FileGate::writeReplacing(
        OutPath, std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!written.ok()) {
        Error = failureText("Cannot write ", OutPath, written);
        return -1;
    }
    return 0;
}

} // namespace BmpFileStore
