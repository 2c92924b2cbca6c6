#include "quiz_service.h"

// Biology: the right answer is stored first.
QList<QuizQuestion> QuizService::_getBiologyQuestions()
{
    return {
    };
}
