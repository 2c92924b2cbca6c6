#include "quiz_service.h"

// Geography: the right answer is stored first.
QList<QuizQuestion> QuizService::_getGeographyQuestions()
{
    return {
    };
}
