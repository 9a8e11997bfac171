// The bitmap data store tool without its window: a file packed into a picture, the picture
// saved as a bitmap file, and a packed picture file unpacked back into the file it carries.
#pragma once

#include "platform/FileDialogs.h"
#include "shell/diagnostics/modBmpDataStore.h"

#include <QString>

namespace BmpFileStore {

// The file type of the packed pictures in the tool's dialogs.
FileDialogFilter pictureFilter();

// frmBmpFileStore.pFileToClipboard without the clipboard: reads FileName (blanks around it
// ignored) and packs it. 0, or -1 with Error for an empty, missing, unreadable or too large file.
int pFilePack(const QString& FileName, modBmpDataStore::Packed& Packed, QString& Error);

// Writes the picture as a 24-bit bitmap file, replacing Path whole. 0, or -1 with Error.
int pPictureSave(const QImage& Picture, const QString& Path, QString& Error);

// Reads a picture file, unpacks the data it carries and writes it to OutPath, replacing the
// file whole. Info tells the picture's facts and checks. 0, or -1 with Error when the picture
// cannot be read, carries no packed data, fails its check value, or the file cannot be written.
int pPictureUnpack(const QString& PicturePath, const QString& OutPath,
                   modBmpDataStore::Info& Info, QString& Error);

} // namespace BmpFileStore
