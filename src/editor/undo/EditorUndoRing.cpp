// Ring arithmetic of the document undo snapshots.
#include "editor/undo/EditorUndoRing.h"

void EditorUndoRing::commit()
{
    if (m_count < kRecords)
        ++m_count;
    m_writeIndex = (m_writeIndex + 1) % kRecords;
}

const EditorUndoRing::Snapshot* EditorUndoRing::undo()
{
    if (m_count == 0)
        return nullptr;
    --m_count;
    m_writeIndex = (m_writeIndex + kRecords - 1) % kRecords;
    return &m_records[std::size_t(m_writeIndex)];
}

void EditorUndoRing::reset()
{
    m_count = 0;
    m_writeIndex = 0;
    for (Snapshot& record : m_records) {
        record.Bytes.assign(1, 0);
        record.Bytes.shrink_to_fit();
        record.Size = 0;
    }
}
