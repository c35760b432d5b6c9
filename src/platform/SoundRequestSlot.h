#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace qelmora::platform {

// Where the page thread leaves sounds for the audio thread, and where the
// audio thread tells how its output went. The page thread only posts and
// never waits for the audio system: a sound asked for while the output is
// still opening is dropped (a click comes at once or not at all), and a
// newer sound replaces one that the audio thread has not taken yet, as a
// new sound stops the one that is playing.
class SoundRequestSlot {
public:
    enum class Output { Opening, Open, Unavailable };

    // The page thread's side. post() is false when the sound was dropped.
    bool post(const QString& path);
    void quit();
    Output output() const;
    bool hasEnded() const;
    // For tests and tools, never the pages: wait at most the timeout for the
    // output to have opened or failed (true when open), for the audio thread
    // to have handled every sound asked for, or for it to have closed the
    // output and ended.
    bool waitForOutput(std::chrono::milliseconds timeout) const;
    bool waitForIdle(std::chrono::milliseconds timeout) const;
    bool waitForEnd(std::chrono::milliseconds timeout) const;

    // The audio thread's side.
    void setOpened(bool open);
    // Waits for the next sound; empty once quitting. The sound taken before
    // counts as handled.
    std::optional<QString> take();
    // Whether a sound is waiting, which replaces the one in hand.
    bool hasNewer() const;
    bool isQuitting() const;
    void setEnded();

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Output output_ = Output::Opening;
    std::optional<QString> pending_;
    bool handling_ = false;
    bool quitting_ = false;
    bool ended_ = false;
};

} // namespace qelmora::platform
