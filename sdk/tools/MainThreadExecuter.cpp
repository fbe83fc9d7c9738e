/*
 * Collects callbacks under a lock and runs them from the dispatcher's Update. Producers append to
 * a shared vector and lower an atomic "nothing queued" flag; Update swaps that vector with its own
 * and runs the batch without the lock. Coroutines take the same path, wrapped in a callback that
 * starts them.
 */
#include "sdk/tools/MainThreadExecuter.h"

#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/core/Engine.h"

namespace {
// Static initialisation runs on the main thread, before main().
const std::thread::id kMainThread = std::this_thread::get_id();

Ref<MainThreadExecuter>& Current() {
    static Ref<MainThreadExecuter> current;
    return current;
}
}  // namespace

std::mutex MainThreadExecuter::queueLock;
std::vector<std::function<void()>> MainThreadExecuter::actionQueuesUpdateFunc;
std::atomic<bool> MainThreadExecuter::noActionQueueToExecuteUpdateFunc{true};

MainThreadExecuter* MainThreadExecuter::Instance() {
    Ref<MainThreadExecuter>& current = Current();
    if (!current) current = FindObjectOfType<MainThreadExecuter>(true);
    if (!current) {
        GameObject* go = GameObject::Create("MainThreadExecuter");
        DontDestroyOnLoad(go);
        current = go->AddComponent<MainThreadExecuter>();
    }
    return current.get();
}

void MainThreadExecuter::executeInUpdate(std::function<void()> action) {
    if (!action) throw std::invalid_argument("action");
    {
        std::lock_guard lock(queueLock);
        actionQueuesUpdateFunc.push_back(std::move(action));
        noActionQueueToExecuteUpdateFunc.store(false);
    }
    if (std::this_thread::get_id() == kMainThread) Instance();
}

void MainThreadExecuter::executeCoroutine(Routine routine) {
    // std::function needs a copyable callable, so the routine is moved into shared storage and the
    // lambda copies only the pointer.
    auto pending = std::make_shared<Routine>(std::move(routine));
    executeInUpdate([pending] { Instance()->StartCoroutine(std::move(*pending)); });
}

void MainThreadExecuter::Update() {
    // Spares idle frames the lock; a callback missed here is picked up on a later frame.
    if (noActionQueueToExecuteUpdateFunc.load()) return;
    actionCopiedQueueUpdateFunc.clear();
    {
        std::lock_guard lock(queueLock);
        actionCopiedQueueUpdateFunc.swap(actionQueuesUpdateFunc);
        // Set under the same lock as the swap, or it could overwrite the flag of a callback queued
        // in between and leave that one waiting.
        noActionQueueToExecuteUpdateFunc.store(true);
    }
    // Outside the lock: a callback may queue more, which waits for the next frame.
    for (auto& action : actionCopiedQueueUpdateFunc) action();
    // Releases what the callbacks captured now, not at the next busy frame.
    actionCopiedQueueUpdateFunc.clear();
}

void MainThreadExecuter::OnDestroy() {
    // Whatever was still queued goes with the dispatcher (program end, engine reset).
    std::lock_guard lock(queueLock);
    actionQueuesUpdateFunc.clear();
    noActionQueueToExecuteUpdateFunc.store(true);
}
