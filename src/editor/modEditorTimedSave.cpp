// modEditor's timed save: once a period, the documents that have a file and unsaved edits are
// saved in place. Untitled documents and samples have no file yet: they are left alone, since a
// Save File As dialog popping up by itself would only be in the student's way.
#include "editor/modEditor.h"

#include "common/AppSettings.h"

namespace {

// The message for the documents whose save has just failed for the first time; each entry is the
// file name and the system's reason.
QString failureText(const QList<std::pair<QString, QString>>& failures)
{
    QString text = QStringLiteral("The timed save could not save ");
    if (failures.size() == 1) {
        text += failures[0].first + QStringLiteral(":\r\n") + failures[0].second;
    } else {
        text += QStringLiteral("these files:");
        for (const auto& [name, reason] : failures)
            text += QStringLiteral("\r\n") + name + QStringLiteral(": ") + reason;
    }
    return text + QStringLiteral("\r\nThe edits stay unsaved until a save works; Save As can put "
                                 "them in another folder.");
}

} // namespace

// A failure is told once, in the program's message box as every failed save is, and not again
// at each period while it goes on failing; a save that works (timed or not) ends that silence.
// The tab keeps its unsaved mark meanwhile.
void modEditor::pEditor_TimedSaveTick(std::int64_t nowMs)
{
    if (!m_timedSave.due(m_settings.AutoSave.TimedSave, nowMs))
        return;
    QList<std::pair<QString, QString>> failures;
    for (int slot = 0; slot < int(mclsEditBox.size()); ++slot) {
        clsEditorBox* doc = document(slot);
        if (!doc || doc->pGetEditCnt() == 0 || ownFilePath(slot).isEmpty())
            continue;
        const QString reason = saveInPlace(slot);
        if (!reason.isEmpty() && doc->pFirstSaveFailure())
            failures.push_back({doc->pGetFileName(), reason});
    }
    if (!failures.isEmpty())
        m_host.showAlert(QStringLiteral("Timed Save"), failureText(failures));
}
