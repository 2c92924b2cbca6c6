#include "quiz_service.h"

// History: the right answer is stored first.
QList<QuizQuestion> QuizService::_getHistoryQuestions()
{
    return {
    };
}
