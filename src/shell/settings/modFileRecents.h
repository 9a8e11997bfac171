// The ten most recently opened files, newest first, kept in [Recent Files] File1 to File10.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct AppSettings;
class IniSectionSaver;

class modFileRecents {
public:
    modFileRecents(AppSettings& settings, IniSectionSaver& saver)
        : m_settings(settings), m_saver(saver)
    {
    }

    // Reloads the list from the settings: the non-empty File1..File10, blanks trimmed, gaps
    // closed up, duplicates kept.
    void pRecentLoad();
    // Reloads, then answers the count.
    int pRecentCount();
    // Entry index 0..9 (0 the newest), or "" for another index.
    QString pRecentGet(int index) const;
    // Puts path at the top and saves [Recent Files]; returns the new count, or -1 when the path
    // is listed already (the list then stays as it is).
    int pRecentAdd(const QString& path);
    // The meaningful entries, newest first.
    QStringList list() const;

private:
    AppSettings& m_settings;
    IniSectionSaver& m_saver;
    int m_count = 0;
    std::array<QString, 10> m_entries;
};
