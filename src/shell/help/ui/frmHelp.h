// The help window: a row of topic buttons, a heading list shown only when the topic has
// headings, and the topic's text. The texts and the topic codes live in modHelp.
#pragma once

#include <QWidget>

class Clock;
class QListWidget;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
class modHelp;
namespace art {
class ArtRegistry;
}

class frmHelp final : public QWidget {
    Q_OBJECT
public:
    frmHelp(modHelp& help, const art::ArtRegistry& art, const Clock& clock);

    // Shows the window beside its owner, on the current topic (General after a close).
    void pShow(QWidget* OwnerForm);
    // Closing hides the window and sets the topic back to General for the next opening.
    void unload();

    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    void lstTopics_Click(int Index);
    QPlainTextEdit* txtHelp() const { return m_text; }
    QListWidget* lstTopics() const { return m_topics; }
    ctlButtonGroup* buttons() const { return m_buttons; }
    QString caption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void pShowTopic();
    void pLayout(int headingCount);

    modHelp& m_help;
    ctlFormSmallStyle* m_frame = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QListWidget* m_topics = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QString m_caption;
    int m_headingCount = 0;
};
