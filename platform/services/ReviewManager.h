#pragma once
// The store's in-app review SDK on the desktop: the review flow opens the app's page on the
// store's web site (ServiceSettings::storeAppPage + the app's package id) in the browser.
// Operations finish at once; callers still wait for isDone as with the store's SDK.
#include <memory>
#include <optional>
#include <string>

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

const char* Name(ReviewErrorCode error);

struct PlayReviewInfo {
    std::string storePage;
};

struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    std::optional<PlayReviewInfo> result;   // of a request
};

class ReviewManager {
public:
    ReviewManager();
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const PlayReviewInfo& info);
    // How many review flows were launched in this process (tests, the debug log).
    static int launches();

private:
    std::string storePage_;
};
