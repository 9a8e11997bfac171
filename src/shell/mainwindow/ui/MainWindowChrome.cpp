// The main window's frame, tab strip, button rows and view scroll bars.
#include "shell/mainwindow/ui/MainWindowChrome.h"

#include "controls/ButtonGroupModel.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"
#include "controls/ui/ctlViewScrollBar.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/Color.h"
#include "editor/EditorInput.h"
#include "shell/mainwindow/MainWindowScrolls.h"
#include "shell/ui/ShellChrome.h"

#include <QEvent>
#include <QWidget>

namespace {

// The vertical bar's width and the horizontal bar's height; the editor supplies the other side's
// length.
constexpr int kBarThickness = 17;

int rgb(int red, int green, int blue)
{
    return int(Color::fromRgb(red, green, blue).value());
}

} // namespace

// The frame is built first because the Run row is made its child; the 250 ms hover timer only runs
// once a pointer is over a bar.
MainWindowChrome::MainWindowChrome(QWidget& window, ShellChrome& chrome, EditorInput& editor,
                                   MainWindowMenuHooks& hooks)
    : QObject(&window), m_window(window), m_chrome(chrome), m_editor(editor), m_hooks(hooks)
{
    buildFrame();
    buildTabStrip();
    buildRows();
    buildViewScrolls();
    tmrViewScrolls.setInterval(250);
    connect(&tmrViewScrolls, &QTimer::timeout, this, &MainWindowChrome::tmrViewScrolls_Timer);
}

void MainWindowChrome::buildFrame()
{
    ctlFormStyle1 = new ctlFormStyle(&m_window, m_chrome.art());
    ctlFormStyle* frame = ctlFormStyle1;
    connect(frame, &ctlFormStyle::MenuShow, this, [this] {
        if (m_hooks.menuShow)
            m_hooks.menuShow();
    });
    connect(frame, &ctlFormStyle::MenuHide, this, &MainWindowChrome::menuHide);
    connect(frame, &ctlFormStyle::HelpShow, this, &MainWindowChrome::HelpShow);
    connect(frame, &ctlFormStyle::CloseRequest, this, &MainWindowChrome::CloseRequest);
    // On a resize start the frame's object extents are reset to zero, handled on the frame itself.
    connect(frame, &ctlFormStyle::ResizeStart, frame,
            [frame] { frame->pUpdateObjectExtents(0, 0, 0, 0); });
    connect(frame, &ctlFormStyle::ResizeDone, this, &MainWindowChrome::ResizeDone);
    // Only keys from Left to Down in VirtualKey's order leave as ArrowKeyDown; any other key is
    // dropped.
    connect(frame, &ctlFormStyle::KeyDown, this, [this](VirtualKey keyCode, int shift) {
        if (keyCode >= VirtualKey::Left && keyCode <= VirtualKey::Down)
            emit ArrowKeyDown(keyCode, shift);
    });
    connect(frame, &ctlFormStyle::PopUpMenuShow, this, [this] {
        if (m_hooks.titleBarPopUpMenu)
            m_hooks.titleBarPopUpMenu();
    });
}

void MainWindowChrome::buildTabStrip()
{
    ctlTabGroup1 = new ctlTabGroup(m_chrome.art(), m_chrome.textSize(), &m_window);
    // A set tabClick hook takes the whole click; without one the editor switches to the tab and
    // the menu bar window is hidden.
    connect(ctlTabGroup1, &ctlTabGroup::TabClick, this, [this](int tabIdx) {
        if (m_hooks.tabClick) {
            m_hooks.tabClick(tabIdx);
            return;
        }
        m_editor.pEditor_FileTabClick(tabIdx);
        menuHide();
    });
    // The tab's menu click and its pop-up request open the same menu, and nothing happens without
    // the hook.
    auto popUp = [this](int tabIdx) {
        if (m_hooks.tabPopUpMenu)
            m_hooks.tabPopUpMenu(tabIdx);
    };
    connect(ctlTabGroup1, &ctlTabGroup::TabMenuClick, this, popUp);
    connect(ctlTabGroup1, &ctlTabGroup::PopUpMenuShow, this, popUp);
}

void MainWindowChrome::buildRows()
{
    // The Run row stands in the title bar, so it is a child of the bar and stays above it.
    const bool largeText = m_chrome.largeText();
    ctlButtonGroup1 = new ctlButtonGroup(m_chrome.art(), largeText, ctlFormStyle1);
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            emit RunClick();
        else if (index == 1)
            emit UndoClick();
    });
    // The icon row: button 0 opens the preferences, 1 and 2 zoom the editor by +1 and -1; other
    // indexes do nothing.
    ctlButtonGroup2 = new ctlButtonGroup(m_chrome.art(), largeText, &m_window);
    connect(ctlButtonGroup2, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            emit PreferencesClick();
        else if (index == 1)
            m_editor.pEditor_Zoom(1);
        else if (index == 2)
            m_editor.pEditor_Zoom(-1);
    });
}

void MainWindowChrome::buildViewScrolls()
{
    // Index 0 is the vertical bar and 1 the horizontal; the horizontal stays hidden until
    // pViewScrollsUpdate finds it wanted. The filter lets a press on either bar close the menu.
    for (int index = 0; index < 2; ++index) {
        auto* bar = new ctlViewScrollBar(m_chrome.art(), &m_window);
        pctViewScroll[index] = bar;
        bar->installEventFilter(this);
        connect(bar, &ctlViewScrollBar::Scroll, this, [this, index] { pViewScrollRoute(index); });
        connect(bar, &ctlViewScrollBar::PointerOver, this, [this] { tmrViewScrolls.start(); });
    }
    pctViewScroll[1]->hide();
}

// The icon row sits 90 pixels from the right and 20 from the bottom, the same numbers relayout
// keeps on a resize.
void MainWindowChrome::load()
{
    setUpFrame();
    const int width = m_window.width();
    const int height = m_window.height();
    BtnGrpProps icons;
    icons.CustomStyle = 1;
    icons.Count = 3;
    icons.PosX = width - 90;
    icons.PosY = height - 20;
    icons.CornerColor = rgb(32, 32, 96);
    ctlButtonGroup2->pSetBtnGrpProps(icons);
    ctlButtonGroup2->pSetReturnFocusWnd(&m_window);

    ctlTabGroup1->pSetPosAndSize(3, 21, width - 6, 19);
    ctlTabGroup1->pSetProps(30);
    ctlTabGroup1->pRedraw();
    ctlTabGroup1->pSetReturnFocusWnd(&m_window);
    m_wheel.pSubClassMouseWheel_Hook(&m_window, *this);
}

// The second caption is kept in m_caption2 as well, as pCaptionSet does, so the field matches what
// the frame shows.
void MainWindowChrome::setUpFrame()
{
    ctlFormStyle* frame = ctlFormStyle1;
    frame->Client(&m_window);
    frame->uCaption("QV Coder");
    frame->uCaptionPosShift(-40);
    frame->uMenuButton(true);
    frame->uStayOnTopButton(false);
    frame->uStayOnTop(false);
    frame->uHelpButton(true);
    frame->uMinimizeButton(true);
    frame->uMaximizeButton(true);
    frame->uBorderPctBoxs(true);
    frame->uResizable(true);
    frame->uKeyEventsSend(true);
    frame->uCaption2("Untitled");
    m_caption2 = "Untitled";
    frame->uCaption2PosShift(270);
    frame->uUseBotRightPctBox(true);
    frame->uStayOpenOnClose(true);
    frame->pRefresh();
    frame->pUpdateSizeLimits(362, 1800, 200, 1000);
}

void MainWindowChrome::relayout(int width, int height)
{
    // The icon row keeps to the bottom right corner and the tab strip spans the window; the
    // Run row and the status box keep their places.
    ctlButtonGroup2->move(width - 90, height - 20);
    ctlTabGroup1->pSetPosAndSize(3, 21, width - 6, 19);
    ctlTabGroup1->pRedraw();
}

void MainWindowChrome::pCaptionSet(const QString& text)
{
    m_caption2 = text;
    ctlFormStyle1->uCaption2(text);
}

// SaveMark marks the tab when tabText is exactly "y" and clears the mark for any other text; an
// unknown task changes nothing.
void MainWindowChrome::pFileTabTask(TabTask task, int tabIdx, const QString& tabText)
{
    switch (task) {
    case TabTask::AddBehind:
        ctlTabGroup1->pTabAdd(tabIdx, tabText);
        break;
    case TabTask::Add:
        ctlTabGroup1->pTabAdd(tabIdx, tabText, true);
        break;
    case TabTask::Remove:
        ctlTabGroup1->pTabDelete(tabIdx);
        break;
    case TabTask::Text:
        ctlTabGroup1->pTabTextSet(tabIdx, tabText, true);
        break;
    case TabTask::Raise:
        ctlTabGroup1->pSetTabRaised(tabIdx);
        break;
    case TabTask::MoveLeft:
        ctlTabGroup1->pTabMoveLeft(tabIdx);
        break;
    case TabTask::MoveRight:
        ctlTabGroup1->pTabMoveRight(tabIdx);
        break;
    case TabTask::SaveMark:
        ctlTabGroup1->pSetTabNeedToSave(tabIdx, tabText == "y");
        break;
    default:
        break;
    }
}

// Mode 1 shows Upload (58 wide) and mode 0 Run (40 wide) beside Undo; any other mode hands the
// group a BtnGrpProps left at its defaults.
void MainWindowChrome::pSetModeButtons(int mode)
{
    BtnGrpProps props;
    if (mode == 0 || mode == 1) {
        const bool board = mode == 1;
        props.Count = 2;
        props.Caption[0] = board ? "Upload" : "Run";
        props.Caption[1] = "Undo";
        props.BtnWidth[0] = board ? 58 : 40;
        props.BtnWidth[1] = 52;
        props.BtnGap[0] = 1;
        props.Style = 1;
        props.PosX = 150;
        props.PosY = 1;
        props.Color = rgb(16, 128, 139);
        props.CornerColor = props.Color;
        if (board)
            ctlButtonGroup1->pSetBtnSmallIcon(1, 2, 4, 4, 5);
        else
            ctlButtonGroup1->pSetBtnSmallIcon(1, 0, 5, 4, 3);
        ctlButtonGroup1->pSetBtnSmallIcon(2, 1, 5, 4, 7);
    }
    ctlButtonGroup1->pSetBtnGrpProps(props);
    ctlButtonGroup1->pSetReturnFocusWnd(&m_window);
}

// The horizontal rect is asked first: its visibility, kept in m_hasHorzBar, decides whether that
// bar is filled, shown and routed.
void MainWindowChrome::pViewScrollsUpdate(ScrollUpdates updateBits)
{
    ctlViewScrollBar* vert = pctViewScroll[0];
    ctlViewScrollBar* horz = pctViewScroll[1];
    const ViewScrollBarRect horzRect = m_editor.pEditor_GetScrollBarRect(false);
    m_hasHorzBar = horzRect.Visible;
    if (m_hasHorzBar)
        horz->setGeometry(horzRect.X, horzRect.Y, horzRect.Length, kBarThickness);
    const ViewScrollBarRect vertRect = m_editor.pEditor_GetScrollBarRect(true);
    vert->setGeometry(vertRect.X, vertRect.Y, kBarThickness, vertRect.Length);

    MainWindowScrolls::fillFromEditor(vert->bar(), m_editor.pEditor_GetScrollVertValues());
    horz->bar().Visible = !m_hasHorzBar;
    if (m_hasHorzBar)
        MainWindowScrolls::fillFromEditor(horz->bar(), m_editor.pEditor_GetScrollHorzValues());
    // Without the FromValues bit the bars are drawn with fromThumb true.
    const bool fromThumb = !updateBits.testFlag(ScrollUpdate::FromValues);
    if (m_hasHorzBar) {
        horz->show();
        horz->pViewScrollDraw(fromThumb);
    } else {
        horz->hide();
    }
    vert->show();
    vert->pViewScrollDraw(fromThumb);
}

// A Scroll from a bar that is not pressed is ignored, as is one from the hidden horizontal bar; a
// routed value is cached and sent to the editor.
void MainWindowChrome::pViewScrollRoute(int index)
{
    if (index == 1 && !m_hasHorzBar)
        return;
    const ViewScrollBar& bar = pctViewScroll[index]->bar();
    if (!bar.Pressed)
        return;
    if (index == 0)
        mlngScrollVertValue = bar.Value;
    else
        mlngScrollHorzValue = bar.Value;
    m_editor.pEditor_ScrollEvent(bar.Value, index == 0);
}

// The horizontal bar is tested first, then the vertical; each hovered bar checks whether the
// pointer left, and the timer stops once neither is hovered.
void MainWindowChrome::tmrViewScrolls_Timer()
{
    bool hover = false;
    for (int index : {1, 0}) {
        ctlViewScrollBar* bar = pctViewScroll[index];
        if (bar->bar().Hover)
            bar->pViewScrollLeaveTest();
        hover = hover || bar->bar().Hover;
    }
    if (!hover)
        tmrViewScrolls.stop();
}

// At either end of the range the wheel does nothing; otherwise the new value is cached, sent to
// the editor and drawn with fromThumb false.
void MainWindowChrome::pMouseScrollWheel(int direction)
{
    ctlViewScrollBar* vert = pctViewScroll[0];
    if (!MainWindowScrolls::wheelStep(vert->bar(), direction))
        return;
    mlngScrollVertValue = vert->bar().Value;
    m_editor.pEditor_ScrollEvent(mlngScrollVertValue, true);
    vert->pViewScrollDraw(false);
}

// The press is handed on unchanged, so the bar still gets it after the menu is closed.
bool MainWindowChrome::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a view scroll bar also closes the menu bar window.
    if (event->type() == QEvent::MouseButtonPress)
        menuHide();
    return QObject::eventFilter(watched, event);
}

// The hook is optional; without it hiding the menu does nothing.
void MainWindowChrome::menuHide()
{
    if (m_hooks.menuHide)
        m_hooks.menuHide();
}
