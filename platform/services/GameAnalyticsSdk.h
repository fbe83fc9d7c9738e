#pragma once
// The game-analytics SDK on the desktop: initialisation, logged.
class GameAnalyticsSdk {
public:
    static void Initialize();
    static bool IsInitialized();
    static void Reset();
};
