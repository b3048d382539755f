#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

// Shared by both programs the start-up benchmark starts, so that both are measured alike: when a
// window's first paint has been done (and flushed), the monotonic clock in nanoseconds is
// printed and the program ends. The benchmark compares it with the moment it started the
// program.
class Eerstebeeld : public QObject
{
public:
    explicit Eerstebeeld(QWidget *venster) : QObject(venster) { venster->installEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        object->removeEventFilter(this);
        // Queued: after this paint and its flush to the screen.
        QTimer::singleShot(0, [] {
            const auto nu = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("eerste_beeld_ns=%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(nu).count()));
            std::fflush(stdout);
            std::_Exit(0);
        });
        return false;
    }
};
