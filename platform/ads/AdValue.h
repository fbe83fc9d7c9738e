#pragma once
// What an impression earned: micros of the currency (1 000 000 = one unit).
#include <cstdint>
#include <string>

struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    int64_t Value = 0;
    std::string CurrencyCode = "USD";
    PrecisionType Precision = PrecisionType::Estimated;
};
