#include "platform/SdlAudioThread.h"

#include "platform/SdlMixer.h"
#include "platform/SoundRequestSlot.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace qelmora::platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

std::atomic<int> runningThreads{0};

// Never destroyed: a thread left waiting for a hung output may still hold it
// while the program ends.
std::mutex& outputInUse()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

struct Start {
    std::shared_ptr<SoundRequestSlot> slot;
    QByteArray defaultSound;
};

bool openOutput()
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
    Mix_AllocateChannels(SdlMixer::kChannels);
    return true;
}

void closeOutput()
{
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int run(void* data)
{
    std::unique_ptr<Start> start(static_cast<Start*>(data));
    SoundRequestSlot& slot = *start->slot;
    {
        const std::lock_guard output(outputInUse());
        if (slot.isQuitting()) {
            slot.setOpened(false); // left before it had the output
        } else {
            const bool open = openOutput();
            slot.setOpened(open);
            if (open) {
                {
                    SdlMixer mixer(std::move(start->defaultSound));
                    while (const std::optional<QString> path = slot.take())
                        mixer.play(*path, slot);
                }
                closeOutput();
            }
        }
    }
    const std::shared_ptr<SoundRequestSlot> keep = std::move(start->slot);
    start.reset();
    --runningThreads;
    keep->setEnded();
    return 0;
}
} // namespace

bool SdlAudioThread::start(std::shared_ptr<SoundRequestSlot> slot, QByteArray defaultSound)
{
    auto start = std::make_unique<Start>(Start{slot, std::move(defaultSound)});
    ++runningThreads;
    // A thread of SDL's own: SDL keeps data for every thread that calls it
    // and frees it only when one of its own threads ends.
    SDL_Thread* thread = SDL_CreateThread(run, "audio", start.get());
    if (!thread) {
        --runningThreads;
        slot->setOpened(false);
        slot->setEnded();
        return false;
    }
    start.release();
    SDL_DetachThread(thread);
    return true;
}

int SdlAudioThread::running()
{
    return runningThreads;
}

} // namespace qelmora::platform
