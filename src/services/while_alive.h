// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <type_traits>
#include <utility>

// Continuations that belong to an object which may be gone before the future
// finishes (a screen left while its load runs, a service torn down at exit).
//
//     future.then(whileAlive(this, [this](QList<QuizAttempt> attempts) { ... }));
//
// Qt 6.4's QFuture::then(context, ...) asserts that the context still lives
// when the future finishes; with the assertions compiled out it drops the
// continuation. whileAlive does the latter in every build: the function runs
// only while the object lives, on the thread that finishes the future (here
// always the event loop's); once the object is gone nothing runs, and a
// continuation that gives a future gives a cancelled one.
namespace WhileAlive {

template<typename T>
inline constexpr bool isFuture = false;
template<typename T>
inline constexpr bool isFuture<QFuture<T>> = true;

template<typename Function, typename Signature = decltype(&Function::operator())>
struct Guarded;

template<typename Function, typename Class, typename Result, typename... Args>
struct Guarded<Function, Result (Class::*)(Args...) const>
{
    QPointer<QObject> object;
    Function function;

    Result operator()(Args... args) const
    {
        if (object)
            return function(std::forward<Args>(args)...);
        if constexpr (std::is_void_v<Result>) {
            return;
        } else {
            static_assert(isFuture<Result>, "a continuation of a gone object has no value to give");
            return Result(); // an empty QFuture is a cancelled one
        }
    }
};

} // namespace WhileAlive

template<typename Function>
WhileAlive::Guarded<Function> whileAlive(QObject *object, Function function)
{
    return {object, std::move(function)};
}
