#include "platform/SdlMixer.h"

#include "platform/SoundRequestSlot.h"
#include "platform/WaveClip.h"

#include <QBuffer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <optional>
#include <utility>

namespace qelmora::platform {

namespace {
constexpr int kChannel = 0;
constexpr Uint32 kPieceBytes = 64 * 1024;

// SDL_mixer's own loader keeps the whole buffer its conversion needed, four
// to sixteen times the sound; a stream converts piece by piece into a buffer
// of the sound's size.
Mix_Chunk* convert(const SDL_AudioSpec& spec, const Uint8* samples, Uint32 length)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0)
        return nullptr;
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, format,
                                                 static_cast<Uint8>(channels), rate);
    if (!stream)
        return nullptr;
    const Uint64 inFrameBytes = static_cast<Uint64>(SDL_AUDIO_BITSIZE(spec.format)) / 8 * spec.channels;
    const Uint64 outFrameBytes = static_cast<Uint64>(SDL_AUDIO_BITSIZE(format)) / 8 * static_cast<Uint64>(channels);
    // Whole frames only, in pieces of whole frames.
    const auto inBytes = static_cast<Uint32>(length - length % inFrameBytes);
    const auto pieceBytes = static_cast<Uint32>(kPieceBytes - kPieceBytes % inFrameBytes);
    const Uint64 outFrames = inBytes / inFrameBytes * static_cast<Uint64>(rate) / spec.freq + 1;
    // Room for the resampler's rounding and its flushed tail.
    const Uint64 capacity = (outFrames + 4096) * outFrameBytes;
    auto* out = static_cast<Uint8*>(SDL_malloc(capacity));
    Uint64 used = 0;
    bool ok = out != nullptr;
    const auto drain = [&] {
        while (ok && used < capacity && SDL_AudioStreamAvailable(stream) > 0) {
            const int got = SDL_AudioStreamGet(stream, out + used, static_cast<int>(SDL_min(capacity - used, Uint64{kPieceBytes})));
            ok = got >= 0;
            if (got <= 0)
                break;
            used += static_cast<Uint64>(got);
        }
    };
    for (Uint32 at = 0; ok && at < inBytes; at += pieceBytes) {
        ok = SDL_AudioStreamPut(stream, samples + at, static_cast<int>(SDL_min(pieceBytes, inBytes - at))) == 0;
        drain();
    }
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    used -= used % outFrameBytes;
    if (!ok || used == 0) {
        SDL_free(out);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(out, static_cast<Uint32>(used));
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples too
    return chunk;
}

// Decodes the clip, which is let go as soon as its samples are out.
Mix_Chunk* decode(std::optional<WaveClip> clip)
{
    if (!clip)
        return nullptr;
    SDL_RWops* file = SDL_RWFromConstMem(clip->wave().constData(), static_cast<int>(clip->wave().size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!file || !SDL_LoadWAV_RW(file, 1, &spec, &samples, &length))
        return nullptr;
    clip.reset();
    Mix_Chunk* chunk = spec.freq > 0 && spec.channels > 0 ? convert(spec, samples, length) : nullptr;
    SDL_FreeWAV(samples);
    return chunk;
}

} // namespace

SdlMixer::SdlMixer(QByteArray defaultSound)
    : defaultSound_(std::move(defaultSound))
{
}

SdlMixer::~SdlMixer()
{
    Mix_HaltChannel(kChannel);
    Mix_FreeChunk(current_);
    Mix_FreeChunk(default_);
}

void SdlMixer::play(const QString& path, const SoundRequestSlot& slot)
{
    // One sound at a time: the new one stops the old one at once, before it
    // is read.
    Mix_HaltChannel(kChannel);
    Mix_FreeChunk(current_);
    current_ = nullptr;
    std::optional<WaveClip> clip = WaveClip::readFile(path);
    if (slot.hasNewer())
        return; // replaced while it was read
    current_ = decode(std::move(clip));
    Mix_Chunk* chunk = current_ ? current_ : defaultSound();
    if (chunk && !slot.hasNewer())
        Mix_PlayChannel(kChannel, chunk, 0);
}

Mix_Chunk* SdlMixer::defaultSound()
{
    if (!default_ && !defaultSound_.isEmpty()) {
        QBuffer buffer(&defaultSound_);
        buffer.open(QIODevice::ReadOnly);
        default_ = decode(WaveClip::read(buffer));
    }
    return default_;
}

} // namespace qelmora::platform
