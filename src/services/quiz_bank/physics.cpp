#include "quiz_service.h"

// Physics: the right answer is stored first.
QList<QuizQuestion> QuizService::_getPhysicsQuestions()
{
    return {
    };
}
