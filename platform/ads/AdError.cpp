/*
 * Keeps the error code as a plain integer and joins code, message and domain into one readable
 * line.
 */
#include "platform/ads/AdError.h"

AdError::AdError(AdErrorCode code, std::string message, std::string domain)
    : code_(static_cast<int32_t>(code)), message_(std::move(message)), domain_(std::move(domain)) {}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Message: " + message_ + ", Domain: " + domain_;
}
