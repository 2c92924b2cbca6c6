#include "quiz_service.h"

// Economics: the right answer is stored first.
QList<QuizQuestion> QuizService::_getEconomicsQuestions()
{
    return {
    };
}
