#include "quiz_service.h"

// Chemistry: the right answer is stored first.
QList<QuizQuestion> QuizService::_getChemistryQuestions()
{
    return {
    };
}
