// Document bytes from and to local files: whole-file reads, and writes that replace the old file
// only once the new one is complete.
#pragma once

#include "editor/EditorServices.h"

class DocumentFileIO final : public EditorFileIO {
public:
    // Files larger than this are refused rather than read into memory whole.
    static constexpr qint64 kReadMax = 512LL * 1024 * 1024;

    int pFileReadBytes(std::string& bytes, const QString& path) override;
    int pFileWriteBytes(const QString& path, std::string_view bytes) override;
};
