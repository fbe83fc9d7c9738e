#pragma once
// The SDK's main-thread queue: callbacks from any thread (advertising and analytics SDK
// answers) run on the main thread, in the order they were queued, at the next frame.
//
// The queue itself belongs to the process, so queueing from a worker thread never touches
// the engine; the dispatcher object, which empties it every frame, is made on the main
// thread (by Instance, or by queueing from the main thread) and kept across scene loads.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Behaviour.h"

class MainThreadExecuter : public Behaviour {
public:
    // Main thread only: the dispatcher, found or made.
    static MainThreadExecuter* Instance();

    // Any thread. An empty callback is an argument error ("action").
    static void executeInUpdate(std::function<void()> action);
    // Any thread: the routine starts on the dispatcher object at the next frame.
    static void executeCoroutine(Routine routine);
    // Any thread: nothing is queued for the next frame.
    static bool Idle() { return noActionQueueToExecuteUpdateFunc.load(); }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    static std::mutex queueLock;
    static std::vector<std::function<void()>> actionQueuesUpdateFunc;   // guarded by queueLock
    static std::atomic<bool> noActionQueueToExecuteUpdateFunc;
    std::vector<std::function<void()>> actionCopiedQueueUpdateFunc;
};
