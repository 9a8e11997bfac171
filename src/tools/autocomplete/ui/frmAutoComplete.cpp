// The auto-complete list pop-up.
#include "tools/autocomplete/ui/frmAutoComplete.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "platform/ByteText.h"
#include "tools/autocomplete/PopUpPlacement.h"
#include "tools/autocomplete/modAutoComplete.h"
#include "tools/autocomplete/ui/frmAutoCompleteFuncInfo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

// The window is 412 by 367. The header sits at x 1 and is 386 wide; the list fills the area below
// it.
frmAutoComplete::frmAutoComplete(const art::ArtRegistry& art, modAutoComplete& library,
                                 std::function<void(const std::string&)> insertText,
                                 QWidget* owner)
    : AutoCompletePopUp(art, owner, 412, 367, 1, 386), m_art(art), m_library(library),
      m_insertText(std::move(insertText))
{
    setWindowTitle(QStringLiteral("Auto Complete"));
    lstFunctions = new QListWidget(this);
    lstFunctions->setFrameShape(QFrame::NoFrame);
    lstFunctions->setFont(pointFont("Consolas", 9.75));
    // The list takes the header's palette, so both share the dark look.
    lstFunctions->setPalette(header()->palette());
    lstFunctions->setGeometry(1, 22, 409, 343);
    // A row change refreshes the info pop-up. This happens during pFillList too, because
    // placeBeside has already shown the window.
    connect(lstFunctions, &QListWidget::currentRowChanged, this, &frmAutoComplete::pShowFuncInfo);
    connect(lstFunctions, &QListWidget::itemDoubleClicked, this,
            &frmAutoComplete::pInsertSelected);
    connect(this, &AutoCompletePopUp::closeClicked, this, &frmAutoComplete::pClose);
    // Key preview: Esc and Enter are seen first, wherever the focus is in the window.
    installEventFilter(this);
    // Key presses go to the focused list, not to the window, so the list is filtered as well.
    // Enter only counts when it comes from there.
    lstFunctions->installEventFilter(this);
    dragBy(lstFunctions->viewport());
    tmrFormMove.setInterval(100);
    connect(&tmrFormMove, &QTimer::timeout, this, &frmAutoComplete::tmrFormMove_Timer);
}

void frmAutoComplete::pShow(QWidget* OwnerForm, int PosX, int PosY, bool, bool)
{
    m_owner = OwnerForm;
    // The owner's corner is recorded now, so the first follow tick sees no move.
    if (OwnerForm)
        m_ownerSeen = windowPlace(*OwnerForm).topLeft();
    placeBeside(OwnerForm, QPoint(PosX, PosY), false);
    const QRect screen = screenArea(OwnerForm);
    if (OwnerForm && screen.isValid()) {
        // PosY lies kPopUpBelowCaret below the caret line's top. With the owner's top at 50 and
        // PosY 210, the line's top is 50 + 210 - 10 = 250 screen pixels.
        const int lineTop = m_ownerSeen.y() + PosY - modAutoComplete::kPopUpBelowCaret;
        moveFromOwner(OwnerForm, listPopUpPlace(windowPlace(*this), lineTop, screen));
    }
    pFillList();
    // This is called again after the fill, so the info pop-up also opens when the list stays empty
    // and no row change is signalled.
    pShowFuncInfo();
    raise();
    activateWindow();
    lstFunctions->setFocus();
    // The follow starts only once the placement is final.
    tmrFormMove.start();
}

void frmAutoComplete::pFillList()
{
    header()->setText(fromSingleBytes(m_library.pGetLibImportLine()));
    lstFunctions->clear();
    const int count = m_library.pGetLibFuncCnt();
    for (int i = 0; i < count; ++i) {
        const std::string entry = m_library.pGetLibFunc(i, false);
        // Entries that come back empty are not listed.
        if (!entry.empty())
            lstFunctions->addItem(fromSingleBytes(entry));
    }
    if (lstFunctions->count() > 0)
        lstFunctions->setCurrentRow(0);
}

// The info pop-up opens with its top-left corner at the list's top-right corner; once open it
// stays where it is.
void frmAutoComplete::pShowFuncInfo()
{
    if (!isVisible())
        return;
    if (!m_info) {
        m_info = new frmAutoCompleteFuncInfo(m_art, this);
        // The info pop-up is created once, at the list's right edge with a zero offset; later
        // selections only change its text.
        m_info->pShow(this, 0, 0, true, false);
    }
    const int index = lstFunctions->currentRow();
    m_info->pUpdateText(fromSingleBytes(m_library.pGetLibFunc(index, false)),
                        fromSingleBytes(m_library.pGetLibFuncInfo(index)));
}

void frmAutoComplete::pInsertSelected()
{
    // bareName gives the text written at the caret, such as "sin(".
    const std::string name = m_library.pGetLibFunc(lstFunctions->currentRow(), true);
    // An empty name inserts nothing, but the pop-ups close either way.
    if (m_insertText && !name.empty())
        m_insertText(name);
    pClose();
}

void frmAutoComplete::pClose()
{
    // The timer stops first, so no later tick moves a closing window.
    tmrFormMove.stop();
    // m_info is null when the info pop-up was already closed by its own button.
    if (m_info)
        m_info->close();
    close();
}

void frmAutoComplete::tmrFormMove_Timer()
{
    if (!m_owner)
        return;
    const QPoint corner = windowPlace(*m_owner).topLeft();
    if (corner == m_ownerSeen)
        return;
    m_ownerSeen = corner;
    // When the owner moves from (100, 50) to (150, 80) with offset (200, 370), the list goes to
    // (350, 450). A drag's new offset is kept the same way.
    moveWindowTo(*this, corner + m_offset);
}

bool frmAutoComplete::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            pClose();
            // Esc is consumed whether it comes from the window or from the list.
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == lstFunctions) {
            pInsertSelected();
            return true;
        }
    }
    // Other events go to the base filter, which handles the viewport drag.
    return AutoCompletePopUp::eventFilter(watched, event);
}
