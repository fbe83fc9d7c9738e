/*
 * Holds the SDK's state in one object for the whole process and runs its callbacks directly on the
 * calling thread.
 */
#include "platform/services/SocialSdk.h"

#include "platform/core/Debug.h"

namespace {
struct State {
    bool initialized = false;
    int activations = 0;
    std::function<void(bool)> onHideUnity;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool SocialSdk::IsInitialized() { return S().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    Debug::Log("Social: Initialize");
    S().initialized = true;
    S().onHideUnity = std::move(onHideUnity);
    // Runs before Init returns but after the flag is set, so a callback asking IsInitialized gets
    // true.
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
    ++S().activations;
    Debug::Log("Social: ActivateApp");
}

int SocialSdk::activations() { return S().activations; }

void SocialSdk::GameShown(bool isGameShown) {
    if (S().onHideUnity) S().onHideUnity(isGameShown);
}

void SocialSdk::Reset() { S() = State{}; }
