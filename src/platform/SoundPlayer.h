#pragma once

#include <QString>

namespace qelmora::platform {

// Plays a sound file asynchronously, one sound at a time: a new sound stops
// the one that is playing. A file that exists but cannot be played plays
// the program's short default sound instead. The program's is
// SdlSoundPlayer; tests record the sounds asked for.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playAsync(const QString& path) = 0;
    // Opens the audio output ahead of the first sound, so that no click
    // waits for it.
    virtual void prepare() {}
    // Stops the sound and closes the audio output, as the program ends.
    virtual void shutdown() {}
};

} // namespace qelmora::platform
