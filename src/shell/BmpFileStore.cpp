// Packing files into bitmap files and back, with every failure told.
#include "shell/BmpFileStore.h"

#include "platform/FileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace BmpFileStore {

// Three file operations on bitmaps, each returning 0 on success, or -1 with Error set to a
// message. pFilePack reads a file whose size is between one byte and the data limit and builds the
// packed form. pPictureSave encodes an image as BMP in memory and writes it over the target.
// pPictureUnpack reads a picture, takes the packed file out of it, rejects it on a check-value
// mismatch and writes the data to OutPath. An output argument is changed only on success, except
// that Info is filled during unpacking.
FileDialogFilter pictureFilter()
{
    return {QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("*.bmp")};
}

int pFilePack(const QString& FileName, modBmpDataStore::Packed& Packed, QString& Error)
{
    // Surrounding spaces are removed, and the trimmed path is also the one named in messages.
    const QString path = FileName.trimmed();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("Cannot read ") + path;
        return -1;
    }
    // The length travels in three bytes, so a larger file is refused before it is read.
    if (file.size() < 1 || std::size_t(file.size()) > modBmpDataStore::kMaxDataBytes) {
        Error = file.size() < 1 ? QStringLiteral("The file is empty.")
                                : QStringLiteral("The file is larger than 16 MB.");
        return -1;
    }
    const QByteArray bytes = file.readAll();
    const modBmpDataStore::Bytes data(bytes.begin(), bytes.end());
    std::optional<modBmpDataStore::Packed> packed = modBmpDataStore::pBmpDataBuild(data);
    // A read that returns fewer bytes than the file's size is reported as an unreadable file.
    if (!packed || bytes.size() != file.size()) {
        Error = QStringLiteral("Cannot read ") + path;
        return -1;
    }
    Packed = std::move(*packed);
    return 0;
}

int pPictureSave(const QImage& Picture, const QString& Path, QString& Error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Conversion to RGB888 gives a 24-bit bitmap; a null picture and a failed encoding give the
    // same message.
    if (Picture.isNull() || !Picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        Error = QStringLiteral("There is no picture to save.");
        return -1;
    }
    // The whole image is encoded before the file is touched, so a failed encoding writes nothing.
    const FileWriteStatus status = writeFileReplacing(Path, bytes.constData(), bytes.size());
    if (!status.ok()) {
        Error = QStringLiteral("Cannot write ") + Path;
        return -1;
    }
    return 0;
}

int pPictureUnpack(const QString& PicturePath, const QString& OutPath,
                   modBmpDataStore::Info& Info, QString& Error)
{
    QImageReader reader(PicturePath);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Error = QStringLiteral("Cannot read the picture ") + PicturePath;
        return -1;
    }
    std::optional<modBmpDataStore::Bytes> data = modBmpDataStore::unpackPicture(picture, &Info);
    if (!data) {
        Error = QStringLiteral("The picture carries no packed file.");
        return -1;
    }
    // The data was found but does not match its check value, so nothing is written; Info still
    // holds what was read.
    if (Info.crcCheck == modBmpDataStore::CheckStatus::Error) {
        Error = QStringLiteral("The packed file is damaged: its check value does not match.");
        return -1;
    }
    const FileWriteStatus status = writeFileReplacing(
        OutPath, reinterpret_cast<const char*>(data->data()), qint64(data->size()));
    if (!status.ok()) {
        Error = QStringLiteral("Cannot write ") + OutPath;
        return -1;
    }
    return 0;
}

} // namespace BmpFileStore
