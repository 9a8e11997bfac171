// The launcher: title, tiled background, labels and the button row.
#include "shell/ui/frmMain.h"

#include "platform/Rounding.h"
#include "shell/modIniFileQV.h"
#include "shell/ui/ShellButtonRow.h"
#include "shell/ui/frmWireDiagram.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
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
    : QWidget(nullptr, Qt::FramelessWindowHint), m_context(context)
{
    setWindowTitle("Quorvane");
    setFixedSize(560, 357);
    // The launcher draws its own title strip: help (which does nothing), minimize and close.
    m_titleButtons = new ShellButtonRow(this);
    m_titleButtons->setButtons({"?", "_", "x"}, {20, 20, 20}, {2, 2}, 18);
    m_titleButtons->move(width() - m_titleButtons->width() - 4, 2);
    connect(m_titleButtons, &ShellButtonRow::BtnClick, this, [this](int index) {
        if (index == 1)
            showMinimized();
        else if (index == 2)
            close();
    });
    addLabel("Quorvane", 20, 30, 28);
    addLabel("Project", 20, 90, 14);
    addLabel("Hardware", 20, 120, 14);
    addLabel("View:", 20, 300, 12);
    m_buttons = new ShellButtonRow(this);
    m_buttons->setButtons({"Diagnostics", "TCP Log", "Setup", "Help"}, {86, 64, 55, 46},
                          {2, 2, 2});
    m_buttons->move(70, 298);
    connect(m_buttons, &ShellButtonRow::BtnClick, this, &frmMain::ctlButtonGroup1_BtnClick);

    // The apply step tells the main window the run mode. The main window is created here,
    // hidden, right after the settings start-up, rather than by the apply step's first call:
    // its own load runs the settings start-up again, which must not create a second window.
    IniApplyHooks hooks;
    hooks.pUpdateMode = [this](BoardMode mode) {
        if (m_main)
            m_main->pUpdateMode(int(mode));
    };
    m_context.settings.setApplyHooks(std::move(hooks));
    m_context.settings.AppStartup();
    mainWindow();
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
    if (!m_main)
        m_main = new frmWireDiagram(this, m_context);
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
    painter.fillRect(QRect(0, 0, width(), 22), QColor(16, 128, 139));
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, width() - 80, 22), Qt::AlignVCenter | Qt::AlignLeft, "Quorvane");
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing the launcher unloads the main window with its close sequence, then ends the
    // program with the last window.
    if (m_main)
        m_main->unload();
    event->accept();
}
