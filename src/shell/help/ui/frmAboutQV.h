// The about box: a topmost picture window without a title bar, dragged with the left button,
// with "Don't show again" (the [Startup] Fast setting) and "Close".
#pragma once

#include <QWidget>

class IniSectionSaver;
class ShellChrome;
class ctlButtonGroup;
struct AppSettings;

class frmAboutQV final : public QWidget {
    Q_OBJECT
public:
    frmAboutQV(QWidget* owner, AppSettings& settings, IniSectionSaver& saver, ShellChrome& chrome);

    void ctlBtnClose_BtnClick(int ButtonIdx);
    // 3: the first button's box is ticked (no about box at start), 2: unticked.
    int checkState() const;
    ctlButtonGroup* buttons() const { return ctlBtnClose; }

signals:
    // The Close button was pressed (pFormAboutEvent(0)); the box unloads itself after it.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showCheckState();

    AppSettings& m_settings;
    IniSectionSaver& m_saver;
    ctlButtonGroup* ctlBtnClose = nullptr;
    int mlngDragX = 0;
    int mlngDragY = 0;
    bool mblnDragging = false;
};
