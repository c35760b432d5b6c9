#pragma once

#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <chrono>
#include <memory>

namespace qelmora::platform {

class SoundRequestSlot;

// Sound through SDL2_mixer, all of it on an audio thread of its own (see
// SdlAudioThread): the page thread only hands over the path and never waits
// for the audio system, whether it is opening, hung or playing. The output
// opens in the background from prepare(), or at the first sound; sounds
// asked for before it is open, or when there is none, are silent.
class SdlSoundPlayer final : public SoundPlayer {
public:
    enum class Output { NotStarted, Opening, Open, Unavailable };

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void playAsync(const QString& path) override;
    void prepare() override;

    // Stops the sound and lets the output go: an open output is closed (the
    // call gives that a moment, no more); one still opening is left to the
    // audio thread, which closes it if it ever opens. A later sound opens a
    // new output.
    void shutdown() override;

    Output output() const;

    // For tests and tools, never the pages: wait at most the timeout for the
    // output to open (true when it did; starts it if need be), for every
    // sound asked for to have been handled (read, decoded and started, or
    // dropped), or for the output shut down last to have been closed and its
    // thread to have ended.
    bool waitForOutput(std::chrono::milliseconds timeout);
    bool waitForIdle(std::chrono::milliseconds timeout) const;
    bool waitForClose(std::chrono::milliseconds timeout) const;

private:
    std::shared_ptr<SoundRequestSlot> slot_;
    std::shared_ptr<SoundRequestSlot> shutDown_;
};

} // namespace qelmora::platform
