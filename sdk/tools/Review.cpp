#include "sdk/tools/Review.h"

#include "sdk/tools/MainThreadExecuter.h"

std::unique_ptr<ReviewManager> Review::_reviewManager;
std::optional<PlayReviewInfo> Review::_playReviewInfo;

void Review::ShowReview() { MainThreadExecuter::Instance()->StartCoroutine(RequestReviews()); }

Routine Review::RequestReviews() {
    if (!_reviewManager) _reviewManager = std::make_unique<ReviewManager>();
    auto request = _reviewManager->RequestReviewFlow();
    // Waits are built before they are awaited: GCC 12 destroys the temporaries of a co_await
    // expression twice, which would release a captured operation early.
    auto requested = WaitUntil([request] { return request->isDone; });
    co_await requested;
    if (request->Error != ReviewErrorCode::NoError || !request->result) co_return;
    _playReviewInfo = request->result;
    auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    auto launched = WaitUntil([launch] { return launch->isDone; });
    co_await launched;
    _playReviewInfo.reset();
}
