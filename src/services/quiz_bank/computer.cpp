#include "quiz_service.h"

// Computer: the right answer is stored first.
QList<QuizQuestion> QuizService::_getComputerQuestions()
{
    return {
    };
}
