#pragma once

#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <future>

struct Mix_Chunk;

namespace qelmora::platform {

// Sound through SDL2_mixer on a single mixing channel, which gives the
// one-sound-at-a-time rule. The audio device is opened in the background by
// prepare(), or at the first sound; without one the program stays silent.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void playAsync(const QString& path) override;
    // Starts opening the audio output on a worker thread: probing for a
    // device can take a tenth of a second, which start-up should not wait for.
    void prepare() override;

    // Whether the audio output could be opened (opens it if not tried yet).
    bool isAvailable();
    // Stops the sound and closes the audio output.
    void shutdown() override;

private:
    enum class DeviceState { NotTried, Open, Unavailable };

    bool openDevice();
    static bool openOutput();
    Mix_Chunk* loadDefaultSound();

    DeviceState state_ = DeviceState::NotTried;
    std::future<bool> opening_;
    Mix_Chunk* current_ = nullptr;
    QByteArray defaultSoundBytes_;
};

} // namespace qelmora::platform
