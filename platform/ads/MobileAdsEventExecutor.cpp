#include "platform/ads/MobileAdsEventExecutor.h"

#include <mutex>
#include <vector>

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(Lock());
    Queue().push_back(std::move(action));
}

void MobileAdsEventExecutor::Flush() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(Lock());
        due.swap(Queue());
    }
    // Outside the lock: an action may queue more, which waits for the next frame.
    for (auto& action : due) action();
}

void MobileAdsEventExecutor::Clear() {
    std::lock_guard lock(Lock());
    Queue().clear();
}
