#pragma once

#include <SDL.h>
#include <dlfcn.h>

#include <stdexcept>

// SDL brings some fifty shared libraries along, and loading them takes far longer than all else
// between two turns. A game program needs none of them under the menu, so SDL is not linked: the
// window's owner loads it, and in this namespace the names below stand for its functions.

namespace trumlix {

/// Must come before any call of SDL. The library then stays for the life of the process.
inline void LoadSdl() {
    constexpr const char* NEWEST_FUNCTION_IN_USE = "SDL_SetTextureScaleMode";
    if (dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_GLOBAL) == nullptr ||
        dlsym(RTLD_DEFAULT, NEWEST_FUNCTION_IN_USE) == nullptr) {
        throw std::runtime_error(dlerror());
    }
}

template <typename Signature>
struct LoadedFunction;

template <typename Result, typename... Parameters>
struct LoadedFunction<Result(Parameters...)> {
    const char* name;

    Result operator()(Parameters... arguments) const {
        return reinterpret_cast<Result (*)(Parameters...)>(dlsym(RTLD_DEFAULT, name))(arguments...);
    }
};

// A function that is called but missing here is an error when the programs are linked.
// NOLINTBEGIN(bugprone-macro-parentheses, readability-identifier-naming)
#define FROM_SDL(name) inline constexpr LoadedFunction<decltype(::name)> name = {#name}
FROM_SDL(SDL_ClearQueuedAudio);
FROM_SDL(SDL_CloseAudioDevice);
FROM_SDL(SDL_CreateRenderer);
FROM_SDL(SDL_CreateTexture);
FROM_SDL(SDL_CreateWindow);
FROM_SDL(SDL_DestroyRenderer);
FROM_SDL(SDL_DestroyTexture);
FROM_SDL(SDL_DestroyWindow);
FROM_SDL(SDL_GetCurrentVideoDriver);
FROM_SDL(SDL_GetDisplayBounds);
FROM_SDL(SDL_GetDisplayUsableBounds);
FROM_SDL(SDL_GetError);
FROM_SDL(SDL_GetRendererOutputSize);
FROM_SDL(SDL_GetWindowSize);
FROM_SDL(SDL_Init);
FROM_SDL(SDL_InitSubSystem);
FROM_SDL(SDL_OpenAudioDevice);
FROM_SDL(SDL_PauseAudioDevice);
FROM_SDL(SDL_PollEvent);
FROM_SDL(SDL_QueueAudio);
FROM_SDL(SDL_Quit);
FROM_SDL(SDL_RenderClear);
FROM_SDL(SDL_RenderCopy);
FROM_SDL(SDL_RenderPresent);
FROM_SDL(SDL_SetHint);
FROM_SDL(SDL_SetRenderTarget);
FROM_SDL(SDL_SetTextureScaleMode);
FROM_SDL(SDL_ShowCursor);
FROM_SDL(SDL_ShowWindow);
FROM_SDL(SDL_UpdateTexture);
// NOLINTEND(bugprone-macro-parentheses, readability-identifier-naming)
#undef FROM_SDL

}  // namespace trumlix
