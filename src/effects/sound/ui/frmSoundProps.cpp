// The sound properties dialog: its controls, their filling from the stored values, and the
// handlers that store and apply each change.
#include "effects/sound/ui/frmSoundProps.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/frmHelpPopup.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "controls/ui/pScaleControls.h"
#include "effects/sound/SoundPropsHelp.h"
#include "effects/sound/modWoSound.h"
#include "effects/sound/ui/SoundWindowLook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

constexpr int kWidth = 250, kHeight = 492;
// The vertical distance between slider rows. Row r starts at y = 43 + 42·r in the frame, so the
// volume row (3) starts at 169.
constexpr int kRowPitch = 42;
const QColor kRowBackground(255, 242, 242);
const QColor kCaptionBlue(0, 0, 255);

struct RowDesign {
    const char* name;
    int minimum;
    int maximum;
};
// The order of the rows must match storedValue: 0 is rate, 1 pitch, 2 duration, 3 volume.
// Reordering one without the other stores a slider's value in the wrong field.
constexpr std::array<RowDesign, frmSoundProps::kRowCount> kRows = {{
    {"Rate (#/min)", 10, 300},
    {"Pitch (Hz)", 50, 5000},
    {"Duration (ms)", 20, 400},
    {"Volume (%)", 0, 100},
}};

void setTextColor(QWidget* widget, QColor color)
{
    // Both roles are set: labels and frames draw with WindowText, while the list and text controls
    // draw with Text.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, QColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autoFillBackground the widget does not paint its Window colour, and whatever lies
    // below shows through.
    widget->setAutoFillBackground(true);
}

// A label in black on whatever lies below it; the frames' blue captions stay theirs.
QLabel* addLabel(QWidget* parent, const QString& text, QRect rect, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(rect);
    setTextColor(label, Qt::black);
    return label;
}

QGroupBox* addFrame(QWidget* parent, const char* caption, QRect rect, const QFont& font)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setFont(font);
    frame->setGeometry(rect);
    // Child widgets inherit this blue palette, which is why the labels, the check box and the
    // voice list set black themselves.
    setTextColor(frame, kCaptionBlue);
    return frame;
}

} // namespace

frmSoundProps::frmSoundProps(Parts parts)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Sound Properties"));
    // OK or the close button deletes the dialog. A QPointer that holds it becomes null, and the
    // next show builds a new dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    soundlook::paintBackground(this);
    setFont(soundlook::plain());
    m_frame = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    m_frame->Client(this);
    m_frame->uStayOnTop(true);
    m_frame->uCaption(windowTitle());
    // This stays true through building and filling the voices, so signals raised while the
    // controls are set up neither store nor apply values.
    m_loading = true;
    m_buttons = new ctlButtonGroup(m_parts.art, false, this);
    BtnGrpProps block;
    // Click indices follow this order: 0 is "Show Diagnostics", 1 is "Help", 2 is "OK", as handled
    // in ctlButtonGroup1_BtnClick.
    block.Count = 3;
    block.Caption = {QStringLiteral("Show Diagnostics"), QStringLiteral("Help"),
                     QStringLiteral("OK")};
    block.BtnWidth = {120, 56, 46};
    block.BtnGap = {10, 4};
    block.PosX = 8;
    block.PosY = 460;
    m_buttons->pSetBtnGrpProps(block);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmSoundProps::ctlButtonGroup1_BtnClick);
    buildVoiceFrame();
    buildManualFrame();
    if (const WindowDesign* design = windowDesignOf(u"frmSoundProps"))
        pScaleControls(this, modWinAPIProcedures().dpiScale(), *design);
    // The MIDI layer hands over one line per voice, and each becomes a list row. The row numbers
    // are the ones pMidiVoiceListIndex is expected to return in fillControls.
    m_parts.midi.pMidiVoicesFill([this](const QString& line) { m_voices->addItem(line); });
    m_loading = false;
}

void frmSoundProps::buildVoiceFrame()
{
    QGroupBox* frame = addFrame(this, "Sound Type (MIDI Voice)", {6, 31, 239, 196},
                                soundlook::plain());
    // Two headings over the list's columns, each on the rows' pink background.
    for (const auto& [text, rect] : {std::pair{"ID", QRect(6, 17, 27, 15)},
                                     std::pair{"Name", QRect(40, 17, 192, 15)}}) {
        QLabel* heading = addLabel(frame, QString::fromLatin1(text), rect, soundlook::plain());
        setBackground(heading, kRowBackground);
    }
    m_voices = new QListWidget(frame);
    m_voices->setFont(soundlook::listFont());
    m_voices->setGeometry(4, 32, 230, 158);
    setTextColor(m_voices, Qt::black);
    // currentRowChanged also fires with -1 when the selection is cleared; lstMidiVoices_Click
    // ignores that.
    connect(m_voices, &QListWidget::currentRowChanged, this, &frmSoundProps::lstMidiVoices_Click);
}

void frmSoundProps::buildManualFrame()
{
    QGroupBox* frame = addFrame(this, "Sound Manual Control (for Test)", {6, 234, 239, 213},
                                pointFont("Arial", 9.75));
    m_manual = new QCheckBox(QStringLiteral("Use Manual Control for Testing"), frame);
    m_manual->setFont(soundlook::plain());
    // Two pixels taller above and below than designed: Qt's check box needs the room for the
    // descenders of its 9-point text.
    m_manual->setGeometry(12, 20, 217, 17);
    setTextColor(m_manual, Qt::black);
    connect(m_manual, &QCheckBox::toggled, this, &frmSoundProps::chkUseManualControl_Click);
    for (int row = 0; row < kRowCount; ++row)
        buildSliderRow(frame, row);
}

void frmSoundProps::buildSliderRow(QWidget* frame, int row)
{
    const RowDesign& design = kRows[std::size_t(row)];
    // Worked example: pitch (row 1) has dy 42. Its band sits at y 85, its slider at y 100 with
    // range 50–5000, and a page step of (5000−50)/10 = 495. Volume pages by 10.
    const int dy = row * kRowPitch;
    const QFont small = pointFont("Arial", 8.25);
    // The empty label is only the pink band. It is created first so the row's later controls stack
    // above it.
    setBackground(addLabel(frame, {}, {4, 43 + dy, 231, 39}, small), kRowBackground);
    SliderRow& controls = m_rows[std::size_t(row)];
    controls.name = addLabel(frame, QString::fromLatin1(design.name), {5, 43 + dy, 88, 14},
                             soundlook::plain());
    addLabel(frame, QString::number(design.minimum), {102, 43 + dy, 29, 12}, small);
    addLabel(frame, QString::number(design.maximum), {199, 43 + dy, 27, 12}, small);
    controls.slider = new QScrollBar(Qt::Horizontal, frame);
    controls.slider->setGeometry(95, 58 + dy, 137, 20);
    controls.slider->setRange(design.minimum, design.maximum);
    controls.slider->setSingleStep(1);
    // max(1, …) keeps the page step at least 1 even for a range narrower than 10.
    controls.slider->setPageStep(std::max(1, (design.maximum - design.minimum) / 10));
    connect(controls.slider, &QScrollBar::valueChanged, this,
            [this, row](int value) { scrSoundParam_Change(row, value); });
    controls.value = addLabel(frame, QStringLiteral("0"), {29, 59 + dy, 40, 19},
                              soundlook::plain());
    controls.value->setAlignment(Qt::AlignCenter);
    controls.value->setFrameShape(QFrame::Box);
    setBackground(controls.value, Qt::white);
    setTextColor(controls.value, kCaptionBlue);
}

void frmSoundProps::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    soundlook::setOwner(this, OwnerForm);
    // The dialog is shown before it is moved, and it is refilled on every show, so values changed
    // since the last show appear. The Modal argument is ignored.
    show();
    // Beside an owner near the screen's edge the dialog would land partly or wholly out of sight.
    if (OwnerForm)
        moveToolDialog(*this, *OwnerForm, PosX, PosY, AlignToRight);
    fillControls();
    raise();
}

int& frmSoundProps::storedValue(int row)
{
    // Returns a reference into the sound module's stored values, so assigning through it changes
    // them directly. Any row above 2 maps to volume.
    SoundProps& props = m_parts.sound.soundProps();
    switch (row) {
    case 0: return props.rate;
    case 1: return props.pitch;
    case 2: return props.duration;
    default: return props.volume;
    }
}

void frmSoundProps::fillControls()
{
    // While this is set, setValue, setChecked and setCurrentRow trigger no handler, so filling the
    // controls neither stores nor applies anything.
    m_loading = true;
    for (int row = 0; row < kRowCount; ++row) {
        const int value = storedValue(row);
        QScrollBar* slider = m_rows[std::size_t(row)].slider;
        // A value outside the slider's range leaves the slider where it stands.
        if (value >= slider->minimum() && value <= slider->maximum())
            slider->setValue(value);
        m_rows[std::size_t(row)].value->setText(QString::number(value));
    }
    const SoundProps& props = m_parts.sound.soundProps();
    m_manual->setChecked(props.useManual);
    m_voices->setCurrentRow(m_parts.midi.pMidiVoiceListIndex(props.voice));
    m_loading = false;
}

// Each slider step stores the value and applies it at once. Dragging therefore applies every
// intermediate value.
void frmSoundProps::scrSoundParam_Change(int row, int value)
{
    if (m_loading)
        return;
    m_rows[std::size_t(row)].value->setText(QString::number(value));
    storedValue(row) = value;
    m_parts.sound.pSoundPropsApply();
}

void frmSoundProps::chkUseManualControl_Click(bool checked)
{
    if (m_loading)
        return;
    m_parts.sound.soundProps().useManual = checked;
    m_parts.sound.pSoundPropsApply();
}

void frmSoundProps::lstMidiVoices_Click(int listIndex)
{
    // A cleared selection arrives as -1. A row whose text gives no voice number is ignored, and
    // the stored voice stays.
    if (m_loading || listIndex < 0)
        return;
    const std::optional<int> voice = voiceNumberOf(m_voices->item(listIndex)->text());
    if (!voice)
        return;
    m_parts.sound.soundProps().voice = *voice;
    m_parts.sound.pSoundPropsApply();
}

void frmSoundProps::ctlButtonGroup1_BtnClick(int index)
{
    switch (index) {
    case 0:
        // The dialog passes itself as the owner, so the diagnostics view stays above it. An empty
        // hook makes the button do nothing.
        if (m_parts.pSoundGenShow)
            m_parts.pSoundGenShow(this);
        break;
    case 1: showHelp(); break;
    case 2: close(); break;
    default: break;
    }
}

void frmSoundProps::showHelp()
{
    // With no hook, or a hook that returns null, Help does nothing.
    frmHelpPopup* popup = m_parts.helpPopup ? m_parts.helpPopup() : nullptr;
    if (!popup)
        return;
    SoundHelpText help = soundPropsHelp();
    popup->pUpdateAndShow(20, 10, help.title, help.text, help.longest, help.lines, nullptr);
    // The owner is set only when the pop-up was hidden, so a pop-up already open elsewhere keeps
    // its owner and its place.
    if (!popup->isVisible()) {
        soundlook::setOwner(popup, this);
        popup->show();
    }
}
