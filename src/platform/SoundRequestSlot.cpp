/*
 * Passes one path at a time between two threads, with one mutex over all the state and one
 * condition variable for every change. post() fills pending_, take() empties it and counts the
 * sound as in hand until the next take(), and quit() clears it and ends the wait.
 */
#include "platform/SoundRequestSlot.h"

namespace qelmora::platform {

bool SoundRequestSlot::post(const QString& path)
{
    {
        const std::lock_guard lock(mutex_);
        if (output_ != Output::Open || quitting_)
            return false;
        pending_ = path;
    }
    changed_.notify_all();
    return true;
}

void SoundRequestSlot::quit()
{
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        pending_.reset();
    }
    changed_.notify_all();
}

SoundRequestSlot::Output SoundRequestSlot::output() const
{
    const std::lock_guard lock(mutex_);
    return output_;
}

bool SoundRequestSlot::hasEnded() const
{
    const std::lock_guard lock(mutex_);
    return ended_;
}

bool SoundRequestSlot::waitForOutput(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return output_ != Output::Opening; });
    return output_ == Output::Open;
}

bool SoundRequestSlot::waitForIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] {
        // Both must be clear: pending_ is a sound not yet taken, handling_ one that was taken and
        // is still being worked on. After an end or a failed opening there is nothing left to wait
        // for.
        return ended_ || output_ == Output::Unavailable || (output_ == Output::Open && !pending_ && !handling_);
    });
}

bool SoundRequestSlot::waitForEnd(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return ended_; });
}

void SoundRequestSlot::setOpened(bool open)
{
    {
        const std::lock_guard lock(mutex_);
        output_ = open ? Output::Open : Output::Unavailable;
    }
    changed_.notify_all();
}

std::optional<QString> SoundRequestSlot::take()
{
    std::unique_lock lock(mutex_);
    handling_ = false;
    // Coming back here finishes the previous sound, which waitForIdle() may be waiting for, so it
    // is woken before this thread sleeps.
    changed_.notify_all();
    changed_.wait(lock, [this] { return quitting_ || pending_.has_value(); });
    if (quitting_)
        return std::nullopt;
    std::optional<QString> path = std::move(pending_);
    // A moved-from optional still holds a value; without the reset the next take() would return at
    // once.
    pending_.reset();
    handling_ = true;
    return path;
}

bool SoundRequestSlot::hasNewer() const
{
    const std::lock_guard lock(mutex_);
    // Quitting counts as newer, so the sound in hand is given up then too.
    return pending_.has_value() || quitting_;
}

bool SoundRequestSlot::isQuitting() const
{
    const std::lock_guard lock(mutex_);
    return quitting_;
}

void SoundRequestSlot::setEnded()
{
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

} // namespace qelmora::platform
