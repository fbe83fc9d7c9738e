#pragma once
// Rating through the store's in-app review: the store decides whether a dialog shows.
#include <memory>
#include <optional>

#include "platform/core/Routine.h"
#include "platform/services/ReviewManager.h"

class Review {
public:
    // Runs the review flow as a routine on the main-thread dispatcher.
    static void ShowReview();

private:
    static Routine RequestReviews();
    static std::unique_ptr<ReviewManager> _reviewManager;
    static std::optional<PlayReviewInfo> _playReviewInfo;
};
