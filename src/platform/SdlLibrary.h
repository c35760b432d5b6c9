#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace qelmora::platform {

// The SDL and SDL_mixer calls the audio thread makes, from the libraries
// loaded at the first call instead of at the program's start: SDL_mixer
// brings some forty libraries of its own (its decoders, the sound servers'
// clients), whose loading would otherwise stand between the start and the
// first page.
struct SdlLibrary {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_CreateThread) CreateThread;
    decltype(&::SDL_DetachThread) DetachThread;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&::SDL_FreeWAV) FreeWAV;
    decltype(&::SDL_NewAudioStream) NewAudioStream;
    decltype(&::SDL_AudioStreamPut) AudioStreamPut;
    decltype(&::SDL_AudioStreamGet) AudioStreamGet;
    decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&::SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&::SDL_FreeAudioStream) FreeAudioStream;
    decltype(&::SDL_malloc) Malloc;
    decltype(&::SDL_free) Free;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
};

// Loads the libraries once, from any thread; null when they, or one of the
// calls, cannot be found (the program is then silent).
const SdlLibrary* sdlLibrary();

} // namespace qelmora::platform
