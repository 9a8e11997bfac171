// modEditor's document table: the slots, the Untitled names and the file commands.
#include "editor/modEditor.h"

#include "common/AppSettings.h"
#include "common/modSysFileFunctions.h"
#include "platform/Clipboard.h"
#include "platform/FileGate.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// Returns the text after the last '/', or the whole path when it has none, since lastIndexOf gives
// -1 and mid(0) keeps everything: "a/b.py" gives "b.py", "b.py" stays "b.py".
QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

} // namespace

// Description and pattern alternate in pairs, three pairs in all, for the open and save dialogs.
QStringList documentDialogFilters()
{
    return {QStringLiteral("Python File (*.py)"), QStringLiteral("*.py"),
            QStringLiteral("Text File (*.txt)"),  QStringLiteral("*.txt"),
            QStringLiteral("All Files (*.*)"),    QStringLiteral("*.*")};
}

// Every document made by makeDocument gets this m_services block, so all documents share the
// editor's notices, sound, health, auto-complete, files, clipboard and measure.
modEditor::modEditor(AppSettings& settings, const TextMeasure& measure, Clipboard& clipboard,
                     EditorHost& host, HealthEvents* health, AutoCompleteHooks* autoComplete,
                     EditorColorSchemes* schemes)
    : m_settings(settings), m_measure(measure), m_clipboard(clipboard), m_host(host),
      m_schemes(schemes)
{
    m_services.notices = this;
    m_services.sound = this;
    m_services.health = health;
    m_services.autoComplete = autoComplete;
    m_services.files = &m_files;
    m_services.clipboard = &m_clipboard;
    m_services.measure = &m_measure;
}

modEditor::~modEditor() = default;

void modEditor::pEditor_Init()
{
    if (mblnEditorInitDone)
        return;
    mblnEditorInitDone = true;
    m_zoomIdx = 0;
    // The numbers are cleared before the first document is made, so it takes number 1.
    // DocAddDelete finds no document 0 yet, so it takes a fresh slot.
    m_numberUsed.fill(false);
    DocAddDelete(0, QString(), NewDoc);
    mstrCurFileName = QStringLiteral("Untitled.py");
    mstrCurFilePathWName = mstrCurFileName;
    pEditor_Layout();
    // The health value is counted across runs: the editor's start reads the saved one.
    if (m_services.health)
        m_services.health->pHealthEvent(HealthEvent::heReload);
}

// Clearing mblnEditorInitDone lets the next pEditor_Init build a new first document.
void modEditor::pEditor_ReleaseAll()
{
    mclsEditBox.clear();
    mblnEditDocUsed.fill(false);
    m_numberUsed.fill(false);
    mlngEditDocCnt = 0;
    mlngEditDocActive = 0;
    mblnEditorInitDone = false;
    m_timedSave.reset();
    m_untoldFailures.clear();
}

int modEditor::docNumMax() const
{
    // The setting is held to 3..kSlotMax and then capped at kTabPlaces, so a setting of 1 still
    // allows 3 documents, as long as kTabPlaces is at least 3.
    return std::min(std::clamp(m_settings.General.DocNumMax, 3, kSlotMax), kTabPlaces);
}

std::unique_ptr<clsEditorBox> modEditor::makeDocument()
{
    return std::make_unique<clsEditorBox>(m_settings, m_services);
}

clsEditorBox* modEditor::document(int slot)
{
    // Closed slots keep their box in mclsEditBox, so the used flag, not the vector size, decides
    // whether a slot holds a document.
    if (slot < 0 || slot >= int(mclsEditBox.size()) || !mblnEditDocUsed[std::size_t(slot)])
        return nullptr;
    return mclsEditBox[std::size_t(slot)].get();
}

clsEditorBox* modEditor::active() { return document(mlngEditDocActive); }

const clsEditorBox* modEditor::activeDocument() const
{
    // The const_cast only lets this const method reuse active(); the lookup changes nothing.
    return const_cast<modEditor*>(this)->active();
}

// The lowest free slot, or a new one at the end; -1 at the limit.
int modEditor::takeSlot(bool& isNew)
{
    // isNew is always true here. A reused slot keeps its old box, which DocAddDelete reinitialises
    // with pInit. With slots 0 to 2 in use and slot 1 freed, the next document takes slot 1.
    isNew = true;
    if (mlngEditDocCnt >= docNumMax())
        return -1;
    int slot = 0;
    while (slot < int(mclsEditBox.size()) && mblnEditDocUsed[std::size_t(slot)])
        ++slot;
    if (slot == int(mclsEditBox.size()))
        mclsEditBox.push_back(makeDocument());
    mblnEditDocUsed[std::size_t(slot)] = true;
    ++mlngEditDocCnt;
    return slot;
}

int modEditor::DocAddDelete(int Slot, const QString& Path, int Action)
{
    if (Action == CloseDoc) {
        if (!document(Slot))
            return -1;
        closeSlot(Slot);
        return 0;
    }
    // With one document open, this clears every number and marks number 1 taken, so the new
    // document's name gets number 2.
    if (Action == FileNewCmd && mlngEditDocCnt == 1)
        pEditor_NewDocName(QString(), true);
    const QString name = Action == OpenFile     ? fileNameOf(Path)
                         : Action == OpenSample ? Path
                                                : pEditor_NewDocName(QString(), false);
    const QString docPath = Action == OpenFile || Action == OpenSample ? Path : QString();
    bool isNew = true;
    int slot = 0;
    clsEditorBox* first = document(0);
    // An open or sample replaces an empty first document in slot 0 instead of adding a tab. New
    // never does this, so it always adds a document.
    if (Action != FileNewCmd && first && first->pGetCharCnt() == 0 && mlngEditDocCnt > 0) {
        isNew = false;
        first->pInit(0, Action == OpenFile ? Path : QString(), name);
    } else {
        slot = takeSlot(isNew);
        if (slot < 0) {
            // At the limit, the name just taken is given back, if it holds a number, before the
            // host shows its message.
            pEditor_NewDocName(name, false);
            m_host.pShowStandardMessage(1, QString());
            return -2;
        }
    }
    mlngEditDocActive = slot;
    if (isNew) {
        // The tab strip counts its tabs by position: a mark for a tab not added yet would land
        // on the tab of another document.
        m_slotBeingMade = slot;
        mclsEditBox[std::size_t(slot)]->pInit(slot, docPath, name);
        m_slotBeingMade = -1;
    }
    pEditor_SetColorScheme(slot, -1);
    pEditor_Layout();
    m_host.pFileTabTask(isNew ? TabTask::Add : TabTask::Text, slot, name);
    // The save mark is cleared only after the Add task, so the tab already exists when it is
    // reached.
    if (isNew)
        pEditor_TabNeedToSave(slot, false);
    // The caption shows the document's path when it has one, otherwise its name.
    pEditor_CaptionSet(docPath.isEmpty() ? name : docPath, false);
    return slot;
}

// The last document is never removed: it is emptied and named "Untitled1.py" again. The view is
// laid out for the document shown afterwards (its gutter, its horizontal bar, its caret), not
// left as the closed one needed it.
void modEditor::closeSlot(int Slot)
{
    clsEditorBox& doc = *mclsEditBox[std::size_t(Slot)];
    // The closing document's number, if its name carries one, is freed before anything else, so
    // the reset below starts from a clean table.
    pEditor_NewDocName(doc.pGetFileName(), false);
    if (mlngEditDocCnt == 1) {
        const QString name = pEditor_NewDocName(QString(), true);
        doc.pInit(Slot, QString(), name);
        pEditor_CaptionSet(name, true);
        m_host.pFileTabTask(TabTask::Text, Slot, name);
        pEditor_ViewChanged(true);
        return;
    }
    mblnEditDocUsed[std::size_t(Slot)] = false;
    --mlngEditDocCnt;
    m_host.pFileTabTask(TabTask::Remove, Slot, QString());
    // The highest used slot becomes active. At least one slot stays used after the decrement, so
    // if the loop stops at 0, slot 0 is the used one.
    int slot = int(mclsEditBox.size()) - 1;
    while (slot > 0 && !mblnEditDocUsed[std::size_t(slot)])
        --slot;
    mlngEditDocActive = slot;
    pEditor_CaptionSet(mclsEditBox[std::size_t(slot)]->pGetFileName(), false);
    m_host.pFileTabTask(TabTask::Raise, slot, QString());
    pEditor_ViewChanged(true);
}

// Every number that was given out is freed again, so closing "Untitled10.py" gives it back too.
QString modEditor::pEditor_NewDocName(const QString& Name, bool Reset)
{
    const int limit = docNumMax();
    if (Reset)
        std::fill_n(m_numberUsed.begin(), limit, false);
    if (!Name.isEmpty()) {
        // The stem is the text before the first '.', or the whole Name when there is none.
        // "Untitled10.py" gives stem "Untitled10" and frees index 9. "Untitled01" frees nothing,
        // because numbers are never given out with a leading zero.
        const QString stem = Name.left(Name.indexOf('.'));
        bool ok = false;
        const int number = stem.startsWith(m_baseName) ? stem.mid(m_baseName.size()).toInt(&ok)
                                                       : 0;
        if (ok && number >= 1 && number <= kSlotMax && !stem.mid(m_baseName.size()).startsWith('0'))
            m_numberUsed[std::size_t(number - 1)] = false;
        return QString();
    }
    // When all numbers below the limit are taken, i equals limit. The returned name then carries
    // limit + 1 without marking it: with a limit of 3 the name ends in 4.
    int i = 0;
    while (i < limit && m_numberUsed[std::size_t(i)])
        ++i;
    if (i < limit)
        m_numberUsed[std::size_t(i)] = true;
    return m_baseName + QString::number(i + 1) + QLatin1Char('.') + m_extension;
}

void modEditor::pEditor_FileNew()
{
    DocAddDelete(0, QString(), FileNewCmd);
    pEditor_Refresh();
    pEditor_OutlineUpdate(pEditor_GetFileName());
}

void modEditor::pEditor_CaptionSet(const QString& Text, bool NoShorten)
{
    // Only text holding '/' is compacted to kCaptionMax; bare names pass through unchanged.
    const bool shorten = !NoShorten && Text.contains('/');
    m_host.pCaptionSet(shorten ? modSysFileFunctions::pPathCompact(Text, kCaptionMax) : Text);
}

void modEditor::pEditor_TabNeedToSave(int slot, bool needToSave)
{
    // Skipped while the slot's document is being initialised, because its tab has not been added
    // yet.
    if (slot == m_slotBeingMade)
        return;
    // "y" sets the tab's save mark and an empty text clears it.
    m_host.pFileTabTask(TabTask::SaveMark, slot,
                        needToSave ? QStringLiteral("y") : QString());
}

void modEditor::pEditor_FileTabClick(int TabIdx)
{
    // A click on a tab whose slot is closed or unknown does nothing. Effects and pop-ups stop
    // before the switch.
    clsEditorBox* doc = document(TabIdx);
    if (!doc)
        return;
    m_host.effectStop();
    m_host.closeAutoCompletePopUps();
    mlngEditDocActive = TabIdx;
    doc->pActivate();
    const QString path = doc->pGetFilePathWName();
    pEditor_CaptionSet(path.isEmpty() ? doc->pGetFileName() : path, false);
    doc->pRefreshCaretPos();
    pEditor_Refresh();
}

QString modEditor::pEditor_GetFileName() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetFileName() : QString();
}

QString modEditor::pEditor_GetFilePathWName() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetFilePathWName() : QString();
}

int modEditor::pEditor_GetEditCnt() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetEditCnt() : 0;
}

int modEditor::pEditor_GetDocSlotsFree() const { return docNumMax() - mlngEditDocCnt; }

int modEditor::pEditor_GetModifiedDocCnt() const
{
    int count = 0;
    // Only used slots with an edit count above zero are counted.
    for (std::size_t slot = 0; slot < mclsEditBox.size(); ++slot)
        count += mblnEditDocUsed[slot] && mclsEditBox[slot]->pGetEditCnt() > 0;
    return count;
}

// Two names of one file: the same text, or, for paths with a folder, the same file on disk (by
// any link, or by letter case on a board's FAT drive), or one path once "." and ".." are resolved.
bool modEditor::sameFile(const QString& a, const QString& b) const
{
    // Equal texts match only when non-empty, so two documents that were never saved, both with
    // empty paths, never count as one file. Bare names without a folder match only by equal text.
    if (a == b)
        return !a.isEmpty();
    if (!a.contains('/') || !b.contains('/'))
        return false;
    if (const std::optional<bool> same = FileGate::sameFile(a, b))
        return *same;
    const QFileInfo infoA(a), infoB(b);
    const QString canonicalA = infoA.canonicalFilePath(), canonicalB = infoB.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist. If only one of the two exists,
    // they differ. If neither exists, the cleaned absolute paths are compared, so "/a/b/../c.py"
    // matches "/a/c.py".
    if (!canonicalA.isEmpty() || !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(infoA.absoluteFilePath()) == QDir::cleanPath(infoB.absoluteFilePath());
}

int modEditor::pEditor_GetOpenCntOfPath(const QString& Path) const
{
    return int(documentsOfFile(Path).size());
}

std::vector<int> modEditor::documentsOfFile(const QString& path) const
{
    std::vector<int> found;
    for (std::size_t slot = 0; slot < mclsEditBox.size(); ++slot) {
        if (mblnEditDocUsed[slot] && sameFile(mclsEditBox[slot]->pGetFilePathWName(), path))
            found.push_back(int(slot));
    }
    return found;
}

QString modEditor::ownFilePath(int slot) const
{
    const clsEditorBox* doc = document(slot);
    const QString path = doc ? doc->pGetFilePathWName() : QString();
    // Only a path with a folder counts as the document's own file; a sample's bare name gives
    // empty.
    return path.contains('/') ? path : QString();
}

QString modEditor::saveInPlace(int slot)
{
    const QString path = ownFilePath(slot);
    if (path.isEmpty())
        return QStringLiteral("The document has no file of its own.");
    // The result is empty on success, otherwise the file layer's error text.
    return writeDocument(slot, path) ? QString() : m_files.lastError();
}

bool modEditor::writeDocument(int slot, const QString& path)
{
    clsEditorBox* doc = document(slot);
    // A negative result from pFileSave means the write failed; other documents are only marked
    // after a successful write.
    if (!doc || doc->pFileSave(path, false) < 0)
        return false;
    othersOfFileUnsaved(slot, path);
    return true;
}

// Asked after the write: a save replaces the file by a new one, so a hard link to the old file
// still holds what it held and its document is left alone, while a link to the name leads to
// the new file.
void modEditor::othersOfFileUnsaved(int writer, const QString& path)
{
    for (int slot : documentsOfFile(path)) {
        if (slot != writer)
            mclsEditBox[std::size_t(slot)]->markUnsaved();
    }
}

bool modEditor::pEditor_MenuItemEnabled(PopUpItemId ItemId) const
{
    const clsEditorBox* doc = activeDocument();
    if (!doc)
        return false;
    const int item = int(ItemId);
    switch (ItemId) {
    case PopUpItemId::Cut:
    case PopUpItemId::Copy:
    case PopUpItemId::Delete:
    case PopUpItemId::CopyToClipboard1:
    case PopUpItemId::CopyToClipboard2:
    case PopUpItemId::CopyToClipboard3:
        return doc->pGetSelectedCharCnt() >= 1;
    case PopUpItemId::Paste:
        return !m_clipboard.text().isEmpty();
    case PopUpItemId::PasteFromClipboard1:
    case PopUpItemId::PasteFromClipboard2:
    case PopUpItemId::PasteFromClipboard3:
        // Local clipboards are numbered from 1, so PasteFromClipboard1 to 3 map to clipboards 1 to
        // 3 through their offset from the first item.
        return m_host.localClipboardLen(item - int(PopUpItemId::PasteFromClipboard1) + 1) >= 1;
    default:
        return false;
    }
}
