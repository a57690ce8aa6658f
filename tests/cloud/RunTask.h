// Runs a task to its end on the event loop (tests); rethrows its exception.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace testing_cloud {

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T>* out, std::exception_ptr* ex, bool* done)
{
    try {
        out->emplace(co_await std::move(task));
    } catch (...) {
        *ex = std::current_exception();
    }
    *done = true;
}

inline QCoro::Task<> driveVoid(QCoro::Task<> task, std::exception_ptr* ex, bool* done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *ex = std::current_exception();
    }
    *done = true;
}

template <class T>
T runTask(QCoro::Task<T> task)
{
    std::optional<T> out;
    std::exception_ptr ex;
    bool done = false;
    auto d = drive(std::move(task), &out, &ex, &done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    if (ex)
        std::rethrow_exception(ex);
    return std::move(*out);
}

inline void runTask(QCoro::Task<> task)
{
    std::exception_ptr ex;
    bool done = false;
    auto d = driveVoid(std::move(task), &ex, &done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    if (ex)
        std::rethrow_exception(ex);
}

} // namespace testing_cloud
