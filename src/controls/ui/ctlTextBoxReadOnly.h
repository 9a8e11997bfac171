// The read-only, Python-coloured text viewer of the file explorer's preview.
#pragma once

#include "controls/TextViewerModel.h"
#include "controls/ui/DrawnControl.h"

class modTextSize;

class ctlTextBoxReadOnly : public DrawnControl {
    Q_OBJECT
public:
    ctlTextBoxReadOnly(modEditorSyntaxColor& syntax, const modTextSize& textSize,
                       QWidget* parent = nullptr);

    // Font "Consolas" 12, empty text, drawn; the arguments are accepted and not used.
    void pInit(int InstanceIdx, const QString& FilePathWName, const QString& FileName);
    void pRedraw();
    void pSetFontHeight(int FontHeight);
    int pFileOpen(const QString& FilePathWithName);
    std::optional<int> pFileOpenSample(const QString& Code, const QString& Name);
    QWidget* pGetHWnd() { return this; }
    void pUpdatePosSize(int Left, int Top, int Width, int Height, bool UpdateWindow);
    void pSetColors() {}

    const TextViewerModel& model() const { return m_model; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();
    void draw();

    const modTextSize& m_textSize;
    TextViewerModel m_model;
    QString m_fontName = QStringLiteral("Consolas");
    int m_fontHeight = 12;
};
