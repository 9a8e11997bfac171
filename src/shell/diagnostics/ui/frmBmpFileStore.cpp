// The bitmap data store window over BmpFileStore.
#include "shell/diagnostics/ui/frmBmpFileStore.h"

#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/ScreenPlacement.h"
#include "shell/diagnostics/BmpFileStore.h"
#include "shell/ui/ToolWindowParts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {
constexpr int kWidth = 560;
constexpr int kHeight = 400;

// The filter used both when browsing for the file to pack and when saving an unpacked file.
QList<FileDialogFilter> everyFile()
{
    return {{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
}
} // namespace

// Builds a fixed-size window with the file name on top, the buttons, the picture in a scroll area
// on the left and the info box on the right. Closing only hides the window, so the packed picture
// is still there at the next showing.
frmBmpFileStore::frmBmpFileStore(FileDialogs& dialogs, const art::ArtRegistry& art,
                                 const Clock& clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Bitmap Data Store"));
    setFixedSize(kWidth, kHeight);
    auto* label = new QLabel(QStringLiteral("File:"), this);
    label->setGeometry(8, 28, 40, 18);
    m_fileName = new QLineEdit(this);
    m_fileName->setGeometry(48, 26, kWidth - 56, 20);
    // The captions' order must match the Button enum, which ctlButtonGroup1_BtnClick switches on.
    m_buttons = addButtonRow(this, art, {{QStringLiteral("Browse"), 70},
                                         {QStringLiteral("Copy File"), 80},
                                         {QStringLiteral("Save Picture"), 100},
                                         {QStringLiteral("Unpack Picture"), 110}}, 2, 48, 52);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmBmpFileStore::ctlButtonGroup1_BtnClick);
    auto* scroll = new QScrollArea(this);
    scroll->setGeometry(8, 80, 260, kHeight - 88);
    m_pctData = new QLabel;
    m_pctData->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area takes ownership of the label. The picture sits at its top left and scrolls
    // when larger than the view.
    scroll->setWidget(m_pctData);
    scroll->setWidgetResizable(true);
    m_info = new QPlainTextEdit(this);
    m_info->setReadOnly(true);
    m_info->setFont(QFont(QStringLiteral("Courier New"), 9));
    m_info->setGeometry(276, 80, kWidth - 284, kHeight - 88);

    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(QStringLiteral("Bitmap Data Store"));
    m_frame->uRaiseEventForClose(true);
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &QWidget::hide);
}

// The window is placed beside its owner only when it is hidden, so a window already showing keeps
// where the user put it.
void frmBmpFileStore::pShow(QWidget* OwnerForm)
{
    if (!isVisible() && OwnerForm)
        moveBesideOwner(*this, *OwnerForm, QPoint(80, 80));
    show();
    raise();
}

void frmBmpFileStore::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    switch (ButtonIdx) {
    case Browse: browse(); break;
    case CopyFile: cmdCopyFile_Click(); break;
    case SavePicture: savePicture(); break;
    case UnpackPicture: unpackPicture(); break;
    default: break;
    }
}

// The result is dropped here because pFileToClipboard already shows any error in the info box.
void frmBmpFileStore::cmdCopyFile_Click()
{
    int result = 0;
    pFileToClipboard(m_fileName->text().trimmed(), result);
}

// On failure it returns before touching m_picture, so the previous picture, its display and the
// clipboard stay as they were.
void frmBmpFileStore::pFileToClipboard(const QString& FileName, int& Result)
{
    modBmpDataStore::Packed packed;
    QString error;
    Result = BmpFileStore::pFilePack(FileName, packed, error);
    if (Result != 0) {
        showInfo(error);
        return;
    }
    // Kept so Save Picture can write exactly the picture that was copied.
    m_picture = packed.picture;
    m_pctData->setPixmap(QPixmap::fromImage(m_picture));
    showInfo(modBmpDataStore::pInfoText(QStringLiteral("Bitmap Create"), packed.info));
    QGuiApplication::clipboard()->setImage(m_picture);
}

void frmBmpFileStore::browse()
{
    if (std::optional<QString> path = m_dialogs.openFileName(
            this, QStringLiteral("File to Pack"), QString(), everyFile()))
        m_fileName->setText(*path);
}

void frmBmpFileStore::savePicture()
{
    // Saving needs a picture packed in this window; the clipboard is not read.
    if (m_picture.isNull()) {
        showInfo(QStringLiteral("Pack a file first: there is no picture to save."));
        return;
    }
    const std::optional<SaveDialogAnswer> answer = m_dialogs.saveFileName(
        this, QStringLiteral("Save Picture"), QString(), QString(),
        {BmpFileStore::pictureFilter()});
    // Cancelling the dialog does nothing and shows nothing.
    if (!answer)
        return;
    QString error;
    if (BmpFileStore::pPictureSave(m_picture, answer->path, error) != 0)
        showInfo(error);
    else
        showInfo(QStringLiteral("Picture saved: ") + answer->path);
}

// Asks for the picture first and then the target. Cancelling either one stops before any file is
// read or written.
void frmBmpFileStore::unpackPicture()
{
    const std::optional<QString> picture = m_dialogs.openFileName(
        this, QStringLiteral("Picture to Unpack"), QString(), {BmpFileStore::pictureFilter()});
    if (!picture)
        return;
    const std::optional<SaveDialogAnswer> target = m_dialogs.saveFileName(
        this, QStringLiteral("Save Unpacked File"), QString(), QString(), everyFile());
    if (!target)
        return;
    modBmpDataStore::Info info;
    QString error;
    if (BmpFileStore::pPictureUnpack(*picture, target->path, info, error) != 0) {
        showInfo(error);
        return;
    }
    // The info text is followed by the path the data was written to.
    showInfo(modBmpDataStore::pInfoText(QStringLiteral("Bitmap Read"), info)
             + QStringLiteral("\r\nSaved: ") + target->path);
}

// The texts are built with CR LF; the box gets them with LF line ends.
void frmBmpFileStore::showInfo(const QString& text)
{
    QString shown = text;
    m_info->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}
