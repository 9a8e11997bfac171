// The auto-complete info pop-up.
#include "tools/autocomplete/ui/frmAutoCompleteFuncInfo.h"

#include "controls/ui/ScreenPlacement.h"
#include "tools/autocomplete/PopUpPlacement.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The window is 417 by 187, and its header sits at x 2 and is 392 wide.
frmAutoCompleteFuncInfo::frmAutoCompleteFuncInfo(const art::ArtRegistry& art, QWidget* owner)
    : AutoCompletePopUp(art, owner, 417, 187, 2, 392)
{
    setWindowTitle(QStringLiteral("Function Info"));
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setReadOnly(true);
    txtInfo->setFrameShape(QFrame::NoFrame);
    txtInfo->setFocusPolicy(Qt::NoFocus);
    // The text box copies the header's font and palette, set by darkTextBox in the base.
    txtInfo->setFont(header()->font());
    txtInfo->setPalette(header()->palette());
    txtInfo->setGeometry(2, 22, 413, 163);
    // The close button closes only this pop-up. The list's QPointer then goes null, and the next
    // row change creates a new one.
    connect(this, &AutoCompletePopUp::closeClicked, this, &QWidget::close);
}

void frmAutoCompleteFuncInfo::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight,
                                    bool)
{
    placeBeside(OwnerForm, QPoint(PosX, PosY), AlignToRight);
    const QRect screen = screenArea(OwnerForm);
    // Only a right-aligned pop-up is fitted to the screen; a left-aligned one keeps its place.
    if (OwnerForm && AlignToRight && screen.isValid())
        moveFromOwner(OwnerForm,
                      infoPopUpPlace(windowPlace(*this), windowPlace(*OwnerForm), screen));
}

void frmAutoCompleteFuncInfo::pUpdateText(const QString& HeaderText, const QString& InfoText)
{
    header()->setText(HeaderText);
    QString text = InfoText;
    // CR LF pairs become single line breaks before the text is set.
    txtInfo->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
