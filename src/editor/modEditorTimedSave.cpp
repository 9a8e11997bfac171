// modEditor's timed save: once a period, the documents that have a file and unsaved edits are
// saved in place. Untitled documents and samples have no file yet: they are left alone, since a
// Save File As dialog popping up by itself would only be in the student's way.
#include "editor/modEditor.h"

#include "common/AppSettings.h"

namespace {

// A notice of several failures gives each one a line, up to three; beyond three, the third line
// counts the rest.
constexpr int kNoticeLinesForFiles = 3;

// Two lines of their own, each well within the box's width, so that the notice keeps within the
// six lines of the box: a sentence that wrapped by itself could take three.
const QLatin1String kNoticeEnd("\r\nEdits stay unsaved until a save works;"
                               "\r\nSave As can put them in another folder.");

} // namespace

void modEditor::pEditor_TimedSaveTick(std::int64_t nowMs, const TimedSaveHold& hold)
{
    if (m_timedSave.due(m_settings.AutoSave.TimedSave, nowMs))
        timedSaveDocuments(hold.questionSlot);
    if (!hold.noticeWaits)
        tellTimedSaveFailures();
}

// The document of an open "Save Document?" question keeps its file as it is until the answer.
// A document whose file another write has replaced is left to the student's own save: the
// timed save would put back a program the student has since run or uploaded from another tab.
// A failure is told once, and not again at each period while it goes on failing; a save that
// works (timed or not) ends that silence. The tab keeps its unsaved mark meanwhile.
void modEditor::timedSaveDocuments(int questionSlot)
{
    for (int slot = 0; slot < int(mclsEditBox.size()); ++slot) {
        clsEditorBox* doc = document(slot);
        if (!doc || slot == questionSlot || doc->pGetEditCnt() == 0 || doc->writtenOver()
            || ownFilePath(slot).isEmpty())
            continue;
        const QString reason = saveInPlace(slot);
        if (reason.isEmpty() || !doc->pFirstSaveFailure())
            continue;
        // A slot holds one document at a time: an older failure there is another document's.
        std::erase_if(m_untoldFailures, [slot](const UntoldFailure& f) { return f.slot == slot; });
        m_untoldFailures.push_back({slot, doc->pGetFileName(), reason});
    }
}

// Failures that waited for the message box and were mended meanwhile (a save that worked, the
// document closed) are no longer news.
void modEditor::tellTimedSaveFailures()
{
    QList<std::pair<QString, QString>> failures;
    for (const UntoldFailure& failure : m_untoldFailures) {
        const clsEditorBox* doc = document(failure.slot);
        if (doc && doc->saveFailureStands())
            failures.push_back({failure.name, failure.reason});
    }
    m_untoldFailures.clear();
    if (!failures.isEmpty())
        m_host.showAlert(QStringLiteral("Timed Save"), timedSaveNotice(failures));
}

// One failure: its file name, which may go to a line of its own, and the reason, which may take
// two. Several: one line for each file and its reason, the name shortened to fit.
QString modEditor::timedSaveNotice(const QList<std::pair<QString, QString>>& failures) const
{
    if (failures.size() == 1) {
        const auto& [name, reason] = failures[0];
        return QStringLiteral("The timed save could not save ")
               + m_host.fitToMessageLine(name, QStringLiteral(":")) + QStringLiteral("\r\n")
               + reason + kNoticeEnd;
    }
    const int listed = failures.size() <= kNoticeLinesForFiles ? int(failures.size())
                                                                : kNoticeLinesForFiles - 1;
    QString text = QStringLiteral("The timed save could not save %1 files:").arg(failures.size());
    for (int i = 0; i < listed; ++i) {
        const auto& [name, reason] = failures[i];
        text += QStringLiteral("\r\n")
                + m_host.fitToMessageLine(name, QStringLiteral(": ") + reason);
    }
    if (listed < failures.size())
        text += QStringLiteral("\r\nand %1 more.").arg(failures.size() - listed);
    return text + kNoticeEnd;
}
