// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

// The state behind CoursesScreen: the subjects of the catalogue and the driver of the
// grid's entrance animation, which plays once when the state is first completed,
// or, when it is held then, once it is let go.
class CoursesScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Maps with the keys name, icon, color and quizCount, in catalogue order.
    Q_PROPERTY(QVariantList subjects READ subjects CONSTANT)
    Q_PROPERTY(int subjectCount READ subjectCount CONSTANT)
    // The entrance driver's value: 0 until it starts, then linearly to 1 over 800 ms.
    Q_PROPERTY(double entranceProgress READ entranceProgress NOTIFY entranceProgressChanged)
    // Keeps the entrance from starting, as while the screen is built out of
    // sight; has no effect once it has started.
    Q_PROPERTY(bool entranceHeld READ entranceHeld WRITE setEntranceHeld NOTIFY entranceHeldChanged)
    // With reduced motion the cards are whole at once: the entrance ends (or
    // never starts) at 1.
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged)

public:
    static constexpr int entranceDurationMs = 800;

    explicit CoursesScreenState(QObject *parent = nullptr);
    ~CoursesScreenState() override;

    [[nodiscard]] QVariantList subjects() const;
    [[nodiscard]] static int subjectCount();
    [[nodiscard]] double entranceProgress() const { return _entranceProgress; }
    [[nodiscard]] bool entranceHeld() const { return _entranceHeld; }
    void setEntranceHeld(bool held);
    [[nodiscard]] bool reduceMotion() const { return _reduceMotion; }
    void setReduceMotion(bool reduce);
    // Whether the entrance's driver runs now.
    [[nodiscard]] bool entranceRunning() const;

    // Grid geometry: 3 columns above 600 units of width, else 2; cards share the
    // width left after an inset of 16 on each side and gaps of 12, at 3 : 2.
    Q_INVOKABLE static int columnsForWidth(double width);
    Q_INVOKABLE static double cardWidth(double gridWidth, int columns);
    Q_INVOKABLE static double cardHeight(double cardWidth);

    // The scale of card `index` of `count` at driver value v: each card starts
    // a little later than the one before, all finish together, eased out.
    Q_INVOKABLE static double entranceScale(int index, int count, double v);

    // The catalogue position picked by a millisecond of the clock (0 to 999).
    Q_INVOKABLE static int randomPickIndex(int millisecond);
    // The position picked by the millisecond of the present local time.
    Q_INVOKABLE static int pickRandomIndex();

    Q_INVOKABLE QVariantMap subjectAt(int index) const;

    void classBegin() override {}
    // Starts the entrance animation, once, unless it is held.
    void componentComplete() override;

Q_SIGNALS:
    void entranceProgressChanged();
    void entranceHeldChanged();
    void reduceMotionChanged();

private:
    void _setEntranceProgress(double progress);
    void _startEntrance();

    QVariantAnimation *_controller = nullptr;
    double _entranceProgress = 0.0;
    bool _entranceHeld = false;
    bool _reduceMotion = false;
};
