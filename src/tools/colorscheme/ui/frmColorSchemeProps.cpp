// The custom colour-scheme editor window over ColorSchemeEditor.
#include "tools/colorscheme/ui/frmColorSchemeProps.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "controls/ui/frmColorPicker.h"
#include "platform/QtColor.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QColor kWindowGrey(224, 224, 224);
const QColor kCurrentRow(192, 255, 255);
constexpr int kRowStep = 24;
constexpr int kSetButtonsX = 218;
constexpr int kSetButtonsY = 151;
constexpr int kCodeLength = 7; // "#" and six digits

void fill(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    // Without setAutoFillBackground the palette's Window colour is not painted, and a child label
    // shows its parent's background through.
    widget->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int width = 240)
{
    // Every caption is 16 pixels high; its width defaults to 240.
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(x, y, width, 16);
    return caption;
}

} // namespace

frmColorSchemeProps::frmColorSchemeProps(EditorColorSchemes& schemes, frmColorPicker& picker,
                                         const art::ArtRegistry& art)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_editor(schemes), m_picker(picker),
      m_art(art)
{
    setWindowTitle(QStringLiteral("Custom Color Scheme"));
    setFixedSize(kWidth, kHeight);
    fill(this, kWindowGrey);
    setFont(arialFont(8.25));
    m_frame = new ctlFormStyle(this, m_art);
    m_frame->Client(this);
    m_frame->uSkin(1);
    m_frame->uSkinColor(2);
    m_frame->uCaption(QStringLiteral("Custom Color Scheme"));
    m_frame->uDocking(false);
    m_frame->uFormDrag(false);
    m_frame->uMenuButton(false);
    m_frame->uStayOnTopButton(false);
    m_frame->uHelpButton(true); // shown; its event is not handled
    m_frame->uBorderPctBoxs(false);
    m_frame->uHideWhenClosed(false);
    m_frame->uResizable(false);
    m_frame->uClientCls(true);
    m_frame->pRefresh();
    // The title bar's close also goes through unload, so every way out makes the settings' scheme
    // live again.
    connect(m_frame, &ctlFormStyle::CloseRequest, this, &frmColorSchemeProps::unload);

    m_editor.load(); // first: the rows take their names from it
    buildControls();
    buildRows();
    pRefreshEntries();
    // Checking the first option emits toggled, which runs optButton_Click(0) and refreshes slot 0
    // once more; this matches the slot load chose.
    m_options[0]->setChecked(true);
}

void frmColorSchemeProps::buildControls()
{
    label(this, QStringLiteral("When this window is open, these"), 10, 24);
    label(this, QStringLiteral("colors will be temporarily applied to"), 11, 41);
    label(this, QStringLiteral("open documents."), 11, 57);
    label(this, QStringLiteral("Color Scheme:"), 11, 82, 90);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::number(i + 1), this);
        option->setFont(bold);
        option->setGeometry(104 + 39 * i, 85, 33, 13);
        // toggled fires for the option turned off as well as the one turned on. Acting only on
        // "on" makes one click select one slot once.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optButton_Click(i);
        });
        m_options[std::size_t(i)] = option;
    }
    label(this, QStringLiteral("Color Scheme Name:"), 11, 107);
    m_name = new QLineEdit(this);
    m_name->setGeometry(11, 123, 244, 21);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        // While pRefreshEntries writes this box, the guard keeps the written name from being
        // stored back as an edit.
        if (!m_refreshing)
            m_editor.setName(text);
    });

    label(this, QStringLiteral("Status:"), 5, 440, 45);
    m_status = new QLineEdit(this);
    m_status->setReadOnly(true);
    m_status->setGeometry(52, 438, 202, 21);

    m_buttons = new ctlButtonGroup(m_art, false, this);
    BtnGrpProps block;
    block.Count = 3;
    block.Caption = {QStringLiteral("Save changes"), QStringLiteral("Cancel changes"),
                     QStringLiteral("Close")};
    block.BtnWidth = {95, 104, 50};
    block.BtnGap = {1, 1, 0};
    block.PosX = 7;
    block.PosY = 484;
    m_buttons->pSetBtnGrpProps(block);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this,
            &frmColorSchemeProps::ctlButtonGroup2_BtnClick);
}

void frmColorSchemeProps::buildRows()
{
    const QFont code = pointFont("Consolas", 8.25);
    for (int i = 0; i < kEditorColorCount; ++i) {
        // Rows are 24 pixels apart, so row i's background starts at 149 + 24i; row 10 starts at
        // 389.
        const int dy = kRowStep * i;
        RowControls& row = m_rows[std::size_t(i)];
        row.background = new QLabel(this);
        row.background->setGeometry(11, 149 + dy, 205, 25);
        fill(row.background, kWindowGrey);
        row.name = label(this, m_editor.rows()[std::size_t(i)].name, 13, 154 + dy, 84);
        row.box = new QLabel(this);
        row.box->setGeometry(102, 152 + dy, 43, 19);
        row.box->setFrameShape(QFrame::Box);
        // The filters send a click on the colour box, and a click or focus on the code box, to
        // eventFilter, which picks that row.
        row.box->installEventFilter(this);
        row.code = new QLineEdit(this);
        row.code->setFont(code);
        row.code->setGeometry(150, 152 + dy, 63, 19);
        row.code->setMaxLength(kCodeLength);
        row.code->installEventFilter(this);
        connect(row.code, &QLineEdit::textChanged, this, [this](const QString& text) {
            // Every keystroke is tried as a code. A partial code such as "#12" does not read and
            // changes nothing until it is complete.
            if (!m_refreshing)
                pApplyColorCode(text);
        });
    }
    m_setButtons = new ctlButtonGroup(m_art, false, this);
    BtnGrpProps block;
    block.Vertical = true;
    block.Count = kEditorColorCount;
    block.Caption = {QStringLiteral("Set")};
    block.SameCaption = true;
    block.BtnWidth = {38, 38, 38, 38, 38, 38, 38, 38, 38, 38};
    block.BtnGap = {3};
    block.SameGap = true;
    block.PosX = kSetButtonsX;
    block.PosY = kSetButtonsY;
    m_setButtons->pSetBtnGrpProps(block);
    connect(m_setButtons, &ctlButtonGroup::BtnClick, this,
            [this](int row) { pPickColor(row, false); });
}

void frmColorSchemeProps::pShow(QWidget* OwnerForm, int x, int y, bool)
{
    show();
    // The shown scheme's option takes the keyboard: the arrow keys choose another scheme, and no
    // letter changes a name or a colour unseen.
    takeKeyboard(*this, m_options[std::size_t(m_editor.slot())]);
    if (!OwnerForm)
        return;
    // The preferences pass their own screen edges as offsets; the sum must not leave the window
    // where the student cannot reach it.
    moveBesideOwner(*this, *OwnerForm, QPoint(x, y));
}

void frmColorSchemeProps::pRefreshEntries()
{
    // The guard stays up across all the writes, so neither the name nor any code box feeds its new
    // text back into the editor.
    m_refreshing = true;
    m_editor.pRefreshEntries();
    m_name->setText(m_editor.name());
    m_status->setText(m_editor.status());
    for (int i = 0; i < kEditorColorCount; ++i) {
        // The box takes its colour from the editor's row, which keeps its last colour when the
        // scheme's code does not read.
        showRowColor(i);
        m_rows[std::size_t(i)].code->setText(m_editor.rows()[std::size_t(i)].code);
    }
    m_refreshing = false;
}

void frmColorSchemeProps::showRowColor(int row)
{
    fill(m_rows[std::size_t(row)].box, toQColor(m_editor.rows()[std::size_t(row)].boxColor));
}

void frmColorSchemeProps::optButton_Click(int index)
{
    m_editor.selectSlot(index);
    pRefreshEntries();
}

void frmColorSchemeProps::pPickColor(int row, bool closeOnly)
{
    if (row < 0 || row >= kEditorColorCount)
        return;
    // The old current row loses its highlight before pickRow moves it, since both rows are found
    // through currentEntry.
    fill(m_rows[std::size_t(m_editor.currentEntry())].background, kWindowGrey);
    m_editor.pickRow(row);
    fill(m_rows[std::size_t(row)].background, kCurrentRow);
    if (!closeOnly) {
        const Color start = m_editor.rows()[std::size_t(row)].boxColor;
        // The picker opens at this window's width and at the Set buttons' top, starting from the
        // row's shown colour.
        m_picker.pShow(this, width(), kSetButtonsY, false, int(start.value()));
    } else if (m_picker.mblnColorPickerOpen()) {
        m_picker.pClose();
    }
}

void frmColorSchemeProps::pSetColor(const QString& HexColor)
{
    m_refreshing = true;
    // The guard keeps the box's textChanged from applying the code, so the code is applied once,
    // just below.
    m_rows[std::size_t(m_editor.currentEntry())].code->setText(HexColor);
    m_refreshing = false;
    pApplyColorCode(HexColor);
}

void frmColorSchemeProps::pApplyColorCode(const QString& code)
{
    // The box is repainted only for a code the editor accepted.
    if (m_editor.pApplyColorCode(code))
        showRowColor(m_editor.currentEntry());
}

void frmColorSchemeProps::ctlButtonGroup2_BtnClick(int ButtonIdx)
{
    switch (ButtonIdx) {
    case 0:
        m_editor.save();
        // Saving changes only the status, so only that box is rewritten.
        m_status->setText(m_editor.status());
        break;
    case 1:
        m_editor.cancel();
        // After cancel the whole window is rewritten from the editor, including the name and every
        // code.
        pRefreshEntries();
        break;
    case 2: unload(); break;
    default: break;
    }
}

void frmColorSchemeProps::unload()
{
    // The settings' scheme is made live again before the window hides; what happens to the window
    // next is left to the receiver of unloadRequest.
    m_editor.unload();
    hide();
    emit unloadRequest();
}

bool frmColorSchemeProps::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // A code box reached by the keyboard takes typed codes as a click on it would.
    const bool focus = event->type() == QEvent::FocusIn;
    // The loop runs only for a press or a focus; any other event goes straight to the base class.
    for (int i = 0; i < kEditorColorCount && (press || focus); ++i) {
        const RowControls& row = m_rows[std::size_t(i)];
        // A press on a colour box opens the picker for its row. A press on a code box, or focus in
        // one, only makes that row current.
        if (press && watched == row.box)
            pPickColor(i, false);
        else if (watched == row.code)
            pPickColor(i, true);
    }
    // The base returns false, so the control still gets every event filtered here.
    return QWidget::eventFilter(watched, event);
}
