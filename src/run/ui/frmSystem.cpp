// The system lists window: its title bar with the pause box, the list text and its timer.
#include "run/ui/frmSystem.h"

#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/ScreenPlacement.h"
#include "platform/Color.h"
#include "platform/QtColor.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr Color kPauseBack(0xD37E29); // the title bar's blue
constexpr Color kListText(0x000080);  // dark red
constexpr Color kListBack(0xE7E7E7);  // light grey

// Only the Base and Text roles of the list's palette change.
void setListColors(QWidget* list)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, toQColor(kListBack));
    palette.setColor(QPalette::Text, toQColor(kListText));
    list->setPalette(palette);
}

} // namespace

frmSystem::frmSystem(modSysEnumProcesses& processes, modSysEnumWindows& windows,
                     const art::ArtRegistry& art, const Clock& clock, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_core(processes, windows)
{
    setWindowTitle(QStringLiteral("System"));
    // Closing deletes the window, so a later show needs a new frmSystem.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);

    m_list = new QPlainTextEdit(this);
    m_list->setGeometry(5, 22, 660, 640);
    m_list->setReadOnly(true);
    // Lines do not wrap and both scroll bars always show, so long rows scroll sideways and the
    // text area keeps a fixed width.
    m_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont listFont(QStringLiteral("Consolas"));
    listFont.setPointSizeF(9);
    // If Consolas is missing, the hint lets Qt fall back to another fixed-width font, so the
    // columns still line up.
    listFont.setStyleHint(QFont::Monospace);
    m_list->setFont(listFont);
    setListColors(m_list);

    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    m_frame->uShowHelp(false);

    // The box sits in the title bar, as the bar's child: the bar stands above every other
    // control of the window and would hide it.
    m_pause = new QCheckBox(QStringLiteral("Pause"), m_frame);
    m_pause->setGeometry(234, 3, 58, 17);
    QFont pauseFont(QStringLiteral("Arial Narrow"));
    pauseFont.setPointSizeF(9.75);
    m_pause->setFont(pauseFont);
    const QColor back = toQColor(kPauseBack);
    // QColor::name() gives the colour as #rrggbb for the style sheet.
    m_pause->setStyleSheet(QStringLiteral("QCheckBox { color: white; background: %1; }")
                               .arg(back.name()));
    connect(m_pause, &QCheckBox::toggled, this, &frmSystem::chkPause_Click);

    m_tmrAutoUpdate.setInterval(kUpdateIntervalMs);
    connect(&m_tmrAutoUpdate, &QTimer::timeout, this, &frmSystem::tmrAutoUpdate_Timer);
    // The timer starts here, so ticks run from construction on, before pShow is ever called.
    m_tmrAutoUpdate.start();
}

void frmSystem::pShow(QWidget* OwnerForm, bool Processes)
{
    m_core.pShow(Processes);
    // Passing windowFlags() keeps the Tool and frameless flags, which setParent would otherwise
    // reset.
    if (OwnerForm && parentWidget() != OwnerForm)
        setParent(OwnerForm, windowFlags());
    setWindowTitle(m_core.caption());
    m_frame->uCaption(m_core.caption());
    m_frame->pRefresh();
    // The window is centred only on its first show; later calls leave it where the user moved it.
    // For example, with an available area of 0,0,1920,1040 the centre is 959,519, and the window's
    // 668×666 rect has its centre at 333,332, so the offset passed is 626,187.
    if (!m_shown) {
        const QScreen* screen = OwnerForm ? OwnerForm->screen() : QGuiApplication::primaryScreen();
        if (screen)
            moveOnScreen(*this, screen->availableGeometry().center() - rect().center());
        m_shown = true;
    }
    show();
    raise();
}

void frmSystem::chkPause_Click(bool checked)
{
    m_core.chkPause_Click(checked);
}

void frmSystem::tmrAutoUpdate_Timer()
{
    // When the core reports no new text, the list is left as it is.
    if (!m_core.tmrAutoUpdate_Timer())
        return;
    QScrollBar* down = m_list->verticalScrollBar();
    QScrollBar* across = m_list->horizontalScrollBar();
    // setPlainText resets both scroll bars, so their positions are read first and put back after
    // the new text.
    const int downAt = down->value();
    const int acrossAt = across->value();
    QString text = m_core.listText();
    // Each CRLF pair becomes a single newline, so every line break is one character in the plain
    // text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_list->setPlainText(text);
    down->setValue(downAt);
    across->setValue(acrossAt);
}
