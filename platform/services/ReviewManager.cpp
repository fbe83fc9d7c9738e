/*
 * Answers a review request in two steps, a check of the store page address and then the opening of
 * it, each reported by an operation already done when returned.
 */
#include "platform/services/ReviewManager.h"

#include <atomic>

#include "platform/core/Application.h"
#include "platform/services/ServiceSettings.h"

namespace {
std::atomic<int> g_launches{0};
}

const char* Name(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // The switch has no default, so this serves a value outside the enum.
    return "ErrorRequestingFlow";
}

ReviewManager::ReviewManager() : storePage_(ServiceSettings::Get().storeAppPage + Application::identifier()) {}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    // On failure the result stays empty, so callers must look at Error before reading it.
    if (Application::IsWebLink(storePage_))
        op->result = PlayReviewInfo{storePage_};
    else
        op->Error = ReviewErrorCode::PlayStoreNotFound;
    op->isDone = true;
    return op;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    // Counted before the browser is tried, so a failed launch counts too.
    ++g_launches;
    if (!Application::OpenURL(info.storePage)) op->Error = ReviewErrorCode::ErrorLaunchingFlow;
    op->isDone = true;
    return op;
}

int ReviewManager::launches() { return g_launches.load(); }
