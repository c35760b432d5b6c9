#include "platform/SdlMixer.h"

#include "platform/SdlLibrary.h"
#include "platform/SoundRequestSlot.h"
#include "platform/WaveClip.h"

#include <QBuffer>
#include <optional>
#include <utility>

namespace qelmora::platform {

namespace {
constexpr int kChannel = 0;
constexpr Uint32 kPieceBytes = 64 * 1024;

// A mixer lives on the audio thread once the output is open, so the
// libraries are loaded.
const SdlLibrary& sdl()
{
    return *sdlLibrary();
}

// SDL_mixer's own loader keeps the whole buffer its conversion needed, four
// to sixteen times the sound; a stream converts piece by piece into a buffer
// of the sound's size.
Mix_Chunk* convert(const SDL_AudioSpec& sampleFormat, const Uint8* samples, Uint32 length)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (sdl().QuerySpec(&rate, &format, &channels) == 0)
        return nullptr;
    SDL_AudioStream* stream = sdl().NewAudioStream(sampleFormat.format, sampleFormat.channels, sampleFormat.freq,
                                                   format, static_cast<Uint8>(channels), rate);
    if (!stream)
        return nullptr;
    const Uint64 inFrameBytes = static_cast<Uint64>(SDL_AUDIO_BITSIZE(sampleFormat.format)) / 8 * sampleFormat.channels;
    const Uint64 outFrameBytes = static_cast<Uint64>(SDL_AUDIO_BITSIZE(format)) / 8 * static_cast<Uint64>(channels);
    // Whole frames only, in pieces of whole frames.
    const auto inBytes = static_cast<Uint32>(length - length % inFrameBytes);
    const auto pieceBytes = static_cast<Uint32>(kPieceBytes - kPieceBytes % inFrameBytes);
    const Uint64 outFrames = inBytes / inFrameBytes * static_cast<Uint64>(rate) / sampleFormat.freq + 1;
    // Room for the resampler's rounding and its flushed tail.
    const Uint64 capacity = (outFrames + 4096) * outFrameBytes;
    auto* out = static_cast<Uint8*>(sdl().Malloc(capacity));
    Uint64 used = 0;
    bool ok = out != nullptr;
    const auto drain = [&] {
        while (ok && used < capacity && sdl().AudioStreamAvailable(stream) > 0) {
            const int got = sdl().AudioStreamGet(stream, out + used, static_cast<int>(SDL_min(capacity - used, Uint64{kPieceBytes})));
            ok = got >= 0;
            if (got <= 0)
                break;
            used += static_cast<Uint64>(got);
        }
    };
    for (Uint32 at = 0; ok && at < inBytes; at += pieceBytes) {
        ok = sdl().AudioStreamPut(stream, samples + at, static_cast<int>(SDL_min(pieceBytes, inBytes - at))) == 0;
        drain();
    }
    ok = ok && sdl().AudioStreamFlush(stream) == 0;
    drain();
    sdl().FreeAudioStream(stream);
    used -= used % outFrameBytes;
    if (!ok || used == 0) {
        sdl().Free(out);
        return nullptr;
    }
    Mix_Chunk* chunk = sdl().QuickLoad_RAW(out, static_cast<Uint32>(used));
    if (!chunk) {
        sdl().Free(out);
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
    SDL_RWops* file = sdl().RWFromConstMem(clip->wave().constData(), static_cast<int>(clip->wave().size()));
    SDL_AudioSpec sampleFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!file || !sdl().LoadWAV_RW(file, 1, &sampleFormat, &samples, &length))
        return nullptr;
    clip.reset();
    Mix_Chunk* chunk =
        sampleFormat.freq > 0 && sampleFormat.channels > 0 ? convert(sampleFormat, samples, length) : nullptr;
    sdl().FreeWAV(samples);
    return chunk;
}

} // namespace

SdlMixer::SdlMixer(QByteArray defaultSound)
    : defaultSound_(std::move(defaultSound))
{
}

SdlMixer::~SdlMixer()
{
    sdl().HaltChannel(kChannel);
    sdl().FreeChunk(current_);
    sdl().FreeChunk(default_);
}

void SdlMixer::play(const QString& path, const SoundRequestSlot& slot)
{
    // One sound at a time: the new one stops the old one at once, before it
    // is read.
    sdl().HaltChannel(kChannel);
    sdl().FreeChunk(current_);
    current_ = nullptr;
    std::optional<WaveClip> clip = WaveClip::readFile(path);
    if (slot.hasNewer())
        return; // replaced while it was read
    current_ = decode(std::move(clip));
    Mix_Chunk* chunk = current_ ? current_ : defaultSound();
    if (chunk && !slot.hasNewer())
        sdl().PlayChannel(kChannel, chunk, 0);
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
