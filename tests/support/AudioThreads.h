#pragma once

#include "platform/SdlAudioThread.h"

#include <chrono>
#include <thread>

namespace qelmora::testing {

// Waits at most the timeout for every audio thread to have ended: an
// output shut down goes on closing for a moment on its own thread.
inline bool audioThreadsEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (platform::SdlAudioThread::running() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace qelmora::testing
