// The assistant's two answers and their typing.
#include "effects/jokes/AiAssistantModel.h"

QString AiAssistantModel::firstReply()
{
    return QStringLiteral("Why are you using AI?  Can't you write your own code?  ") +
           QStringLiteral("I can't believe you even tried this feature!  ") +
           QStringLiteral("Don't you want to learn how to code?");
}

QString AiAssistantModel::laterReply()
{
    return QStringLiteral("Are you actually trying this again?  ") +
           QStringLiteral("This will be reported to the teacher.");
}

void AiAssistantModel::request()
{
    // The count is read before it is raised, so only the first request of the run gets firstReply.
    // The count lives in the module, so a new model still answers with laterReply.
    m_reply = m_module.useCounter == 0 ? firstReply() : laterReply();
    m_shown = 0;
    m_typing = true;
    ++m_module.useCounter;
}

bool AiAssistantModel::typingTick()
{
    // Once the whole reply shows, typing ends and false is returned. A reply of n characters takes
    // n true ticks and then one false.
    if (m_shown >= int(m_reply.size())) {
        m_typing = false;
        return false;
    }
    ++m_shown;
    return true;
}
