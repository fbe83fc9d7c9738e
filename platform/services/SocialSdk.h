#pragma once
// The social SDK on the desktop: initialisation and app-activation reports (logged), and the
// notice that its own window covers or uncovers the game.
#include <functional>

class SocialSdk {
public:
    static bool IsInitialized();
    // Initialises; `onInitComplete` runs when done, `onHideUnity` whenever the SDK's window
    // covers (false) or uncovers (true) the game.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
    static void ActivateApp();
    static int activations();
    // The SDK's window opens over the game (false) or closes (true).
    static void GameShown(bool isGameShown);
    static void Reset();
};
