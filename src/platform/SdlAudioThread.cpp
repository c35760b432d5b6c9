#include "platform/SdlAudioThread.h"

#include "platform/SdlLibrary.h"
#include "platform/SdlMixer.h"
#include "platform/SoundRequestSlot.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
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

// A thread that could not be had: the output is unavailable, and no thread
// is left to end.
void endWithoutThread(const std::shared_ptr<SoundRequestSlot>& slot)
{
    --runningThreads;
    slot->setOpened(false);
    slot->setEnded();
}

bool openOutput(const SdlLibrary& sdl)
{
    // The program's own signal handling stays in place: SDL would otherwise
    // swallow SIGINT and SIGTERM.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl.AllocateChannels(SdlMixer::kChannels);
    return true;
}

void closeOutput(const SdlLibrary& sdl)
{
    sdl.CloseAudio();
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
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
            const SdlLibrary& sdl = *sdlLibrary();
            const bool open = openOutput(sdl);
            slot.setOpened(open);
            if (open) {
                {
                    SdlMixer mixer(std::move(start->defaultSound));
                    while (const std::optional<QString> path = slot.take())
                        mixer.play(*path, slot);
                }
                closeOutput(sdl);
            }
        }
    }
    const std::shared_ptr<SoundRequestSlot> keep = std::move(start->slot);
    start.reset();
    --runningThreads;
    keep->setEnded();
    return 0;
}

// Loads the libraries, then hands over to a thread of SDL's own: SDL keeps
// data for every thread that calls it and frees it only when one of its own
// threads ends. Neither waits for the other.
void launch(std::unique_ptr<Start> start)
{
    const SdlLibrary* sdl = sdlLibrary();
    SDL_Thread* thread = sdl ? sdl->CreateThread(run, "audio", start.get()) : nullptr;
    if (!thread) {
        const std::shared_ptr<SoundRequestSlot> slot = std::move(start->slot);
        start.reset();
        endWithoutThread(slot);
        return;
    }
    start.release();
    sdl->DetachThread(thread);
}
} // namespace

bool SdlAudioThread::start(std::shared_ptr<SoundRequestSlot> slot, QByteArray defaultSound)
{
    auto start = std::make_unique<Start>(Start{slot, std::move(defaultSound)});
    ++runningThreads;
    // Loading the libraries takes a while the first time: not on the page
    // thread.
    try {
        std::thread(launch, std::move(start)).detach();
    } catch (const std::system_error&) {
        endWithoutThread(slot);
        return false;
    }
    return true;
}

int SdlAudioThread::running()
{
    return runningThreads;
}

} // namespace qelmora::platform
