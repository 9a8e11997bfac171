// The terminal properties dialog: its controls, their loading and the apply step.
#include "run/ui/frmTerminalProps.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "controls/ui/PointFont.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

// A frameless tool dialog of fixed size that edits two terminal settings: the docking choice and
// clearing on run. The list index is stored as the Docking value. The OK button only closes the
// dialog. While m_filling is set, the change handlers return early, so loading the controls in
// pFillValues writes nothing. Each change the user makes writes the setting, calls the optional
// propsUpdate callback and saves the terminal section of the INI file. pShow and pUpdateAndShow
// both reload the controls from the settings, so a change made elsewhere is shown.
frmTerminalProps::frmTerminalProps(Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Terminal Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(250, 136);
    setFont(arialFont(9));
    m_filling = true;
    auto* frame = new QGroupBox(QStringLiteral("General"), this);
    frame->setGeometry(6, 22, 239, 78);
    auto* label = new QLabel(QStringLiteral("Docking:"), frame);
    label->setGeometry(10, 20, 60, 20);
    m_docking = new QComboBox(frame);
    m_docking->setFont(arialFont(8.25));
    m_docking->setGeometry(72, 18, 150, 22);
    // The list's order is the stored value: index 0 is no docking, 1 is right of the editor, 2 is
    // under it.
    m_docking->addItems({QStringLiteral("No Docking"), QStringLiteral("To Right of Editor"),
                         QStringLiteral("Under Editor")});
    connect(m_docking, &QComboBox::currentIndexChanged, this, &frmTerminalProps::cboValue_Click);
    m_clearOnRun = new QCheckBox(QStringLiteral("Clear All on Run"), frame);
    m_clearOnRun->setGeometry(10, 48, 200, 20);
    connect(m_clearOnRun, &QCheckBox::toggled, this, &frmTerminalProps::chkValue_Click);
    m_ok = new ctlButtonGroup(m_parts.art, false, this);
    BtnGrpProps block = singleButtonProps(QStringLiteral("OK"), 60, 182, 106);
    m_ok->pSetBtnGrpProps(block);
    // With WA_DeleteOnClose set, closing also deletes the dialog.
    connect(m_ok, &ctlButtonGroup::BtnClick, this, &QWidget::close);
    m_filling = false;
    // The frame is built after the controls and takes the whole dialog as its client.
    m_frame = new ctlFormSmallStyle(this, m_parts.art, m_parts.clock);
    m_frame->Client(this);
    m_frame->uCaption(windowTitle());
    m_frame->uStayOnTop(true);
}

void frmTerminalProps::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    // The dialog is shown and placed before its values are loaded; m_filling keeps that loading
    // from writing back.
    show();
    if (OwnerForm)
        moveToolDialog(*this, *OwnerForm, PosX, PosY, AlignToRight);
    pFillValues();
}

void frmTerminalProps::pUpdateAndShow(int Left, int Top)
{
    pFillValues();
    moveOnScreen(*this, QPoint(Left, Top));
    // Setting a window flag can hide a widget that is already shown, so show() comes after it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
}

void frmTerminalProps::pFillValues()
{
    // The handlers do not act while the controls are loaded: showing writes nothing.
    m_filling = true;
    m_docking->setCurrentIndex(m_parts.settings.Terminal.Docking);
    m_clearOnRun->setChecked(m_parts.settings.Terminal.ClearOnRun);
    m_filling = false;
}

void frmTerminalProps::cboValue_Click(int index)
{
    // Index -1, which the list reports when it has no current item, is ignored.
    if (m_filling || index < 0)
        return;
    m_parts.settings.Terminal.Docking = index;
    pApply();
}

void frmTerminalProps::chkValue_Click(bool checked)
{
    if (m_filling)
        return;
    m_parts.settings.Terminal.ClearOnRun = checked;
    pApply();
}

void frmTerminalProps::pApply()
{
    // An empty callback is skipped; the section is saved either way.
    if (m_parts.propsUpdate)
        m_parts.propsUpdate();
    m_parts.saver.pIniFile_SaveSections(isecTERMINAL);
}
