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

QTEST_GUILESS_MAIN(TestQuestionSetList)
#include "tst_question_set_list.moc"
