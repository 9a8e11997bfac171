// The assistant window: its controls, the request and the typing.
#include "effects/jokes/ui/frmAiAssistant.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "effects/jokes/JokeArt.h"
#include "effects/jokes/ui/JokeWindowFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

// Builds the fixed 500 x 349 layout: the banner, the prompt, the button, the request box and the
// read-only answer box. The frame is added last, after the title it copies as its caption has been
// set.
frmAiAssistant::frmAiAssistant(QWidget* owner, modAiAssistant& module, const art::ArtRegistry& art,
                               const Clock& clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_model(module)
{
    setWindowTitle(QStringLiteral("AI Assistant"));
    // With WA_DeleteOnClose, closing destroys the window, so no pointer to it may be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(500, 349);
    pctColor = new QLabel(this);
    pctColor->setGeometry(63, 23, JokeArt::kBannerWidth, JokeArt::kBannerHeight);
    pctColor->setPixmap(QPixmap::fromImage(JokeArt::assistantBanner()));
    lblFixed = new QLabel(QStringLiteral("What can I help you do?"), this);
    lblFixed->setFont(arialFont(14, true));
    lblFixed->setGeometry(61, 118, 312, 30);
    ctlButtonGroup1 = new ctlButtonGroup(art, false, this);
    BtnGrpProps block = singleButtonProps(QStringLiteral("Enter request"), 120, 373, 125);
    ctlButtonGroup1->pSetBtnGrpProps(block);
    // Any click of the group asks for an answer, whatever button index it reports.
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, [this](int) { request(); });
    txtInput = new QPlainTextEdit(this);
    txtInput->setFont(arialFont(11));
    txtInput->setGeometry(7, 151, 485, 59);
    // The filter lets eventFilter see Enter in the request box before the editor inserts a line
    // break.
    txtInput->installEventFilter(this);
    txtResult = new QPlainTextEdit(this);
    txtResult->setFont(arialFont(11));
    txtResult->setGeometry(7, 216, 485, 125);
    txtResult->setReadOnly(true);
    connect(&Timer1, &QTimer::timeout, this, &frmAiAssistant::Timer1_Timer);
    ctlFormSmallStyle1 = addJokeFrame(*this, art, clock);
}

void frmAiAssistant::pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool)
{
    showBesideOwner(*this, OwnerForm, PosX, PosY, AlignToRight);
    takeKeyboard(*this, txtInput);
}

// Enter in the request box asks, like the button; it does not start a new line.
bool frmAiAssistant::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInput && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            request();
            return true;
        }
    }
    // Every other event, and every event of any other object, goes to the base class as usual.
    return QWidget::eventFilter(watched, event);
}

// The model is told of the request first, then the answer box is cleared. QTimer::start restarts a
// timer that is already running, so a request made while typing starts the typing again at the 100
// ms interval.
void frmAiAssistant::request()
{
    m_model.request();
    txtResult->clear();
    Timer1.setInterval(AiAssistantModel::kTypingMs);
    Timer1.start();
}

// Each tick asks the model for one more character. When typingTick returns false, the timer stops
// and the box keeps its last text. Otherwise the model's whole shown text replaces the box
// contents.
void frmAiAssistant::Timer1_Timer()
{
    if (!m_model.typingTick()) {
        Timer1.stop();
        return;
    }
    txtResult->setPlainText(m_model.shownText());
}
