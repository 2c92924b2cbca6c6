#include "quiz_service.h"

// Sanskrit: the right answer is stored first.
QList<QuizQuestion> QuizService::_getSanskritQuestions()
{
    return {
    };
}
