#include "quiz_service.h"

// Spoken English: the right answer is stored first.
QList<QuizQuestion> QuizService::_getSpokenEnglishQuestions()
{
    return {
    };
}
