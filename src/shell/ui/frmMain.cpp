// The launcher: title, tiled background, labels and the button row.
#include "shell/ui/frmMain.h"

#include "controls/ButtonGroupModel.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyleLoader.h"
#include "platform/Color.h"
#include "platform/Rounding.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/modIniFileQV.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kTileWidth = 134;
constexpr int kTileHeight = 113;

// The background tile, drawn here: a dark board with a faint circuit of traces and pads.
QPixmap launcherTile()
{
    QPixmap tile(kTileWidth, kTileHeight);
    tile.fill(QColor(24, 36, 44));
    QPainter painter(&tile);
    painter.setPen(QPen(QColor(36, 70, 78), 2));
    painter.drawLine(0, 30, 60, 30);
    painter.drawLine(60, 30, 80, 50);
    painter.drawLine(80, 50, kTileWidth, 50);
    painter.drawLine(30, 80, 100, 80);
    painter.drawLine(100, 80, 100, kTileHeight);
    painter.setBrush(QColor(48, 92, 100));
    painter.drawEllipse(QPoint(30, 80), 4, 4);
    painter.drawEllipse(QPoint(60, 30), 3, 3);
    return tile;
}

} // namespace

int launcherTileCount(int extent, int tile)
{
    return int(roundHalfEven(double(extent) / tile)) + 1;
}

frmMain::frmMain(ShellContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_context(context)
{
    // The launcher draws its own title strip; the desktop's task bar shows the caption.
    setWindowTitle("Quorvane");
    buildTitleStrip();
    setFixedSize(560, 357);
    addLabel("Quorvane", 20, 40, 28);
    addLabel("Project", 20, 90, 14);
    addLabel("Hardware", 20, 120, 14);
    addLabel("View:", 20, 300, 12);
    buildButtonRow();

    // The apply step tells the main window the run mode. The main window is created here,
    // hidden, right after the settings start-up, rather than by the apply step's first call:
    // its own load runs the settings start-up again, which must not create a second window.
    IniApplyHooks hooks;
    hooks.pUpdateMode = [this](BoardMode mode) {
        if (m_main)
            m_main->pUpdateMode(int(mode));
        // A settings file read again (AutoReload) may leave CircuitPython mode too.
        m_context.run.pUpdateMode(int(mode));
    };
    m_context.settings.setApplyHooks(std::move(hooks));
    m_context.settings.AppStartup();
    mainWindow();
}

void frmMain::buildTitleStrip()
{
    ctlFormStyleLoader1 = new ctlFormStyleLoader(this, m_context.chrome.art());
    ctlFormStyleLoader1->uClient(this);
    ctlFormStyleLoader1->uCaption("Quorvane");
    ctlFormStyleLoader1->uFormDrag(true);
    ctlFormStyleLoader1->uMenuButton(false);
    ctlFormStyleLoader1->uHelpButton(true);
    ctlFormStyleLoader1->uMinimizeButton(true);
    // Its help button and a right click on it do nothing.
    connect(ctlFormStyleLoader1, &ctlFormStyleLoader::CloseRequest, this, &QWidget::close);
}

void frmMain::buildButtonRow()
{
    ctlButtonGroup1 = new ctlButtonGroup(m_context.chrome.art(), m_context.chrome.largeText(),
                                         this);
    BtnGrpProps props;
    props.Count = 4;
    const QString captions[] = {"Diagnostics", "TCP Log", "Setup", "Help"};
    const int widths[] = {86, 64, 55, 46};
    for (int i = 0; i < 4; ++i) {
        props.Caption[size_t(i)] = captions[i];
        props.BtnWidth[size_t(i)] = widths[i];
        props.BtnGap[size_t(i)] = i < 3 ? 2 : 0;
    }
    props.Color = int(Color::fromRgb(160, 160, 160).value());
    props.Style = 1;
    props.PosX = 70;
    props.PosY = 298;
    ctlButtonGroup1->pSetBtnGrpProps(props);
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, &frmMain::ctlButtonGroup1_BtnClick);
}

frmMain::~frmMain()
{
    m_context.settings.setApplyHooks({});
}

void frmMain::addLabel(const QString& text, int x, int y, int pixelSize)
{
    auto* label = new QLabel(text, this);
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: rgb(220, 230, 235);");
    label->move(x, y);
}

frmWireDiagram* frmMain::mainWindow()
{
    if (!m_main) {
        m_main = new frmWireDiagram(this, m_context);
        // Queued: the main window's own unload, asked for by the same answer, goes first.
        connect(m_main, &frmWireDiagram::programEndAccepted, this, &frmMain::endProgram,
                Qt::QueuedConnection);
    }
    return m_main;
}

void frmMain::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    if (ButtonIdx != 0)
        return;
    frmWireDiagram* main = mainWindow();
    main->show();
    main->raise();
    main->activateWindow();
}

void frmMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap tile = launcherTile();
    const int rows = launcherTileCount(height(), kTileHeight);
    const int columns = launcherTileCount(width(), kTileWidth);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.drawPixmap(kTileWidth * c, kTileHeight * r, tile);
}

bool frmMain::hasUnsavedDocuments() const
{
    return !m_endAccepted && m_main && m_context.documents.pEditor_GetModifiedDocCnt() > 0;
}

bool frmMain::askBeforeEnding()
{
    return hasUnsavedDocuments() && m_main->askBeforeProgramEnds();
}

void frmMain::endProgram()
{
    m_endAccepted = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Unsaved documents are asked about first, as the main window's own close does: "Don't
    // close" keeps the launcher, the main window and every document, and "Close anyway" closes
    // the launcher again. Then the main window unloads with its close sequence, and the program
    // ends with the last window.
    if (askBeforeEnding()) {
        event->ignore();
        return;
    }
    if (m_main)
        m_main->unload();
    event->accept();
}
