#include "quiz_service.h"

#include <QTest>

class TestQuizService : public QObject
{
    Q_OBJECT
private slots:
    void unknownSubjectGivesEmptyList();
};

void TestQuizService::unknownSubjectGivesEmptyList()
{
    QVERIFY(QuizService::getQuestionsForSubject(QStringLiteral("mathematics")).isEmpty());
}

QTEST_GUILESS_MAIN(TestQuizService)
#include "tst_quiz_service.moc"
