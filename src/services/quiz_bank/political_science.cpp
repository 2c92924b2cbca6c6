#include "quiz_service.h"

// Political Science: the right answer is stored first.
QList<QuizQuestion> QuizService::_getPoliticalScienceQuestions()
{
    return {
    };
}
