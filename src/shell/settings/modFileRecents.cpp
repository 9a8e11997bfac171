// The recent-files list over the settings record.
#include "shell/settings/modFileRecents.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"

void modFileRecents::pRecentLoad()
{
    m_count = 0;
    for (const QString& field : m_settings.RecentFiles.File) {
        const QString path = field.trimmed();
        if (!path.isEmpty())
            m_entries[std::size_t(m_count++)] = path;
    }
}

int modFileRecents::pRecentCount()
{
    pRecentLoad();
    return m_count;
}

QString modFileRecents::pRecentGet(int index) const
{
    if (index < 0 || index >= int(m_entries.size()))
        return {};
    return m_entries[std::size_t(index)];
}

int modFileRecents::pRecentAdd(const QString& path)
{
    // Loaded first, so an add made before anything showed the list keeps the files already
    // listed instead of writing over File1.
    pRecentLoad();
    // File names here are case-sensitive: "A.py" and "a.py" are two files.
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[std::size_t(i)] == path)
            return -1;
    }
    if (m_count < int(m_entries.size()))
        ++m_count;
    for (int i = m_count - 1; i > 0; --i)
        m_entries[std::size_t(i)] = m_entries[std::size_t(i - 1)];
    m_entries[0] = path;
    for (int i = 0; i < m_count; ++i)
        m_settings.RecentFiles.File[std::size_t(i)] = m_entries[std::size_t(i)];
    m_saver.pIniFile_SaveSections(isecRECENT_FILES);
    return m_count;
}

QStringList modFileRecents::list() const
{
    QStringList out;
    for (int i = 0; i < m_count; ++i)
        out << m_entries[std::size_t(i)];
    return out;
}
