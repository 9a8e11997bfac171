// The Editor Diagnostics window over EditorDiagLog.
#include "shell/diagnostics/ui/frmEditorDiag.h"

#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "controls/ui/ScreenPlacement.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace {
constexpr int kWidth = 673;
constexpr int kHeight = 476;
// The two check-state values passed to pSetCheckState.
constexpr int kUnchecked = 2, kChecked = 3;
} // namespace

// Builds the dump-kind list, the Clear, Pause and Log buttons and a read-only, unwrapped text box
// in a resizable frame. Closing goes through unload, which resets the window's state.
frmEditorDiag::frmEditorDiag(const art::ArtRegistry& art, std::function<void(int)> setDiagMode,
                             std::function<void(QWidget*)> showHelp)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_setDiagMode(std::move(setDiagMode))
{
    setWindowTitle(QStringLiteral("Editor Diagnostics"));
    resize(kWidth, kHeight);
    m_options = new QComboBox(this);
    QFont small = m_options->font();
    small.setPointSize(7);
    m_options->setFont(small);
    m_options->addItems({QStringLiteral("TextBfr only"), QStringLiteral("ColorBfr only"),
                         QStringLiteral("TextBfr & ColorBfr")});
    m_options->resize(200, 19);
    // Activated, not index-changed: the initial selection is no choice of the user's.
    connect(m_options, &QComboBox::activated, this, [this](int index) {
        if (m_setDiagMode)
            m_setDiagMode(index);
    });
    m_buttons = new ctlButtonGroup(art, false, this);
    BtnGrpProps block;
    // BtnClick gives 0, 1 and 2 for these three buttons, while pSetCheckState is given 2 for Pause
    // and 3 for Log.
    block.Count = 3;
    block.Caption = {QStringLiteral("Clear"), QStringLiteral("Pause"), QStringLiteral("Log")};
    block.BtnWidth = {44, 70, 50};
    block.PosX = 4;
    block.PosY = 22;
    block.Style = 1;
    m_buttons->pSetBtnGrpProps(block);
    // Both toggles start unchecked, matching a fresh EditorDiagLog.
    m_buttons->pSetCheckState(2, kUnchecked, true);
    m_buttons->pSetCheckState(3, kUnchecked, true);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmEditorDiag::ctlButtonGroup1_BtnClick);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(QStringLiteral("Courier New"), 9));

    m_frame = new ctlFormStyle(this, art);
    m_frame->Client(this);
    m_frame->uCaption(QStringLiteral("Editor Diagnostics"));
    m_frame->uDocking(false);
    m_frame->uFormDrag(false);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uHelpButton(true);
    m_frame->uBorderPctBoxs(false);
    m_frame->uHideWhenClosed(true);
    m_frame->uResizable(true);
    m_frame->uClientCls(true);
    m_frame->pRefresh();
    m_frame->pUpdateSizeLimits(550, 800, 300, 1000);
    connect(m_frame, &ctlFormStyle::CloseRequest, this, &frmEditorDiag::unload);
    connect(m_frame, &ctlFormStyle::HelpShow, this, [this, showHelp] {
        if (showHelp)
            showHelp(this);
    });
}

void frmEditorDiag::pShow(QWidget* OwnerForm)
{
    if (!isVisible() && OwnerForm)
        moveBesideOwner(*this, *OwnerForm, QPoint(100, 40));
    show();
    raise();
}

// Resets the log, the box and both toggles, and puts the list back to its first item.
// setCurrentIndex does not emit activated, so the editor's dump kind is left as it was.
void frmEditorDiag::unload()
{
    hide();
    m_log = EditorDiagLog();
    m_text->clear();
    m_buttons->pSetCheckState(2, kUnchecked, true);
    m_buttons->pSetCheckState(3, kUnchecked, true);
    m_options->setCurrentIndex(0);
}

// Out-of-range modes are ignored. Setting the index emits no activated, so this never calls back
// into setDiagMode.
void frmEditorDiag::showMode(int mode)
{
    if (mode >= 0 && mode < m_options->count())
        m_options->setCurrentIndex(mode);
}

// Each byte of the dump becomes one character, read as Latin-1. The box is redrawn only when the
// log reports a change.
void frmEditorDiag::pUpdate(const std::string& text)
{
    if (m_log.pUpdate(QString::fromLatin1(text.data(), qsizetype(text.size()))))
        showLog();
}

// Always redraws, whatever the log did with the text.
void frmEditorDiag::pShowOutput(const QString& Text)
{
    m_log.pShowOutput(Text);
    showLog();
}

// The whole box is replaced on each update. While logging, the cursor moves to the end so the
// newest dump is in view.
void frmEditorDiag::showLog()
{
    QString shown = m_log.text();
    m_text->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (m_log.logging())
        m_text->moveCursor(QTextCursor::End);
}

void frmEditorDiag::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    switch (ButtonIdx) {
    // Clear empties both the kept log and the box.
    case 0:
        m_log.clear();
        m_text->clear();
        break;
    case 1:
        // The checked look of each button follows the log's state after the toggle, not the click
        // itself.
        m_log.togglePause();
        m_buttons->pSetCheckState(2, m_log.paused() ? kChecked : kUnchecked, true);
        break;
    case 2:
        m_log.toggleLogging();
        m_buttons->pSetCheckState(3, m_log.logging() ? kChecked : kUnchecked, true);
        break;
    default: break;
    }
}

// The text box fills everything below the button row, and the list stays 207 px from the right
// edge.
void frmEditorDiag::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_text->setGeometry(4, 44, width() - 7, height() - 47);
    m_options->move(width() - 207, 22);
}
