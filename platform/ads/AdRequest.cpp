/*
 * Collects a request's extras in a builder and copies them into the finished request, so one
 * builder can build several independent requests.
 */
#include "platform/ads/AdRequest.h"

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
    // Adding a key again replaces its earlier value.
    extras_[key] = value;
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.extras_ = extras_;
    return request;
}

bool AdRequest::IsNonPersonalized() const {
    auto it = extras_.find("npa");
    return it != extras_.end() && it->second == "1";
}
