// The file explorer window over FileExplorerModel.
#include "tools/explorer/ui/frmFileExplorer.h"

#include "controls/modTextHandling.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlSplitter.h"
#include "controls/ui/ctlTextBoxReadOnly.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "common/AppSettings.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int kFontsizeMin = 7;
constexpr int kButtonsFromRight = 260;
constexpr int kPropsIcon = 4; // the small icon of the properties button

// White on the explorer's near-black, in the monospaced font.
void darkText(QWidget* widget, int points)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, QColor(32, 32, 32));
    colours.setColor(QPalette::Text, Qt::white);
    widget->setPalette(colours);
    QFont font(QStringLiteral("Consolas"));
    font.setPointSize(points);
    widget->setFont(font);
}

} // namespace

frmFileExplorer::frmFileExplorer(Parts parts)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts)),
      m_model(m_parts.settings, m_parts.clock, m_parts.programFolder)
{
    setWindowTitle(QStringLiteral("File Explorer"));
    resize(kWidth, kHeight);
    buildControls();
    m_frame = new ctlFormStyle(this, m_parts.art);
    m_frame->Client(this);
    m_frame->uSkin(1);
    m_frame->uSkinColor(2);
    m_frame->uCaption(QStringLiteral("File Explorer"));
    m_frame->uDocking(false);
    m_frame->uFormDrag(false);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uHelpButton(true); // shown; its event does nothing
    m_frame->uBorderPctBoxs(true);
    m_frame->uHideWhenClosed(false);
    m_frame->uResizable(true);
    m_frame->uClientCls(false);
    m_frame->pRefresh();
    m_frame->pUpdateSizeLimits(200, 1200, 100, 1000);
    connect(m_frame, &ctlFormStyle::CloseRequest, this, &frmFileExplorer::unloadRequest);
    buildButtons();

    m_preview->pInit(0, QString(), QString());
    pPropsApply();
    layOut();
    m_preview->pRedraw();
    pRefresh();
}

// The row lives on the title bar, which raises itself each time it is drawn for a new size: a
// row beside it on the window would end up under it.
void frmFileExplorer::buildButtons()
{
    m_buttons = new ctlButtonGroup(m_parts.art, false, m_frame);
    BtnGrpProps block;
    block.Count = 3;
    block.Caption = {QStringLiteral("Open File"), QStringLiteral("Refresh"), QString()};
    block.BtnWidth = {80, 70, 24};
    block.BtnGap = {1, 1, 0};
    block.Style = 1;
    block.Skin = 1;
    m_buttons->pSetBtnSmallIcon(3, kPropsIcon, 5, 2, 2);
    m_buttons->pSetBtnGrpProps(block);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this,
            &frmFileExplorer::ctlButtonGroupTop_BtnClick);
}

void frmFileExplorer::buildControls()
{
    m_header = new QLineEdit(this);
    m_header->setReadOnly(true);
    m_header->setFrame(false);
    darkText(m_header, 9);

    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    darkText(m_list, m_parts.settings.Fontsize);
    // A change of the current line, by a click or by the arrow keys.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmFileExplorer::lstFilesLocal_Click);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { lstFilesLocal_DblClick(m_list->row(item)); });

    m_splitter = new ctlSplitter(m_parts.art, m_parts.windows, this);
    connect(m_splitter, &ctlSplitter::Moved, this, &frmFileExplorer::ctlSplitter1_Moved);
    m_preview = new ctlTextBoxReadOnly(m_parts.syntax, m_parts.textSize, this);
}

void frmFileExplorer::pShow(QWidget*)
{
    show();
    raise();
    activateWindow();
}

void frmFileExplorer::pPropsUpdate()
{
    pPropsApply();
    pRefresh();
}

void frmFileExplorer::pUpdate(const QString&) {}

void frmFileExplorer::pClear()
{
    m_header->clear();
}

void frmFileExplorer::pPropsApply()
{
    int& size = m_parts.settings.Fontsize;
    size = std::max(size, kFontsizeMin);
    QFont font = m_list->font();
    font.setPointSize(size);
    m_list->setFont(font);
    m_preview->pSetFontHeight(modTextHandling::pPointsToPixels(size));
}

void frmFileExplorer::pRefresh()
{
    m_model.pRefresh();
    const QSignalBlocker quiet(m_list); // a filled list is no click
    m_list->clear();
    for (const FileExplorerModel::Line& line : m_model.lines())
        m_list->addItem(line.text);
}

void frmFileExplorer::lstFilesLocal_Click(int row)
{
    if (row < 0)
        return;
    m_model.pClassifyLine(row);
    const QString path = m_model.headerText();
    m_header->setText(path);
    // A folder, or anything but a readable file, leaves the preview as it was.
    m_preview->pFileOpen(path);
}

void frmFileExplorer::lstFilesLocal_DblClick(int row)
{
    const auto& lines = m_model.lines();
    if (row < 0 || row >= int(lines.size()))
        return;
    // A double click on a folder line enters it; on a file line it opens that file. The click
    // before it has already classified the line.
    if (lines[std::size_t(row)].kind == FileExplorerModel::LineKind::File)
        pOpenSelected();
    else
        pRefresh();
}

void frmFileExplorer::pOpenSelected()
{
    // The editor tells why a path is not a file it can open; before any file was clicked the
    // path names no file and the editor does nothing.
    if (m_parts.openFile)
        m_parts.openFile(m_model.headerText());
}

void frmFileExplorer::ctlButtonGroupTop_BtnClick(int ButtonIdx)
{
    switch (ButtonIdx) {
    case 0: pOpenSelected(); break;
    case 1: pRefresh(); break;
    case 2:
        if (m_parts.showProps)
            m_parts.showProps(this);
        break;
    default: break;
    }
}

void frmFileExplorer::ctlSplitter1_Moved(int PosX)
{
    m_split = std::max(1, PosX);
    layOut();
    m_preview->pRedraw();
}

void frmFileExplorer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void frmFileExplorer::layOut()
{
    const int w = width(), h = height();
    const int paneHeight = std::max(0, h - 45);
    if (m_buttons)
        m_buttons->pSetPos(w - kButtonsFromRight, 1);
    m_header->setGeometry(3, 21, std::max(0, w - 6), 21);
    m_list->setGeometry(3, 42, m_split, paneHeight);
    m_splitter->setGeometry(m_split + 3, 42, 6, paneHeight);
    // A splitter dragged past the window leaves the preview no width.
    m_preview->setGeometry(m_split + 9, 42, std::max(0, w - 12 - m_split), paneHeight);
    m_splitter->pRefresh();
}
