// The preferences window: frames of controls filled from the settings, each change handed to
// PreferencesCore, which stores it and saves its section.
#include "shell/settings/ui/frmPreferences.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "platform/QtColor.h"
#include "shell/ui/ToolWindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The window's fixed size in pixels. The OK row is placed from it: 480 - 196 = 284 across and 668
// - 28 = 640 down.
constexpr int kWidth = 480;
constexpr int kHeight = 668;
} // namespace

// Only references to core, art and openers are kept, so all three must outlive the window. The
// ctlFormSmallStyle frame draws the caption and close box of this frameless tool window.
frmPreferences::frmPreferences(PreferencesCore& core, const art::ArtRegistry& art,
                               const Clock& clock, const PreferencesOpeners& openers)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_core(core), m_art(art), m_openers(openers)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(kWidth, kHeight);
    auto* note = new QLabel(
        QStringLiteral("Settings for additional features are accessible using the gear icon\n"
                       "on other windows, such as the Terminal, Clipboards, etc."),
        this);
    note->setGeometry(12, 24, 456, 30);
    // Frames come before the button row, so the frames' status labels and maps exist before
    // anything is shown.
    buildFrames();
    m_okRow = addButtonRow(this, art, {{QStringLiteral("View QVCoder.ini"), 120},
                                       {QStringLiteral("OK"), 60}}, 2, kWidth - 196,
                           kHeight - 28);
    // Button 0 is "View QVCoder.ini" and button 1 is "OK", in the order the row was given them;
    // ctlButtonGroup1_BtnClick relies on that order.
    connect(m_okRow, &ctlButtonGroup::BtnClick, this, &frmPreferences::ctlButtonGroup1_BtnClick);
    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(QStringLiteral("Preferences"));
    m_frame->uConstruct(true);
    m_frame->uShowHelp(false);
    m_frame->uRaiseEventForClose(true);
    // Closing only hides the window. The controls and their maps live on, and the next pShow
    // refills them.
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &QWidget::hide);
}

// Every frame starts 6 pixels in. The default width is 468 = 480 - 2 × 6, so a frame spans the
// window.
QGroupBox* frmPreferences::addFrame(const QString& title, int top, int height, int width)
{
    auto* frame = new QGroupBox(title, this);
    frame->setGeometry(6, top, width, height);
    return frame;
}

// The caption comes from PreferencesCore's table at index. The same index keys m_checks and is
// handed back to chkValue_Click, so a second addCheck with the same index would replace the map
// entry.
void frmPreferences::addCheck(QWidget* frame, int index, int x, int y)
{
    auto* box = new QCheckBox(QString::fromLatin1(PreferencesCore::check(index)->caption), frame);
    box->setGeometry(x, y, 180, 18);
    // Clicked, not toggled: a value set by the fill is no change of the user's.
    connect(box, &QCheckBox::clicked, this, [this, index](bool on) {
        m_core.chkValue_Click(index, on);
    });
    m_checks[index] = box;
}

// The label is drawn only for a list with a non-empty caption, but the box is made either way at x
// + labelWidth. Its entries are added later by pLoadValues. activated fires only on a user's
// choice, so the fill's setCurrentIndex sends nothing to the core.
void frmPreferences::addList(QWidget* frame, int index, int x, int y, int labelWidth, int width)
{
    const PrefList* list = PreferencesCore::list(index);
    auto* box = new QComboBox(frame);
    if (list && *list->caption) {
        auto* label = new QLabel(QString::fromLatin1(list->caption), frame);
        label->setGeometry(x, y + 2, labelWidth, 18);
    }
    box->setGeometry(x + labelWidth, y, width, 22);
    connect(box, &QComboBox::activated, this, [this, index](int entry) {
        m_core.cboValue_Click(index, entry);
    });
    m_lists[index] = box;
}

// Each box's caption takes a fixed 100 pixels, and the box follows it. textChanged also fires on
// setText, so the fill, pSetPath and pSetAutoCompleteFile all reach txtValue_Change. Indices 2
// (drive) and 3 (auto-complete file) stay editable.
void frmPreferences::addText(QWidget* frame, int index, const QString& label, int x, int y,
                             int width)
{
    auto* caption = new QLabel(label, frame);
    caption->setGeometry(x, y + 2, 100, 18);
    auto* box = new QLineEdit(frame);
    box->setGeometry(x + 100, y, width, 20);
    // The interpreter path and options are set elsewhere (the interpreter search, the settings
    // file); a box that took typing would drop it silently, so these two only show.
    box->setReadOnly(index < 2);
    connect(box, &QLineEdit::textChanged, this, [this, index](const QString& text) {
        m_core.txtValue_Change(index, text);
    });
    m_texts[index] = box;
}

// Returns an empty label; showStatus later sets its text and colour.
QLabel* frmPreferences::addStatus(QWidget* frame, int x, int y, int width)
{
    auto* label = new QLabel(frame);
    label->setGeometry(x, y, width, 18);
    // A status ends in the figures the student looks for (the library counts after a load); in
    // the window's wider default font the auto-complete status ran past the line and lost them.
    label->setFont(arialFont(8.25));
    return label;
}

// A one-button row. The button index it reports is ignored, and open is called as given, so each
// caller checks its own opener.
void frmPreferences::addOpener(QWidget* frame, const QString& caption, int width, int x, int y,
                               std::function<void()> open)
{
    ctlButtonGroup* row = addButtonRow(frame, m_art, {{caption, width}}, 0, x, y);
    connect(row, &ctlButtonGroup::BtnClick, this, [open = std::move(open)](int) { open(); });
}

// Each frame's top is the previous top plus its height plus 4, for example 58 + 94 + 4 = 156 and
// 156 + 70 + 4 = 230. Error Handling at 600 is only 250 wide, which leaves the OK row at 284, 640
// beside it.
void frmPreferences::buildFrames()
{
    QGroupBox* path = addFrame(QStringLiteral("Compiler / Interpreter Path"), 58, 94);
    addText(path, 0, QStringLiteral("File:"), 8, 18, 352);
    m_pathStatus = addStatus(path, 108, 40, 352);
    addText(path, 1, QStringLiteral("Options overide:"), 8, 62, 120);
    // The opener is looked up when clicked, not when built, so one filled in after construction
    // still works.
    addOpener(path, QStringLiteral("Find Paths"), 100, 356, 64, [this] {
        if (m_openers.findPaths)
            m_openers.findPaths(this);
    });

    QGroupBox* editor = addFrame(QStringLiteral("Editor"), 156, 70);
    addCheck(editor, 0, 8, 18);
    addCheck(editor, 1, 8, 44);
    addCheck(editor, 2, 190, 18);
    // Check indices are the table's, not the screen's order: index 6 sits in the Editor frame,
    // while 5 and 7 go to later frames.
    addCheck(editor, 6, 190, 44);
    addList(editor, 2, 304, 18, 76, 80);

    QGroupBox* idle = addFrame(QStringLiteral("Super Advanced Features"), 230, 46);
    addList(idle, 0, 8, 18, 100, 110);
    addList(idle, 1, 240, 18, 40, 120);

    QGroupBox* complete = addFrame(QStringLiteral("Auto Complete"), 280, 116);
    addCheck(complete, 3, 8, 18);
    addCheck(complete, 4, 120, 18);
    addList(complete, 6, 260, 16, 44, 90);
    addText(complete, 3, QStringLiteral("File:"), 8, 44, 352);
    addOpener(complete, QStringLiteral("Open File"), 100, 356, 68, [this] {
        if (m_openers.autoCompleteFile)
            m_openers.autoCompleteFile(this);
    });
    auto* statusCaption = new QLabel(QStringLiteral("Status:"), complete);
    statusCaption->setGeometry(8, 92, 60, 18);
    m_acStatus = addStatus(complete, 108, 92, 352);

    QGroupBox* scheme = addFrame(QStringLiteral("Color Scheme"), 400, 46);
    // Schemes are chosen from the menu bar's Color Scheme menu; this frame only says so.
    auto* schemeNote = new QLabel(QStringLiteral("Choose a scheme from the Color Scheme menu."),
                                  scheme);
    schemeNote->setGeometry(8, 20, 290, 18);
    // The scheme editor is given this window's right and top edges from windowPlace, so it opens
    // against the window's right side.
    addOpener(scheme, QStringLiteral("Set Custom Scheme"), 150, 306, 20, [this] {
        if (m_openers.customScheme) {
            const QRect place = windowPlace(*this);
            m_openers.customScheme(place.right(), place.top());
        }
    });

    QGroupBox* sound = addFrame(QStringLiteral("Sound"), 450, 46);
    // A labelWidth of 0 puts the box at x itself; the caption, if any, would sit under the box.
    addList(sound, 4, 8, 18, 0, 200);
    addOpener(sound, QStringLiteral("Set Sound Type"), 120, 336, 20, [this] {
        if (m_openers.soundType)
            m_openers.soundType(this);
    });

    QGroupBox* autoSave = addFrame(QStringLiteral("Auto Save"), 500, 46);
    addCheck(autoSave, 7, 8, 18);
    addList(autoSave, 8, 200, 18, 80, 110);

    QGroupBox* board = addFrame(QStringLiteral("Circuit Python"), 550, 46);
    addCheck(board, 5, 8, 18);
    addText(board, 2, QStringLiteral("Drive:"), 90, 18, 130);
    addList(board, 5, 330, 18, 40, 80);

    QGroupBox* errors = addFrame(QStringLiteral("Error Handling"), 600, 46, 250);
    addList(errors, 3, 8, 18, 64, 166);
}

// The controls are filled after show, so every showing reloads the current settings.
void frmPreferences::pShow(QWidget* OwnerForm, int Left, int Top)
{
    placeBesideOwner(this, OwnerForm, Left, Top);
    show();
    // The window itself takes the keyboard, not a text box that a stray letter would change
    // unseen; Tab leads on to the controls.
    takeKeyboard(*this);
    pLoadValues();
}

// The fill runs between beginLoading and endLoading. Texts go first, then both statuses, checks
// and lists. Every index in PreferencesCore::lists() must have been built by addList, because at()
// is used.
void frmPreferences::pLoadValues()
{
    m_core.beginLoading();
    for (const auto& [index, box] : m_texts)
        box->setText(m_core.textValue(index));
    pShowPathStatus();
    Color color;
    const QString status = m_core.autoCompleteStatus(color);
    showStatus(m_acStatus, status, color);
    for (const auto& [index, box] : m_checks)
        box->setChecked(m_core.checkValue(index));
    // The lists are emptied first, so a second showing does not list every entry twice.
    for (const PrefList& list : PreferencesCore::lists()) {
        QComboBox* box = m_lists.at(list.index);
        box->clear();
        for (const char* entry : list.entries)
            box->addItem(QString::fromLatin1(entry));
        box->setCurrentIndex(m_core.listSelection(list.index));
    }
    m_core.endLoading();
}

// The colour is applied through the WindowText palette role, the role a QLabel draws its text
// with.
void frmPreferences::showStatus(QLabel* label, const QString& text, Color color)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(palette);
}

void frmPreferences::pShowPathStatus()
{
    Color color;
    const QString text = m_core.pathStatus(color);
    showStatus(m_pathStatus, text, color);
}

// The core stores the path first. Setting the box then also sends txtValue_Change(0, Path),
// outside any loading, and the status is redrawn from the core.
void frmPreferences::pSetPath(const QString& Path)
{
    m_core.pSetPath(Path);
    m_texts.at(0)->setText(Path);
    pShowPathStatus();
}

void frmPreferences::pSetAutoCompleteStatus(const QString& Text, Color TextColor)
{
    showStatus(m_acStatus, Text, TextColor);
}

// Only the box is set; its textChanged passes the file to the core as txtValue_Change(3, ...).
void frmPreferences::pSetAutoCompleteFile(const QString& FileNameWPath)
{
    m_texts.at(3)->setText(FileNameWPath);
}

// Index 0 opens the settings file through the core, and 1 hides the window; any other index does
// nothing.
void frmPreferences::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    if (ButtonIdx == 0)
        m_core.viewSettingsFile();
    else if (ButtonIdx == 1)
        hide();
}
