// Keys of the open documents, renewed from the document table's tab tasks.
#include "shell/mainwindow/DocumentKeys.h"

void DocumentKeys::noteTabTask(TabTask task, int slot, bool freshDocument)
{
    switch (task) {
    case TabTask::Add:
    case TabTask::AddBehind:
    case TabTask::Remove:
        renew(slot);
        break;
    case TabTask::Text:
        // A document saved empty under a new name looks fresh as well and gets a new key: an
        // answer still pending about it then does nothing, and an empty document loses nothing.
        if (freshDocument)
            renew(slot);
        break;
    default:
        break;
    }
}

DocumentKey DocumentKeys::key(int slot) const
{
    if (slot < 0)
        return {};
    const std::size_t index = std::size_t(slot);
    return {slot, index < m_serials.size() ? m_serials[index] : 0};
}

void DocumentKeys::renew(int slot)
{
    if (slot < 0)
        return;
    const std::size_t index = std::size_t(slot);
    if (index >= m_serials.size())
        m_serials.resize(index + 1, 0);
    m_serials[index] = ++m_lastSerial;
}
