#pragma once
// Why a load or a show did not happen: a code, a message for people and the domain that
// raised it.
#include <cstdint>
#include <string>

enum class AdErrorCode {
    InternalError = 0,
    InvalidRequest = 1,   // for example a unit id the network does not know
    NetworkError = 2,
    NoFill = 3,
    AdAlreadyUsed = 4,    // a full-screen ad is shown at most once
    AdNotReady = 5,
};

class AdError {
public:
    static constexpr const char* kDomain = "com.rushlane.ads";

    AdError(AdErrorCode code, std::string message, std::string domain = kDomain);

    int32_t GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    // "Code: 3, Message: No ad to show., Domain: com.rushlane.ads"
    std::string ToString() const;

private:
    int32_t code_;
    std::string message_;
    std::string domain_;
};
