#include "platform/SdlSoundPlayer.h"

#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#include <future>
#include <memory>

namespace qelmora::platform {

namespace {
constexpr int kChannel = 0;
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr auto kDefaultSoundResource = ":/sound/default.wav";
} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer()
{
    shutdown();
}

bool SdlSoundPlayer::openOutput()
{
    // The program's own signal handling stays in place: SDL would otherwise
    // swallow SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

void SdlSoundPlayer::prepare()
{
    if (state_ != DeviceState::NotTried || opening_.valid())
        return;
    // On a thread of SDL's own: SDL keeps data for every thread that calls
    // it and frees it only when one of its own threads ends.
    auto task = std::make_unique<std::packaged_task<bool()>>(&SdlSoundPlayer::openOutput);
    opening_ = task->get_future();
    const auto run = [](void* data) {
        const std::unique_ptr<std::packaged_task<bool()>> opening(static_cast<std::packaged_task<bool()>*>(data));
        (*opening)();
        return 0;
    };
    if (SDL_Thread* thread = SDL_CreateThread(run, "audio-open", task.get())) {
        task.release();
        SDL_DetachThread(thread);
    } else {
        (*task)();
    }
}

bool SdlSoundPlayer::openDevice()
{
    if (state_ != DeviceState::NotTried)
        return state_ == DeviceState::Open;
    // Every use of the mixer happens on this thread, after the opening has
    // finished.
    const bool open = opening_.valid() ? opening_.get() : openOutput();
    state_ = open ? DeviceState::Open : DeviceState::Unavailable;
    return open;
}

bool SdlSoundPlayer::isAvailable()
{
    return openDevice();
}

Mix_Chunk* SdlSoundPlayer::loadDefaultSound()
{
    if (defaultSoundBytes_.isEmpty()) {
        QFile file(kDefaultSoundResource);
        if (file.open(QIODevice::ReadOnly))
            defaultSoundBytes_ = file.readAll();
    }
    if (defaultSoundBytes_.isEmpty())
        return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(defaultSoundBytes_.constData(),
                                           static_cast<int>(defaultSoundBytes_.size()));
    return stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
}

void SdlSoundPlayer::playAsync(const QString& path)
{
    if (!openDevice())
        return;
    // One sound at a time: the new sound replaces the old one.
    Mix_HaltChannel(kChannel);
    if (current_) {
        Mix_FreeChunk(current_);
        current_ = nullptr;
    }
    current_ = Mix_LoadWAV(QFile::encodeName(path).constData());
    if (!current_)
        current_ = loadDefaultSound();
    if (current_)
        Mix_PlayChannel(kChannel, current_, 0);
}

void SdlSoundPlayer::shutdown()
{
    if (opening_.valid())
        openDevice();
    if (state_ != DeviceState::Open)
        return;
    Mix_HaltChannel(kChannel);
    if (current_) {
        Mix_FreeChunk(current_);
        current_ = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = DeviceState::NotTried;
}

} // namespace qelmora::platform
