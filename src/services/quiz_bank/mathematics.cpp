#include "quiz_service.h"

// Mathematics: the right answer is stored first.
QList<QuizQuestion> QuizService::_getMathematicsQuestions()
{
    return {
    };
}
