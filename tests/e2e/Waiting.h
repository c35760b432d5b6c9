#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace qelmora::e2e {

// How long the program may take to show something that it should show. A
// case waits for the event itself and stops waiting as soon as it is seen.
inline constexpr int kShowTimeoutMs = 10000;
inline constexpr int kReactTimeoutMs = 3000;
// When a case checks that something does NOT change, there is no event to
// wait for: it gives the program this long to react, many times what a
// move or a click takes it, and then looks.
inline constexpr int kSettleMs = 400;

// Polls the condition until it holds or the time is up.
template <class Condition>
bool waitFor(int timeoutMs, Condition&& condition, int pollMs = 15)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(static_cast<unsigned long>(pollMs));
    }
}

} // namespace qelmora::e2e
