// The file explorer properties dialog: its controls, their filling and the apply step.
#include "tools/explorer/ui/frmFileExplorerProps.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "tools/explorer/ExplorerFileTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The OK button sits at (kWidth - 68, kHeight - 29), that is (182, 320), and the "General" frame
// ends at 22 + 292 = 314, just above it.
constexpr int kWidth = 250;
constexpr int kHeight = 349;

} // namespace

frmFileExplorerProps::frmFileExplorerProps(Parts parts)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("File Explorer Properties"));
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(9));
    // Kept set while the controls are built, so no signal raised while building reaches the
    // settings or the save.
    m_loading = true;
    buildControls();
    m_loading = false;
    m_frame = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    m_frame->uRaiseEventForClose(true);
    m_frame->uStayOnTop(true);
    // The title bar's close request is passed on as this dialog's unloadRequest, the same signal
    // "OK" sends.
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &frmFileExplorerProps::unloadRequest);
}

void frmFileExplorerProps::buildControls()
{
    auto* frame = new QGroupBox(QStringLiteral("General"), this);
    // The frame ends above the OK button, and every control lies whole inside it.
    frame->setGeometry(6, 22, 238, 292);
    auto* typesLabel = new QLabel(QStringLiteral("File types:"), frame);
    typesLabel->setGeometry(10, 18, 120, 16);
    m_types = new QListWidget(frame);
    m_types->setGeometry(10, 34, 218, 140);
    connect(m_types, &QListWidget::itemChanged, this,
            &frmFileExplorerProps::lstFileTypes_ItemCheck);

    // The index i given to chkValue_Click follows this order, which pLoadValues and chkValue_Click
    // both rely on; the boxes stand at y = 178, 198 and 218.
    const char* captions[] = {"Show File Age", "Sort by Date", "Use below File types"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[i]), frame);
        box->setGeometry(10, 178 + 20 * i, 210, 18);
        connect(box, &QCheckBox::toggled, this,
                [this, i](bool checked) { chkValue_Click(i, checked); });
        m_checks[std::size_t(i)] = box;
    }
    // The text box is connected to nothing, and pLoadValues leaves it as it is.
    m_text = new QLineEdit(QStringLiteral("Not Set"), frame);
    m_text->setFont(pointFont("Arial Narrow", 9));
    m_text->setGeometry(30, 240, 198, 20);

    auto* sizeLabel = new QLabel(QStringLiteral("Font size:"), frame);
    sizeLabel->setGeometry(10, 266, 70, 18);
    m_fontSizes = new QComboBox(frame);
    m_fontSizes->setGeometry(84, 264, 60, 22);
    // Activated, not index-changed: the filling's own choice is no change of the user's.
    connect(m_fontSizes, &QComboBox::activated, this, &frmFileExplorerProps::cboValue_Click);

    m_ok = new ctlButtonGroup(m_parts.art, false, this);
    // One 60-wide button at (182, 320); its click unloads the dialog exactly as the close button
    // does.
    BtnGrpProps block = singleButtonProps(QStringLiteral("OK"), 60, kWidth - 68, kHeight - 29);
    m_ok->pSetBtnGrpProps(block);
    connect(m_ok, &ctlButtonGroup::BtnClick, this, &frmFileExplorerProps::unloadRequest);
}

void frmFileExplorerProps::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    // With no owner the dialog keeps its position. It is filled only after it is shown.
    if (OwnerForm)
        moveToolDialog(*this, *OwnerForm, PosX, PosY, AlignToRight);
    show();
    raise();
    pLoadValues();
}

void frmFileExplorerProps::pUpdateAndShow(int Left, int Top)
{
    pLoadValues();
    moveOnScreen(*this, QPoint(Left, Top));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
}

void frmFileExplorerProps::pLoadValues()
{
    // Nothing the filling writes counts as a change: the handlers wait for the flag, and the
    // signals are held as well, so the type list is never saved half-checked.
    m_loading = true;
    const QSignalBlocker quietTypes(m_types);
    const QSignalBlocker quietSizes(m_fontSizes);
    const FileExplorerSettings& settings = m_parts.settings;

    // The list holds 7 to 14, eight entries. A Fontsize outside that range is not found (-1), so
    // the first entry, 7, is shown, while the setting itself stays unchanged until the user picks
    // a size.
    m_fontSizes->clear();
    for (int size = kFontsizeMin; size <= kFontsizeMax; ++size)
        m_fontSizes->addItem(QString::number(size));
    const int chosen = m_fontSizes->findText(QString::number(settings.Fontsize));
    m_fontSizes->setCurrentIndex(std::max(0, chosen));

    // The type rows are rebuilt from kExplorerFileTypes, all unchecked, and then checked from the
    // stored type list.
    m_types->clear();
    for (const ExplorerFileType& type : kExplorerFileTypes) {
        auto* item = new QListWidgetItem(QString::fromLatin1(type.caption), m_types);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    pChecksFromTypeList(settings.FileTypeList);

    // Same order as m_checks. The third box shows UseExtensions, although a click on it stores
    // nothing.
    const bool values[] = {settings.ShowFileAge, settings.SortByDate, settings.UseExtensions};
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        int value = 0;
        pBoolToCheckValue(values[i], value);
        // Each box is held for its own setChecked, on top of the m_loading flag.
        const QSignalBlocker quiet(m_checks[i]);
        m_checks[i]->setChecked(value == 1);
    }
    m_loading = false;
}

void frmFileExplorerProps::pChecksFromTypeList(const QString& TypeList)
{
    // One check is asked for each row, and row i takes the i-th entry.
    const std::vector<bool> checks = ::pChecksFromTypeList(TypeList, m_types->count());
    for (int i = 0; i < m_types->count(); ++i)
        m_types->item(i)->setCheckState(checks[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

void frmFileExplorerProps::lstFileTypes_ItemCheck(QListWidgetItem*)
{
    if (m_loading)
        return;
    // The whole list is rebuilt from every row, not only the changed item, so the item passed in
    // is not needed.
    std::vector<bool> checks;
    for (int i = 0; i < m_types->count(); ++i)
        checks.push_back(m_types->item(i)->checkState() == Qt::Checked);
    m_parts.settings.FileTypeList = pTypeListFromChecks(checks);
    pApply();
}

void frmFileExplorerProps::cboValue_Click(int index)
{
    // A negative index means no entry, and it is ignored.
    if (m_loading || index < 0)
        return;
    // Every entry is a number from the filling, so toInt gives 7 to 14.
    m_parts.settings.Fontsize = m_fontSizes->itemText(index).toInt();
    pApply();
}

void frmFileExplorerProps::chkValue_Click(int index, bool checked)
{
    if (m_loading)
        return;
    if (index == 0)
        m_parts.settings.ShowFileAge = checked;
    else if (index == 1)
        m_parts.settings.SortByDate = checked;
    // "Use below File types" stores nothing; it still lists again and saves.
    pApply();
}

void frmFileExplorerProps::pApply()
{
    // With no update callback the change is still saved.
    if (m_parts.propsUpdate)
        m_parts.propsUpdate();
    // Each single change saves the explorer's section at once, since no other step in this dialog
    // saves.
    m_parts.saver.pIniFile_SaveSections(isecFILE_EXPLORER);
}
