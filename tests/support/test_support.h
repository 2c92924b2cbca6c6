#pragma once

#include <QFuture>
#include <QTest>

namespace TestSupport {

// Runs the event loop until the future has finished; false on timeout.
template<typename T>
[[nodiscard]] bool waitFor(const QFuture<T> &future, int timeoutMs = 5000)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

// Puts QStandardPaths in test mode and starts every test from an empty store.
void useFreshStore();

} // namespace TestSupport
