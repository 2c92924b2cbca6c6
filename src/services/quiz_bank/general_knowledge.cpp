#include "quiz_service.h"

// General Knowledge: the right answer is stored first.
QList<QuizQuestion> QuizService::_getGeneralKnowledgeQuestions()
{
    return {
    };
}
