// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_set_list.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QuestionSet setOf(const QString &title, int questions)
{
    QuestionSet set{title, {}};
    for (int i = 0; i < questions; ++i)
        set.questions.append({QStringLiteral("Question %1?").arg(i), {QStringLiteral("a"), QStringLiteral("b")},
                              QStringLiteral("a"), {}});
    return set;
}

QStringList rowsOf(const QuestionSetListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows << QStringLiteral("%1: %2").arg(index.data(QuestionSetListModel::TitleRole).toString())
                    .arg(index.data(QuestionSetListModel::QuestionCountRole).toInt());
    }
    return rows;
}

} // namespace

class TestQuestionSetList : public QObject
{
    Q_OBJECT
private slots:
    void rowsFollowTheStore();
    void cardsReadLikeTheSubjects_data();
    void cardsReadLikeTheSubjects();
};

void TestQuestionSetList::rowsFollowTheStore()
{
    QTemporaryDir folder;
    QuestionSetStore store(folder.filePath("question-sets"), {QStringLiteral("Physics")});
    QString stars;
    QCOMPARE(store.add(setOf("Stars", 3), &stars), QString());

    QuestionSetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy count(&model, &QuestionSetListModel::countChanged);
    QCOMPARE(model.rowCount(), 0);
    model.setStore(&store);
    QCOMPARE(rowsOf(model), QStringList{"Stars: 3"});
    QCOMPARE(model.index(0).data(QuestionSetListModel::SetIdRole).toString(), stars);
    QCOMPARE(model.roleNames().value(QuestionSetListModel::QuestionCountRole), "questionCount");

    QCOMPARE(store.add(setOf("planets", 5000)), QString());
    QCOMPARE(rowsOf(model), (QStringList{"planets: 5000", "Stars: 3"}));
    QCOMPARE(store.rename(stars, "Asteroids"), QString());
    QCOMPARE(rowsOf(model), (QStringList{"Asteroids: 3", "planets: 5000"}));
    QCOMPARE(store.remove(stars), QString());
    QCOMPARE(rowsOf(model), QStringList{"planets: 5000"});
    QCOMPARE(count.count(), 3);

    model.setStore(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestQuestionSetList::cardsReadLikeTheSubjects_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("quizCount");
    QTest::addRow("one") << 1 << "1 Question";
    QTest::addRow("two") << 2 << "2 Questions";
    QTest::addRow("many") << 5000 << "5000 Questions";
}

// A set's card says its count as a subject's does, with the set icon and a
// tint that stays with the title, whatever else is in the store.
void TestQuestionSetList::cardsReadLikeTheSubjects()
{
    QFETCH(int, questions);
    QFETCH(QString, quizCount);
    QTemporaryDir folder;
    QuestionSetStore store(folder.filePath("question-sets"), {});
    QCOMPARE(store.add(setOf("Stars", questions)), QString());
    QuestionSetListModel model;
    model.setStore(&store);
    const QModelIndex stars = model.index(0);
    QCOMPARE(stars.data(QuestionSetListModel::QuizCountRole).toString(), quizCount);
    QCOMPARE(stars.data(QuestionSetListModel::IconRole).toString(), "library_books");
    const QColor tint = stars.data(QuestionSetListModel::ColorRole).value<QColor>();
    QVERIFY(QuestionSetListModel::colors().contains(tint));
    QCOMPARE(tint, QuestionSetListModel::colorFor("Stars"));

    QCOMPARE(store.add(setOf("Comets", 2)), QString());
    QCOMPARE(model.index(1).data(QuestionSetListModel::TitleRole).toString(), "Stars");
    QCOMPARE(model.index(1).data(QuestionSetListModel::ColorRole).value<QColor>(), tint);
    const QHash<int, QByteArray> roles = model.roleNames();
    for (const QByteArray name : {"quizCount", "icon", "color"})
        QVERIFY2(roles.values().contains(name), name.constData());
}

QTEST_GUILESS_MAIN(TestQuestionSetList)
#include "tst_question_set_list.moc"
