// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review/answer_recorder.h"

#include "review/review_service.h"

#include <algorithm>

using namespace std::chrono;

void AnswerRecorder::startRun()
{
    _outcomes.clear();
    _mistakeCount = 0;
}

void AnswerRecorder::showing(int /*position*/)
{
    _shownAt = _clock.monotonic();
}

bool AnswerRecorder::answer(int position, const QString &subject, const QuizQuestion &question,
                            AnswerOutcome outcome)
{
    if (_outcomes.contains(position))
        return false;
    _outcomes.insert(position, outcome);
    if (outcome != AnswerOutcome::Right)
        ++_mistakeCount;
    if (_review) {
        const auto took = std::max(duration_cast<milliseconds>(_clock.monotonic() - _shownAt), milliseconds(0));
        _lastWrite = _review->record(subject, question, outcome, took);
    }
    return true;
}

QList<int> AnswerRecorder::mistakes() const
{
    QList<int> positions;
    for (auto it = _outcomes.cbegin(); it != _outcomes.cend(); ++it) {
        if (it.value() != AnswerOutcome::Right)
            positions.append(it.key());
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

QFuture<void> AnswerRecorder::written() const
{
    // The log writes in the order handed in: the last answer on disk means all are.
    if (!_lastWrite.isValid() || _lastWrite.isFinished())
        return QtFuture::makeReadyFuture();
    QFuture<bool> last = _lastWrite;
    return last.then([](bool) {});
}
