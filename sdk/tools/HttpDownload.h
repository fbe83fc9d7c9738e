#pragma once
// A web download as a timed routine; the caller runs it on a scene object of its choice.
// Only http and https addresses are fetched. A body over the size cap and a transfer
// longer than the time-out are failures.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

class HttpDownload {
public:
    using Bytes = std::vector<uint8_t>;
    // `getData` runs once: with the body, or with none on a network error or an error status.
    struct Limits {
        size_t maxBytes = 32u << 20;
        int timeoutSeconds = 30;
    };
    static Routine GetData(std::string uri, std::function<void(std::optional<Bytes>)> getData);
    static Routine GetData(std::string uri, std::function<void(std::optional<Bytes>)> getData, Limits limits);
};
