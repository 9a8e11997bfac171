// The outline window: its frame and controls, the refill from the editor and the position
// tracking.
#include "tools/outline/ui/frmEditorOutline.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "editor/modEditor.h"
#include "platform/ByteText.h"
#include "tools/ui/ToolWindowLook.h"

#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace {

constexpr int kSizeMin = 200;

// The entry list. A key that moves the selection (an arrow, Page Up or Down, Home, End) goes to
// the newly selected entry as a click does; a selection the list makes itself, when it takes the
// focus, goes nowhere.
class OutlineList final : public QListWidget {
public:
    OutlineList(QWidget* parent, std::function<void(QListWidgetItem*)> moved)
        : QListWidget(parent), m_moved(std::move(moved))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QListWidgetItem* before = currentItem();
        QListWidget::keyPressEvent(event);
        if (currentItem() != before && currentItem())
            m_moved(currentItem());
    }

private:
    std::function<void(QListWidgetItem*)> m_moved;
};

} // namespace

frmEditorOutline::frmEditorOutline(Parts parts, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Outline"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtHeader = new QLineEdit(this);
    txtHeader->setReadOnly(true);
    darkTextBox(txtHeader, QStringLiteral("Consolas"), 9);
    lstFunctions = new OutlineList(this, [this](QListWidgetItem* item) {
        lstFunctions_Click(item);
    });
    darkTextBox(lstFunctions, QStringLiteral("Consolas"), 9.75);
    connect(lstFunctions, &QListWidget::itemClicked, this, &frmEditorOutline::lstFunctions_Click);

    ctlFormStyle1 = new ctlFormStyle(this, m_parts.art);
    setUpToolFrame(ctlFormStyle1, this, windowTitle(), false, kSizeMin, kSizeMin);
    connect(ctlFormStyle1, &ctlFormStyle::CloseRequest, this, &QWidget::close);

    OutlineSettings& s = m_parts.settings.Outline;
    placeFromSettings(this, s.PosX, s.PosY, s.Width, s.Height);

    // The row stands in the title bar, so it is the bar's child and stays above it.
    ctlButtonGroupTop = new ctlButtonGroup(m_parts.art, false, ctlFormStyle1);
    BtnGrpProps block;
    block.Count = 1;
    block.Caption = {QStringLiteral("Refresh")};
    block.BtnWidth = {70};
    block.Style = 1;
    block.Skin = 1;
    ctlButtonGroupTop->pSetBtnGrpProps(block);
    connect(ctlButtonGroupTop, &ctlButtonGroup::BtnClick, this, [this] { pRefill(); });

    pPropsApply();
    layoutControls();
    pRefill();
    tmrPropsUpdate.setInterval(WindowPositionTracker::kTickMs);
    connect(&tmrPropsUpdate, &QTimer::timeout, this, &frmEditorOutline::tmrPropsUpdate_Timer);
    tmrPropsUpdate.start();
}

void frmEditorOutline::pShow()
{
    show();
    // The entry list takes the keyboard: its arrow keys go from entry to entry.
    takeKeyboard(*this, lstFunctions);
}

void frmEditorOutline::pUpdate(const QString&) { pRefill(); }

void frmEditorOutline::pClear()
{
    txtHeader->clear();
    lstFunctions->clear();
}

void frmEditorOutline::pRefill()
{
    txtHeader->setText(m_parts.editor.pEditor_GetFileName());
    lstFunctions->clear();
    const int count = m_parts.editor.pEditor_GetOutlineItemNum();
    for (int i = 0; i < count; ++i) {
        const std::string item = m_parts.editor.pEditor_GetOutlineItem(i);
        if (!item.empty())
            lstFunctions->addItem(fromSingleBytes(item));
    }
}

// The colour option colours the entries; option 0, the default, keeps them white.
void frmEditorOutline::pPropsApply()
{
    OutlineSettings& s = m_parts.settings.Outline;
    QFont font = lstFunctions->font();
    font.setPointSize(toolFontSize(s.Fontsize));
    lstFunctions->setFont(font);
    setTextColourOption(lstFunctions, s.ColorOpt);
}

void frmEditorOutline::lstFunctions_Click(QListWidgetItem* item)
{
    if (item)
        m_parts.editor.pEditor_OutlineGoToLine(item->text());
}

void frmEditorOutline::tmrPropsUpdate_Timer()
{
    OutlineSettings& s = m_parts.settings.Outline;
    if (m_tracker.track(windowPlace(*this), s.PosX, s.PosY, s.Width, s.Height))
        m_parts.saver.pIniFile_SaveSections(isecOUTLINE);
}

void frmEditorOutline::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmEditorOutline::layoutControls()
{
    const int w = width();
    const int h = height();
    if (ctlButtonGroupTop)
        ctlButtonGroupTop->pSetPos(w - 175, 1);
    txtHeader->setGeometry(3, 21, w - 6, 21);
    lstFunctions->setGeometry(3, 42, w - 6, h - 45);
}
