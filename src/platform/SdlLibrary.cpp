/*
 * Fills a table of function pointers from SDL_mixer's shared library at run time and hands out its
 * address. sdlLibrary() runs load() once behind a flag, and load() opens the library and resolves
 * each name in turn. The result is kept even when it is null, so a failed load is not tried again.
 */
#include "platform/SdlLibrary.h"

#include <dlfcn.h>
#include <mutex>

namespace qelmora::platform {

namespace {
// SDL_mixer's library name for every 2.x release; it loads SDL with it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool resolve(void* library, Function& function, const char* name)
{
    // dlsym gives an untyped pointer and the cast takes its type from the field, so the name
    // passed must be that of the field's own function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Kept loaded to the end: the audio thread may outlive everything else.
const SdlLibrary* load()
{
    // RTLD_NOW binds undefined symbols here, so a missing one fails this call and not a later one.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static SdlLibrary sdl;
    // The SDL names are found through the mixer's handle because dlsym also searches a library's
    // dependencies. The first missing name stops the chain, and the table is then withheld as a
    // whole.
    const bool complete = resolve(library, sdl.SetHint, "SDL_SetHint")
        && resolve(library, sdl.InitSubSystem, "SDL_InitSubSystem")
        && resolve(library, sdl.QuitSubSystem, "SDL_QuitSubSystem")
        && resolve(library, sdl.CreateThread, "SDL_CreateThread")
        && resolve(library, sdl.DetachThread, "SDL_DetachThread")
        && resolve(library, sdl.RWFromConstMem, "SDL_RWFromConstMem")
        && resolve(library, sdl.LoadWAV_RW, "SDL_LoadWAV_RW")
        && resolve(library, sdl.FreeWAV, "SDL_FreeWAV")
        && resolve(library, sdl.NewAudioStream, "SDL_NewAudioStream")
        && resolve(library, sdl.AudioStreamPut, "SDL_AudioStreamPut")
        && resolve(library, sdl.AudioStreamGet, "SDL_AudioStreamGet")
        && resolve(library, sdl.AudioStreamAvailable, "SDL_AudioStreamAvailable")
        && resolve(library, sdl.AudioStreamFlush, "SDL_AudioStreamFlush")
        && resolve(library, sdl.FreeAudioStream, "SDL_FreeAudioStream")
        && resolve(library, sdl.Malloc, "SDL_malloc")
        && resolve(library, sdl.Free, "SDL_free")
        && resolve(library, sdl.OpenAudio, "Mix_OpenAudio")
        && resolve(library, sdl.CloseAudio, "Mix_CloseAudio")
        && resolve(library, sdl.AllocateChannels, "Mix_AllocateChannels")
        && resolve(library, sdl.QuerySpec, "Mix_QuerySpec")
        && resolve(library, sdl.QuickLoad_RAW, "Mix_QuickLoad_RAW")
        && resolve(library, sdl.HaltChannel, "Mix_HaltChannel")
        && resolve(library, sdl.FreeChunk, "Mix_FreeChunk")
        && resolve(library, sdl.PlayChannel, "Mix_PlayChannel");
    return complete ? &sdl : nullptr;
}
} // namespace

const SdlLibrary* sdlLibrary()
{
    static std::once_flag once;
    static const SdlLibrary* library = nullptr;
    std::call_once(once, [] { library = load(); });
    return library;
}

} // namespace qelmora::platform
