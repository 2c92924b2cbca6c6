#include "quiz_service.h"

// Science: the right answer is stored first.
QList<QuizQuestion> QuizService::_getScienceQuestions()
{
    return {
    };
}
