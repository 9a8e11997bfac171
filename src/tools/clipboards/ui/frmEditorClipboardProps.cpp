// The clipboard properties dialog.
#include "tools/clipboards/ui/frmEditorClipboardProps.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "controls/ui/PointFont.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "tools/ToolWindowColors.h"
#include "tools/clipboards/LocalClipboards.h"
#include "tools/ui/ToolWindowLook.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// These bounds give the font size list eight items, "7" to "14".
constexpr int kFontSizeMin = 7;
constexpr int kFontSizeMax = 14;

// Each list is 21 pixels high in Arial 8.25.
QComboBox* listIn(QWidget* frame, int x, int y, int width)
{
    auto* list = new QComboBox(frame);
    list->setFont(arialFont(8.25));
    list->setGeometry(x, y, width, 21);
    return list;
}

} // namespace

frmEditorClipboardProps::frmEditorClipboardProps(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Clipboard Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(250, 333);
    setFont(arialFont(9));
    // While m_loading is set, the handlers write nothing into the settings.
    m_loading = true;

    auto* general = new QGroupBox(QStringLiteral("General"), this);
    general->setGeometry(6, 22, 239, 44);
    auto* size = new QLabel(QStringLiteral("Font size:"), general);
    size->setGeometry(8, 17, 56, 18);
    cboValue[0] = listIn(general, 64, 14, 78);
    // activated fires only on the student's picks, not on setCurrentIndex, so loading the lists
    // writes nothing.
    connect(cboValue[0], &QComboBox::activated, this, [this] { cboValue_Click(0); });

    const int frameTops[] = {72, 148, 224};
    const QFont narrow = pointFont("Arial Narrow", 9.75);
    for (int n = 1; n <= 3; ++n) {
        auto* frame = new QGroupBox(QStringLiteral("Clipboard %1").arg(n), this);
        // The first frame sits one pixel further left and is one pixel taller than the others.
        frame->setGeometry(n == 1 ? 5 : 6, frameTops[n - 1], 239, n == 1 ? 72 : 71);
        // Each frame has its own exclusive group, so the two options of one clipboard exclude each
        // other only.
        auto* options = new QButtonGroup(frame);
        const char* captions[] = {"Copy appends text", "Copy replaces text"};
        for (int option = 0; option < 2; ++option) {
            auto* button = new QRadioButton(QString::fromLatin1(captions[option]), frame);
            button->setFont(narrow);
            button->setGeometry(option == 0 ? 5 : 125, option == 0 ? 22 : 23, 112, 18);
            options->addButton(button);
            // clicked is not emitted by setChecked, so pLoadValues does not trigger this.
            connect(button, &QRadioButton::clicked, this,
                    [this, n, option] { optCopy_Click(n, option); });
            // Option 0 appends and option 1 replaces; optCopy_Click relies on this order.
            optCopy[std::size_t(n - 1)][std::size_t(option)] = button;
        }
        auto* colour = new QLabel(QStringLiteral("Font color:"), frame);
        colour->setGeometry(3, 45, 62, 18);
        // cboValue[0] is the font size list, and cboValue[1..3] are the colour lists of clipboards
        // 1 to 3.
        cboValue[std::size_t(n)] = listIn(frame, 67, 42, 100);
        connect(cboValue[std::size_t(n)], &QComboBox::activated, this,
                [this, n] { cboValue_Click(n); });
    }

    ctlButtonGroup1 = new ctlButtonGroup(m_parts.art, false, this);
    BtnGrpProps block = singleButtonProps(QStringLiteral("OK"), 60, 181, 303);
    ctlButtonGroup1->pSetBtnGrpProps(block);
    // OK only closes, because each pick is applied and saved at once.
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, &QWidget::close);

    ctlFormSmallStyle1 = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    ctlFormSmallStyle1->Client(this);
    ctlFormSmallStyle1->uStayOnTop(true);
    ctlFormSmallStyle1->uCaption(windowTitle());
    m_loading = false;
}

void frmEditorClipboardProps::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight,
                                    bool)
{
    show();
    placeBesideOwner(this, OwnerForm, PosX, PosY, AlignToRight);
    raise();
    // The lists are refilled from the current settings each time the dialog is shown.
    pLoadValues();
}

// A value outside a list leaves the list without that choice; the setting itself changes only
// when the student picks an item.
void frmEditorClipboardProps::pLoadValues()
{
    m_loading = true;
    ClipboardsSettings& s = m_parts.settings.Clipboards;
    cboValue[0]->clear();
    for (int size = kFontSizeMin; size <= kFontSizeMax; ++size)
        cboValue[0]->addItem(QString::number(size));
    const int sizeIndex = s.Fontsize - kFontSizeMin;
    cboValue[0]->setCurrentIndex(sizeIndex >= 0 && sizeIndex < cboValue[0]->count() ? sizeIndex
                                                                                   : 0);
    for (int n = 1; n <= 3; ++n) {
        const bool appends = s.*appendField(n - 1);
        optCopy[std::size_t(n - 1)][0]->setChecked(appends);
        optCopy[std::size_t(n - 1)][1]->setChecked(!appends);
        QComboBox* list = cboValue[std::size_t(n)];
        list->clear();
        for (int option = 0; option < kToolColorMax; ++option) {
            Color unused;
            // Only the option's caption is used; the colour it returns is dropped.
            list->addItem(toolColorOption(option, unused));
        }
        const int option = s.*colorOptionField(n - 1);
        // Index -1 leaves the list with no selection.
        list->setCurrentIndex(option >= 0 && option < kToolColorMax ? option : -1);
    }
    m_loading = false;
}

void frmEditorClipboardProps::cboValue_Click(int Index)
{
    if (m_loading)
        return;
    ClipboardsSettings& s = m_parts.settings.Clipboards;
    const int chosen = cboValue[std::size_t(Index)]->currentIndex();
    // With no selection the settings are left untouched.
    if (chosen < 0)
        return;
    // The size is read from the item's text: index 3 is "10".
    if (Index == 0)
        s.Fontsize = cboValue[0]->currentText().toInt();
    else
        s.*colorOptionField(Index - 1) = chosen;
    pApply();
}

void frmEditorClipboardProps::optCopy_Click(int clipboard, int Index)
{
    if (m_loading)
        return;
    // Option 0 ("Copy appends text") sets Append to true.
    m_parts.settings.Clipboards.*appendField(clipboard - 1) = Index == 0;
    pApply();
}

void frmEditorClipboardProps::pApply()
{
    // propsUpdate runs first, when it is set, and then the CLIPBOARDS section is written to the
    // ini file.
    if (m_parts.propsUpdate)
        m_parts.propsUpdate();
    m_parts.saver.pIniFile_SaveSections(isecCLIPBOARDS);
}
