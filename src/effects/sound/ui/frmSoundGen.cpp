// The sound diagnostics view: its controls at their designed places and its refresh.
#include "effects/sound/ui/frmSoundGen.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "controls/ui/pScaleControls.h"
#include "effects/sound/modMIDIAPI.h"
#include "effects/sound/ui/SoundWindowLook.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The view's fixed size in pixels, fixed before any DPI scaling of its controls.
constexpr int kWidth = 530, kHeight = 391;

QGroupBox* addFrame(QWidget* parent, const char* caption, QRect rect)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setFont(soundlook::plain());
    frame->setGeometry(rect);
    return frame;
}

// A white read-only text box with a vertical scroll bar; long lines wrap at its width.
QPlainTextEdit* addTextBox(QWidget* parent, QRect rect)
{
    auto* box = new QPlainTextEdit(parent);
    box->setFont(soundlook::listFont());
    box->setGeometry(rect);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

QLabel* addLabel(QWidget* parent, const char* text, QRect rect)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setFont(soundlook::plain());
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(rect);
    return label;
}

// A "TONE" label on its own colour; nothing ever lights it.
void addToneLabel(QWidget* parent, QColor background, QRect rect)
{
    // addLabel sets the plain font first; this replaces it with bold 9.75 pt. The label fills its
    // own background only because autoFillBackground is on.
    QLabel* label = addLabel(parent, "TONE", rect);
    label->setFont(pointFont("Arial", 9.75, true));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}

// The text boxes show CR LF as one line end.
QString forTextBox(QString text)
{
    // The text arrives by value, so replace() changes this copy only and the caller's string stays
    // as it was.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

// The order matters. The controls are built first, then scaled. The device start runs only after
// that, so the first pRefreshView already lists the devices and log lines that the start produced.
frmSoundGen::frmSoundGen(Parts parts)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Sound Generation Diagnostics"));
    setFixedSize(kWidth, kHeight);
    soundlook::paintBackground(this);
    setFont(soundlook::plain());
    m_frame = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    // Hidden rather than closed: the widget, its place and its last contents survive a close, and
    // the next pShow shows them again.
    m_frame->uHideWhenClosed(true);
    buildDeviceFrames();
    buildToneVisuals();
    m_buttons = new ctlButtonGroup(m_parts.art, false, this);
    // Builds a single "Refresh" button. Its click arrives as index 0 in ctlButtonGroup1_BtnClick.
    BtnGrpProps block = singleButtonProps(QStringLiteral("Refresh"), 80, 413, 40);
    m_buttons->pSetBtnGrpProps(block);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmSoundGen::ctlButtonGroup1_BtnClick);
    // The scaling runs after every control exists, so each one is covered. A window with no
    // registered design keeps its pixel geometry.
    if (const WindowDesign* design = windowDesignOf(u"frmSoundGen"))
        pScaleControls(this, modWinAPIProcedures().dpiScale(), *design);
    // An empty pInitMidi skips the device start. The view then shows whatever the MIDI layer
    // already holds.
    if (m_parts.pInitMidi)
        m_parts.pInitMidi();
    pRefreshView();
}

void frmSoundGen::buildDeviceFrames()
{
    QGroupBox* devices = addFrame(this, "MIDI Output Devices", {6, 34, 373, 68});
    m_devices = new QListWidget(devices);
    m_devices->setFont(soundlook::listFont());
    m_devices->setGeometry(4, 16, 363, 46);
    QGroupBox* caps = addFrame(this, "MIDI Device Capabilities", {6, 105, 373, 162});
    m_caps = addTextBox(caps, {4, 16, 364, 140});
    QGroupBox* log = addFrame(this, "MIDI Error Log", {6, 271, 517, 112});
    m_errorLog = addTextBox(log, {4, 16, 508, 90});
}

void frmSoundGen::buildToneVisuals()
{
    QGroupBox* visuals = addFrame(this, "Tone Visuals", {389, 142, 134, 125});
    addLabel(visuals, "Variable Correlation", {4, 29, 126, 15});
    addToneLabel(visuals, QColor(231, 231, 255), {44, 45, 46, 16});
    addLabel(visuals, "Alarm", {45, 74, 44, 15});
    addToneLabel(visuals, QColor(255, 215, 215), {44, 90, 46, 16});
}

void frmSoundGen::pShow(QWidget* owner)
{
    // The owner is set again on every show, so a later caller can become the owner even though the
    // place stays fixed.
    soundlook::setOwner(this, owner);
    // Placed once, beside the window that first opens it; afterwards it keeps its place.
    if (!m_placed && owner) {
        int x = 0, y = 0;
        modWinAPIProcedures().pPlaceBesideOwner(owner->window(), this, x, y, false);
        moveOnScreen(*this, QPoint(x, y));
    }
    // This is set even when the owner is null, so a first show without an owner fixes the view
    // where it stands. A later show with an owner no longer moves it.
    m_placed = true;
    show();
    raise();
}

// This reads only what the MIDI layer already holds. The device list is cleared first so that
// repeated refreshes do not append duplicates.
void frmSoundGen::pRefreshView()
{
    m_caps->setPlainText(forTextBox(m_parts.midi.pMidiDevCapsText()));
    m_devices->clear();
    for (int i = 0; i < m_parts.midi.pMidiDevCount(); ++i)
        m_devices->addItem(m_parts.midi.pMidiDevName(i));
    m_errorLog->setPlainText(forTextBox(m_parts.midi.pMidiErrorLogText()));
    // Emitted after all three controls are filled, so whoever listens sees the complete contents.
    emit viewRefreshed();
}

void frmSoundGen::ctlButtonGroup1_BtnClick(int index)
{
    // The button row holds a single button, so any other index is ignored.
    if (index == 0)
        pRefreshView();
}
