// The find window: its controls and what each of them asks of the editor.
#include "tools/find/ui/frmFind.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "editor/modEditor.h"
#include "platform/ByteText.h"
#include "tools/ToolHelp.h"
#include "tools/ui/ToolWindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fixed outer size of the find window; the status line at y 127, 19 high, ends at 146, inside 151.
constexpr int kWidth = 243;
constexpr int kHeight = 151;
// The mismatch list offers 0 to 3, so an entry's index is also its count.
constexpr int kMismatchesMax = 3;

// The label is sized to its text before it is moved; the parent owns it.
QLabel* label(const QString& text, QWidget* parent, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace

frmFind::frmFind(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Find"));
    // Closing destroys the window, so it must be created again before it can be shown after a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(8.25));

    cboSearchText = new QComboBox(this);
    cboSearchText->setEditable(true);
    // Typed text is not added to the list; its entries come only from the editor's history.
    cboSearchText->setInsertPolicy(QComboBox::NoInsert);
    cboSearchText->setGeometry(4, 22, 235, 21);
    connect(cboSearchText, &QComboBox::editTextChanged, this, &frmFind::cboSearchText_Change);
    const char* boxes[] = {"Match case", "Whole word only"};
    for (int i = 0; i < 2; ++i) {
        chkValue[i] = new QCheckBox(QString::fromLatin1(boxes[i]), this);
        chkValue[i]->adjustSize();
        chkValue[i]->move(6, 48 + 19 * i);
        connect(chkValue[i], &QCheckBox::toggled, this, [this, i] { chkValue_Click(i); });
    }
    label(QStringLiteral("Maximum"), this, 8, 83);
    label(QStringLiteral("character"), this, 20, 96);
    label(QStringLiteral("mismatches"), this, 4, 108);
    cboValue = new QComboBox(this);
    cboValue->setGeometry(87, 93, 48, 21);
    // This fires during clear and refill as well; m_filling keeps those changes out of the find
    // state.
    connect(cboValue, &QComboBox::currentIndexChanged, this, [this] { cboValue_Click(0); });
    label(QStringLiteral("Status:"), this, 6, 129);
    txtStatus = new QLineEdit(this);
    txtStatus->setReadOnly(true);
    txtStatus->setFont(pointFont("Arial Narrow", 8.25));
    txtStatus->setGeometry(50, 127, 188, 19);

    ctlButtonGroup1 = new ctlButtonGroup(m_parts.art, false, this);
    BtnGrpProps block;
    block.Vertical = true;
    block.Count = 3;
    block.Caption = {QStringLiteral("Find Next"), QStringLiteral("Find Previous"),
                     QStringLiteral("Help")};
    block.BtnWidth = {90};
    block.BtnGap = {4, 4};
    block.PosX = 148;
    block.PosY = 49;
    ctlButtonGroup1->pSetBtnGrpProps(block);
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, &frmFind::ctlButtonGroup1_BtnClick);

    ctlFormSmallStyle1 = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    ctlFormSmallStyle1->Client(this);
    ctlFormSmallStyle1->uCaption(windowTitle());
    ctlFormSmallStyle1->uShowHelp(true);
    ctlFormSmallStyle1->uConstruct(false);
}

void frmFind::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    // Filled before it is shown, and placed after it is shown.
    pFillOptions();
    show();
    placeBesideOwner(this, OwnerForm, PosX, PosY, AlignToRight);
    takeKeyboard(*this, cboSearchText);
}

void frmFind::pUpdateStatus(const QString& Text) { txtStatus->setText(Text); }

// The history list starts with the most recent search word; a selection in the document becomes
// the search text and is searched for at once.
void frmFind::pFillOptions()
{
    // Held so that setChecked, clear, addItem and setEditText below write nothing and start no
    // search; the one search that should happen is asked for directly below.
    m_filling = true;
    EditorFindState& find = m_parts.editor.findState();
    chkValue[0]->setChecked(find.MatchCase);
    chkValue[1]->setChecked(find.WholeWord);
    cboValue->clear();
    for (int i = 0; i <= kMismatchesMax; ++i)
        cboValue->addItem(QString::number(i));
    // The stored count is clamped only for display: 5 shows as 3 and -1 as 0, and the state is not
    // rewritten.
    cboValue->setCurrentIndex(std::clamp(find.Mismatches, 0, kMismatchesMax));
    // The wildcard is reset to '?' on every fill.
    find.Wildcard = '?';
    cboSearchText->clear();
    // The reset returns the history's length, and each following call gives the next entry, so
    // exactly count entries are added.
    const int count = m_parts.editor.pEditor_FindHistoryReset();
    for (int i = 0; i < count; ++i)
        cboSearchText->addItem(m_parts.editor.pEditor_FindHistoryPrev());
    // No history entry is left standing as the search text.
    cboSearchText->setCurrentIndex(-1);
    cboSearchText->setEditText(QString());
    const QString selected = fromSingleBytes(m_parts.editor.pEditor_GetSelectedText()).trimmed();
    // A selection of spaces only trims to empty and starts no search.
    if (!selected.isEmpty()) {
        cboSearchText->setEditText(selected);
        pSetSearchText(selected, false);
    }
    m_filling = false;
}

void frmFind::pSetSearchText(const QString& Text, bool KeepPos)
{
    EditorFindState& find = m_parts.editor.findState();
    // With KeepPos the counts and text stay and only the search is run again; every caller shown
    // passes false.
    if (!KeepPos) {
        find.MatchCnt = 0;
        find.MatchCntRun = 0;
        find.SearchText = Text;
    }
    m_parts.editor.pEditor_Find(0);
}

// Every edit starts a new search, so the first match follows the typing; choosing an earlier
// search word from the list puts it into the box, which counts as such an edit.
void frmFind::cboSearchText_Change(const QString& text)
{
    // Clearing the box, or leaving only spaces, keeps the previous search text.
    if (m_filling || text.trimmed().isEmpty())
        return;
    pSetSearchText(text, false);
}

void frmFind::chkValue_Click(int Index)
{
    if (m_filling)
        return;
    EditorFindState& find = m_parts.editor.findState();
    (Index == 0 ? find.MatchCase : find.WholeWord) = chkValue[Index]->isChecked();
}

void frmFind::cboValue_Click(int Index)
{
    // currentIndex is -1 while the list is empty, which would be no valid count.
    if (m_filling || Index != 0 || cboValue->currentIndex() < 0)
        return;
    m_parts.editor.findState().Mismatches = cboValue->currentIndex();
}

void frmFind::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    switch (ButtonIdx) {
    // 1 steps to the next match and 2 to the previous one, while 0 starts a new search as in
    // pSetSearchText.
    case 0: m_parts.editor.pEditor_Find(1); break;
    case 1: m_parts.editor.pEditor_Find(2); break;
    case 2: pShowHelp(); break;
    default: break;
    }
}

void frmFind::pShowHelp()
{
    // The help text is built anew on each click; with no showHelp callback nothing is shown.
    HelpPopupText help = toolHelp(QStringLiteral("Help:  Find"), "help/find_dialog.txt");
    if (m_parts.showHelp)
        m_parts.showHelp(this, help);
}
