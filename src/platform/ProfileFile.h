// A profile file ("[Section]" lines and "Key=value" lines) held as its raw lines, so that a
// section save changes only the keys it names and keeps every other line byte for byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class ProfileFile {
public:
    // Lines may end with CR LF, LF or CR; a missing final line end is fine.
    static ProfileFile fromBytes(const QByteArray& bytes);
    // Every line followed by CR LF.
    QByteArray toBytes() const;

    // The value of the first matching key in the first matching section, blanks around it removed,
    // or nothing when the section or the key is missing. Names match without regard to ASCII case.
    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
    // Replaces the value of an existing key in place, adds a missing key after the last non-blank
    // line of its section, and a missing section (after an empty line) at the end of the file.
    // The caller passes a value without CR or LF.
    void setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);

    const std::vector<QByteArray>& lines() const { return m_lines; }

private:
    struct SectionRange {
        std::size_t header = 0; // index of the "[name]" line
        std::size_t end = 0;    // index of the next section's header, or the line count
    };
    std::optional<SectionRange> findSection(const QByteArray& section) const;
    std::optional<std::size_t> findKey(const SectionRange& range, const QByteArray& key) const;

    std::vector<QByteArray> m_lines;
};

// A settings file is a few kilobytes; anything far larger is not one and is not loaded.
constexpr qint64 kProfileFileMaxBytes = 16 * 1024 * 1024;

// Result of reading a profile file from disk.
enum class ProfileReadStatus { Read, Missing, Unreadable };

// Reads the file at path into file; on Missing or Unreadable the file is left empty.
ProfileReadStatus readProfileFile(const QString& path, ProfileFile& file);
