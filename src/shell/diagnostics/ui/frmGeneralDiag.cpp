// The general diagnostics window over its report and views.
#include "shell/diagnostics/ui/frmGeneralDiag.h"

#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "controls/ui/ScreenPlacement.h"
#include "platform/Clock.h"
#include "shell/diagnostics/GeneralDiagReport.h"
#include "shell/ui/ToolWindowParts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {
constexpr int kWidth = 673;
constexpr int kHeight = 476;
// The text box starts below the button row.
constexpr int kTextTop = 46;

QString forTextBox(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
} // namespace

// The report is built at construction, so the box holds text even before the first pShow.
frmGeneralDiag::frmGeneralDiag(const GeneralDiagSources& sources, const art::ArtRegistry& art,
                               const Clock& clock, std::function<void(QWidget*)> showHelp)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_sources(sources), m_clock(clock)
{
    setWindowTitle(QStringLiteral("General Diagnostics"));
    resize(kWidth, kHeight);
    m_buttons = addButtonRow(this, art, {{QStringLiteral("Refresh"), 60},
                                         {QStringLiteral("Events"), 56}}, 1, 4, 24);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmGeneralDiag::ctlButtonGroup2_BtnClick);
    // The options panel is shown only in the event view.
    m_options = new QWidget(this);
    m_options->setGeometry(130, 22, 300, 22);
    m_filter = new QCheckBox(QStringLiteral("Filter Mouse Moves"), m_options);
    m_filter->setGeometry(0, 2, 140, 18);
    // The checkbox sets the log's filter directly. A new log from unload starts with the filter
    // off, matching the cleared checkbox.
    connect(m_filter, &QCheckBox::toggled, this,
            [this](bool on) { m_events.filterMouseMoves = on; });
    // "Comm Profile" stores nothing; it stands for a profile the event log does not keep.
    auto* profile = new QCheckBox(QStringLiteral("Comm Profile"), m_options);
    profile->setGeometry(150, 2, 120, 18);
    m_options->hide();
    m_text = new QPlainTextEdit(this);
    m_text->setFont(QFont(QStringLiteral("Courier New"), 9));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lets eventFilter see the keys typed into the report, for the access code.
    m_text->installEventFilter(this);

    m_frame = new ctlFormStyle(this, art);
    m_frame->Client(this);
    m_frame->uCaption(QStringLiteral("General Diagnostics"));
    m_frame->uDocking(false);
    m_frame->uFormDrag(false);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uBorderPctBoxs(false);
    m_frame->uHideWhenClosed(true);
    m_frame->uHelpButton(true);
    m_frame->pRefresh();
    connect(m_frame, &ctlFormStyle::CloseRequest, this, &frmGeneralDiag::unload);
    connect(m_frame, &ctlFormStyle::HelpShow, this, [this, showHelp] {
        if (showHelp)
            showHelp(this);
    });
    showReport();
}

// Each showing switches back to a freshly built report, even if the event view was open before.
void frmGeneralDiag::pShow(QWidget* OwnerForm)
{
    if (!isVisible() && OwnerForm)
        moveBesideOwner(*this, *OwnerForm, QPoint(60, 60));
    ctlButtonGroup2_BtnClick(0);
    show();
    raise();
}

// Starts a new event log, with its entries, counter and timing reset, and forgets any typed access
// code.
void frmGeneralDiag::unload()
{
    hide();
    m_events = GeneralDiagEventLog();
    m_accessCode = GeneralDiagAccessCode();
    m_filter->setChecked(false);
}

void frmGeneralDiag::showReport()
{
    m_text->setPlainText(forTextBox(pReportBuild(m_sources)));
}

void frmGeneralDiag::pUpdateTextBox(const QString& DiagText)
{
    m_text->setPlainText(forTextBox(DiagText));
}

// Events are logged even while the report is shown or the window is hidden. The box is redrawn
// only in the event view, and only when the entry was kept.
void frmGeneralDiag::pEventLogAdd(const QString& Text)
{
    if (m_events.pEventLogAdd(Text, m_clock.nowMs()) && m_eventsShown)
        m_text->setPlainText(forTextBox(m_events.text()));
}

// Button 0 rebuilds the report and hides the options. Button 1 shows the event log with its
// options.
void frmGeneralDiag::ctlButtonGroup2_BtnClick(int ButtonIdx)
{
    if (ButtonIdx == 0) {
        m_eventsShown = false;
        showReport();
        m_options->hide();
    } else if (ButtonIdx == 1) {
        m_eventsShown = true;
        m_options->show();
        m_text->setPlainText(forTextBox(m_events.text()));
    }
}

// Only key presses in the text box are examined. Return and Enter become 13, and keys without
// text, such as arrows, pass untouched. Only the first character of a key's text is counted.
bool frmGeneralDiag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter && key->text().isEmpty())
        return false;
    const char16_t typed = enter ? u'\r' : key->text().at(0).unicode();
    switch (m_accessCode.keyPress(typed)) {
    // The key still reaches the box after the report replaces System Info.
    case GeneralDiagAccessCode::Action::ShowReport: showReport(); break;
    case GeneralDiagAccessCode::Action::ShowSystemInfo:
        m_text->setPlainText(forTextBox(pSystemInfoText()));
        return true; // the Enter that opened the view is not typed into it
    case GeneralDiagAccessCode::Action::None: break;
    }
    // Returning false lets the text box still receive the key.
    return false;
}

void frmGeneralDiag::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text box follows the window size below kTextTop.
    m_text->setGeometry(4, kTextTop, width() - 8, height() - kTextTop - 4);
}
