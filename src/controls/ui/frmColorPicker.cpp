// The colour picker window: its controls feed ColorPickerModel and show what it holds.
#include "controls/ui/frmColorPicker.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "platform/Clipboard.h"
#include "platform/QtColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int CaptionHeight = 21; // the tool-window frame's bar

} // namespace

// A frameless tool window; its bar, edges and close button come from ctlFormSmallStyle, made at
// the end of the constructor.
frmColorPicker::frmColorPicker(const art::ArtRegistry& art, const modWinAPIProcedures& windows,
                               Clipboard& clipboard, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_art(art), m_windows(windows),
      m_clipboard(clipboard)
{
    setWindowTitle(QStringLiteral("Color Picker"));
    resize(187, 373);
    buildControls();
    // Made last so the bar and edges lie above the controls; its close button is "Close".
    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    // CloseRequest is connected to unload, which is the same path the "Close" button takes, so
    // closing from the bar leaves the open flag set.
    m_frame->uRaiseEventForClose(true);
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &frmColorPicker::unload);
}

void frmColorPicker::buildControls()
{
    // Both sheets are kept as members because eventFilter samples clicked pixels from these
    // images; the labels only show pixmaps made from them.
    m_fieldImage = m_art.sheet(art::sheet::PickerColor);
    m_blocksImage = m_art.sheet(art::sheet::PickerBlocks);
    m_field = new QLabel(this);
    m_field->setPixmap(QPixmap::fromImage(m_fieldImage));
    m_field->setGeometry(4, CaptionHeight + 4, 179, 88);
    m_field->installEventFilter(this);
    m_blocks = new QLabel(this);
    m_blocks->setPixmap(QPixmap::fromImage(m_blocksImage));
    // The field starts at CaptionHeight + 4 = 25 and is 88 high, so it ends at 113; the blocks
    // start 4 px lower, at 117.
    m_blocks->setGeometry(4, 117, 179, 123);
    m_blocks->installEventFilter(this);
    const char* captions[3] = {"Hue", "Sat", "Lum"};
    // Hue runs 0 to 359, saturation and lightness 0 to 255; row i sits at y = 246 + 22 * i, giving
    // 246, 268 and 290.
    const int maxima[3] = {359, 255, 255};
    for (int i = 0; i < 3; ++i) {
        const int y = 246 + 22 * i;
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setGeometry(4, y, 28, 18);
        m_bars[size_t(i)] = new QScrollBar(Qt::Horizontal, this);
        m_bars[size_t(i)]->setRange(0, maxima[i]);
        m_bars[size_t(i)]->setPageStep(10);
        m_bars[size_t(i)]->setGeometry(34, y, 106, 18);
        // i is captured by value, so each bar reports its own index. The guard drops the
        // valueChanged signals that showColor causes when it sets the bars, so those writes do not
        // feed back into the model.
        connect(m_bars[size_t(i)], &QScrollBar::valueChanged, this, [this, i](int value) {
            if (m_guard)
                return;
            m_model.barChanged(i, value);
            showColor();
        });
        m_hslTexts[size_t(i)] = new QLineEdit(this);
        m_hslTexts[size_t(i)]->setReadOnly(true);
        m_hslTexts[size_t(i)]->setFont(QFont(QStringLiteral("Consolas")));
        m_hslTexts[size_t(i)]->setGeometry(144, y, 39, 18);
    }
    auto* codeLabel = new QLabel(QStringLiteral("Hex Color:"), this);
    codeLabel->setGeometry(4, 314, 62, 20);
    m_code = new QLineEdit(this);
    m_code->setGeometry(66, 314, 74, 20);
    m_code->installEventFilter(this);
    // Each edit is offered to the model; the window is refreshed only when typeCode accepts the
    // text.
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_guard && m_model.typeCode(text))
            showColor();
    });
    m_box = new QWidget(this);
    m_box->setAutoFillBackground(true);
    m_box->setGeometry(144, 314, 39, 20);
    m_buttons = new ctlButtonGroup(m_art, false, this);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmColorPicker::buttonClicked);
    BtnGrpProps block;
    block.Count = 2;
    block.Caption = {QStringLiteral("Copy color code"), QStringLiteral("Close")};
    block.BtnWidth = {123, 50};
    block.BtnGap = {1, 0};
    block.PosX = 6;
    block.PosY = 344;
    // The block has two buttons, indices 0 and 1, which buttonClicked reads as copy and close.
    m_buttons->pSetBtnGrpProps(block);
}

void frmColorPicker::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, int Color)
{
    // The picker belongs to the window that opened it last and goes when that window goes, as an
    // owned window does; an earlier opener no longer takes it along.
    disconnect(m_ownerGone);
    if (OwnerForm)
        m_ownerGone = connect(OwnerForm, &QObject::destroyed, this, &frmColorPicker::unload);
    m_owner = OwnerForm;
    // The model gets this window as its owner, so its answers come back through pSetColor below.
    m_model.pShow(Color, this);
    show();
    // PosX, PosY and AlignToRight are taken but the placement beside the owner decides alone.
    if (OwnerForm) {
        int x = 0;
        int y = 0;
        // x and y are output arguments filled by the placement call; without an OwnerForm the
        // window stays where it already is.
        m_windows.pPlaceBesideOwner(OwnerForm, this, x, y, false);
        moveOnScreen(*this, QPoint(x, y));
    }
    showColor();
}

// The model's answers go on to the opener, when the opener takes them.
void frmColorPicker::pSetColor(const QString& code)
{
    // The QPointer reads null once the opener is destroyed, and a dynamic_cast of null yields
    // null, so in that case nobody is answered.
    if (auto* answer = dynamic_cast<ColorPickerOwner*>(m_owner.data()))
        answer->pSetColor(code);
}

void frmColorPicker::pClose()
{
    m_model.pClose();
    m_owner = nullptr;
    hide();
}

void frmColorPicker::showColor()
{
    m_guard = true;
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Window, toQColor(m_model.color()));
    m_box->setPalette(palette);
    // The box is not rewritten while it has focus, so text the user is still typing is not
    // replaced by the model's form of the code.
    if (m_code->text() != m_model.code() && !m_code->hasFocus())
        m_code->setText(m_model.code());
    for (int i = 0; i < 3; ++i) {
        m_bars[size_t(i)]->setValue(m_model.hsl()[size_t(i)]);
        m_hslTexts[size_t(i)]->setText(m_model.hslText(i));
    }
    m_guard = false;
}

// Copies the box's text as it stands, not the model's code.
void frmColorPicker::copyCode() { m_clipboard.setText(m_code->text()); }

void frmColorPicker::buttonClicked(int index)
{
    // Index 0 is "Copy color code"; any other index closes the window.
    if (index == 0) {
        copyCode();
        return;
    }
    unload();
}

// "Close" unloads the window; only pClose clears the open flag.
void frmColorPicker::unload()
{
    m_owner = nullptr;
    m_model.unload();
    hide();
}

bool frmColorPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_field || watched == m_blocks)) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QImage& image = watched == m_field ? m_fieldImage : m_blocksImage;
        // A press outside the image's rectangle picks nothing, yet it is still consumed by the
        // return below.
        if (image.rect().contains(pos)) {
            const Color pixel = fromQColor(image.pixelColor(pos));
            if (watched == m_field)
                m_model.pickField(pixel);
            else
                m_model.pickBlock(pixel);
            showColor();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == m_code) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+C and Ctrl+X copy the whole code, and the event is not consumed, so the line edit
        // still handles the key itself.
        if (key->modifiers() & Qt::ControlModifier
            && (key->key() == Qt::Key_C || key->key() == Qt::Key_X))
            copyCode();
    }
    return QWidget::eventFilter(watched, event);
}
