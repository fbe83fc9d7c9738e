#pragma once
// SDL2, opened when the first window opens: a headless run never loads it, nor the forty
// display, sound and input libraries it pulls in.
#include <SDL2/SDL.h>

// Every SDL function the window uses, by its name without the "SDL_" prefix.
#define RUSHLANE_SDL_FUNCTIONS(X)                                                                            \
    X(SetHint) X(Init) X(Quit) X(GetError) X(GetCurrentVideoDriver) X(GL_SetAttribute) X(CreateWindow)        \
    X(DestroyWindow) X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent) X(GL_SetSwapInterval)           \
    X(GL_SwapWindow) X(GL_GetDrawableSize) X(GetWindowSize) X(SetWindowSize) X(SetWindowFullscreen)            \
    X(GetWindowFlags) X(GetWindowDisplayIndex) X(GetCurrentDisplayMode) X(PollEvent) X(SetClipboardText)       \
    X(IsGameController) X(GameControllerOpen) X(GameControllerClose) X(GameControllerGetJoystick)              \
    X(JoystickInstanceID)

struct SdlLibrary {
#define RUSHLANE_SDL_POINTER(name) decltype(&SDL_##name) name;
    RUSHLANE_SDL_FUNCTIONS(RUSHLANE_SDL_POINTER)
#undef RUSHLANE_SDL_POINTER

    // The library, opened on first use (thread-safe); null, with a reason in `error`, when
    // it cannot be opened or lacks a function.
    static const SdlLibrary* Get(const char** error = nullptr);
};
