#pragma once
// The advertising SDK's own way onto the main thread: work queued from any thread runs on
// the main thread at the start of the next frame's input phase (right after the network
// delivered that frame's answers), in the order it was queued.
#include <functional>

class MobileAdsEventExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> action);
    // Runs what is queued (the network's engine module calls it every frame).
    static void Flush();
    static void Clear();
};
