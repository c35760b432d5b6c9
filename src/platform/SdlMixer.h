#pragma once

#include <QByteArray>
#include <QString>

struct Mix_Chunk;

namespace qelmora::platform {

class SoundRequestSlot;

// The sounds of one open output, on its single mixing channel: the one
// playing and the default sound. Lives on the audio thread, with the output.
class SdlMixer {
public:
    static constexpr int kChannels = 1;

    // defaultSound is the WAV file played in place of one that cannot be.
    explicit SdlMixer(QByteArray defaultSound);
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Stops the sound that is playing, then reads, decodes and starts the
    // file, or the default sound in its place; nothing starts if the slot
    // already holds a newer sound.
    void play(const QString& path, const SoundRequestSlot& slot);

private:
    Mix_Chunk* defaultSound();

    QByteArray defaultSound_;
    Mix_Chunk* current_ = nullptr;
    Mix_Chunk* default_ = nullptr;
};

} // namespace qelmora::platform
