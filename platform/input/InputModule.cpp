/*
 * Hands the engine a static module whose input step begins the input frame.
 */
#include "platform/input/InputModule.h"

#include "platform/input/Input.h"

void InputModule::Install() {
    static InputModule module;
    Engine::Get().AddModule(&module);
}

void InputModule::Input() { ::Input::BeginFrame(); }
