// The interpreter search window: its controls, the method list, the listed lines and the buttons.
#include "run/ui/frmCompilerSearch.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "platform/QtColor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Makes one row holding a button per caption. Every button gets the same width and a 2-pixel gap,
// and the row sits at (x, y) in style 1. Buttons are numbered in caption order, so the first
// caption is index 0 in BtnClick.
ctlButtonGroup* buttonRow(const art::ArtRegistry& art, QWidget* parent,
                          const QStringList& captions, int width, int x, int y)
{
    auto* row = new ctlButtonGroup(art, false, parent);
    BtnGrpProps block;
    block.Count = int(captions.size());
    for (int i = 0; i < block.Count; ++i) {
        block.Caption[std::size_t(i)] = captions.at(i);
        block.BtnWidth[std::size_t(i)] = width;
        block.BtnGap[std::size_t(i)] = 2;
    }
    block.PosX = x;
    block.PosY = y;
    block.Style = 1;
    row->pSetBtnGrpProps(block);
    return row;
}

} // namespace

frmCompilerSearch::frmCompilerSearch(CompilerSearchCore::Parts parts,
                                     const art::ArtRegistry& art, const Clock& clock,
                                     QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_core(std::move(parts))
{
    setWindowTitle(QStringLiteral("Compiler / Interpreter Search"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFont(arialFont(9));

    addLabel(QStringLiteral("Compiler / Interpreter Path:"), 7, 27);
    m_path = new QLineEdit(m_core.pathText(), this);
    m_path->setGeometry(6, 45, 737, 22);
    // The path comes from a clicked line; typed text would be handed over by nothing.
    m_path->setReadOnly(true);

    addLabel(QStringLiteral("Search method:"), 335, 85);
    m_methods = new QComboBox(this);
    m_methods->setGeometry(431, 82, 170, 22);
    // Clearing and refilling the list in pFillSearchMethods emits this signal, first with -1 and
    // then with 0. m_filling keeps those changes from reaching the core, so only a change the
    // student makes counts as a method click.
    connect(m_methods, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_filling)
            m_core.cboSearchMethod_Click(index);
    });
    m_findRow = buttonRow(art, this, {QStringLiteral("Find Paths")}, 100, 636, 82);
    // Find Paths always searches with the method the core holds now, not with the combo's own
    // index.
    connect(m_findRow, &ctlButtonGroup::BtnClick, this,
            [this] { pRunSearch(CompilerSearchCore::Method(m_core.searchMethodIndex())); });

    m_list = new QListWidget(this);
    m_list->setGeometry(6, 108, 738, 154);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    m_list->setPalette(palette);
    // A click on the line already selected chooses it too (the first line is selected by the
    // fill); the keys choose through the row change.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmCompilerSearch::lstCompilers_Click);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstCompilers_Click(m_list->row(item)); });

    addLabel(QStringLiteral("Status:"), 13, 272);
    m_status = new QLineEdit(this);
    m_status->setGeometry(58, 271, 685, 22);
    m_status->setReadOnly(true);

    m_okRow = buttonRow(art, this, {QStringLiteral("OK"), QStringLiteral("Cancel")}, 70, 598, 311);
    connect(m_okRow, &ctlButtonGroup::BtnClick, this, &frmCompilerSearch::ctlButtonGroup1_BtnClick);

    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    m_frame->uShowHelp(false);

    // The timer runs the core's task once, 500 ms after loading, and tmrTask_Timer then stops it.
    m_tmrTask.setInterval(kTaskIntervalMs);
    connect(&m_tmrTask, &QTimer::timeout, this, &frmCompilerSearch::tmrTask_Timer);
    m_tmrTask.start();
}

QLabel* frmCompilerSearch::addLabel(const QString& text, int x, int y)
{
    auto* label = new QLabel(text, this);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void frmCompilerSearch::pShow(QWidget* OwnerForm, int Left, int Top)
{
    // The owner is changed only when it differs. windowFlags() is passed along so the window stays
    // a frameless tool window under its new owner.
    if (OwnerForm && parentWidget() != OwnerForm)
        setParent(OwnerForm, windowFlags());
    // With both offsets below 1, or no owner, the window keeps its position.
    if (OwnerForm && (Left >= 1 || Top >= 1))
        moveBesideOwner(*this, *OwnerForm, QPoint(Left, Top));
    show();
    raise();
    activateWindow();
    // Each showing resets the method list to index 0 without telling the core.
    pFillSearchMethods();
}

void frmCompilerSearch::pFillSearchMethods()
{
    m_filling = true;
    m_methods->clear();
    m_methods->addItems(CompilerSearchCore::searchMethods());
    m_methods->setCurrentIndex(0);
    m_filling = false;
}

void frmCompilerSearch::pRunSearch(CompilerSearchCore::Method method)
{
    m_core.pRunSearch(method);
    pShowLines();
}

void frmCompilerSearch::pShowLines()
{
    // m_filling hides the row changes caused by clear() and by selecting row 0. Filling therefore
    // chooses no interpreter; a later click on that first line comes through itemClicked.
    m_filling = true;
    m_list->clear();
    m_list->addItems(m_core.lines());
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_filling = false;
}

void frmCompilerSearch::lstCompilers_Click(int row)
{
    // A row of -1 comes from a list that is emptied or has nothing selected.
    if (m_filling || row < 0)
        return;
    m_core.lstCompilers_Click(row);
    m_path->setText(m_core.pathText());
    m_status->setText(m_core.statusText());
    // The status text is drawn in the colour the core gives for the checked line.
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::Text, toQColor(m_core.statusColor()));
    m_status->setPalette(palette);
}

void frmCompilerSearch::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    // Only OK (index 0) hands the choice over. OK and Cancel both close, and WA_DeleteOnClose then
    // deletes the window. Any other index does nothing.
    if (ButtonIdx == 0)
        m_core.okClick();
    if (ButtonIdx == 0 || ButtonIdx == 1)
        close();
}

void frmCompilerSearch::tmrTask_Timer()
{
    // The list is refilled only when this tick runs the start-up search, which the core had not
    // marked done before the call.
    const bool first = !m_core.startupSearchDone();
    m_core.tmrTask_Timer();
    if (first)
        pShowLines();
    m_tmrTask.stop();
}
