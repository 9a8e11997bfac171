// The help pop-up of the tool windows: an always-on-top window that sizes itself to its text.
#pragma once

#include "controls/HelpPopupLayout.h"

#include <QWidget>

class Clock;
class QLabel;
class QPlainTextEdit;
class TextMeasure;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmHelpPopup : public QWidget {
    Q_OBJECT
public:
    frmHelpPopup(const TextMeasure& measure, const art::ArtRegistry& art, const Clock& clock,
                 QWidget* parent = nullptr);

    // Replaces text and caption and resizes to the text. Left and Top place the window only when
    // it is not shown yet. The caller's Text is emptied and its two counters set to 0. Graphic,
    // when given, is copied above the text (GraphicWidth x GraphicHeight from its top left).
    void pUpdateAndShow(int Left, int Top, const QString& Caption, QString& Text,
                        int& LineLenMax, int& LineNum, QWidget* OwnerForm,
                        const QImage* Graphic = nullptr, int GraphicWidth = 0,
                        int GraphicHeight = 0);

    // The frame's close button: the pop-up closes and forgets its place.
    void CloseRequest();
    bool isShownFlag() const { return m_shown; }
    QString caption() const { return m_caption; }
    QPlainTextEdit* textBox() { return m_text; }
    ctlFormSmallStyle* frame() { return m_frame; }
    const HelpPopupLayout& layout() const { return m_layout; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    const TextMeasure& m_measure;
    ctlFormSmallStyle* m_frame = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_graphic = nullptr;
    HelpPopupLayout m_layout;
    QString m_caption;
    bool m_shown = false;
};
