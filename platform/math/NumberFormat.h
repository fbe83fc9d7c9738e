#pragma once
// The engine's number texts, in one place: "00" padding, fixed decimals ("0.0",
// "0.00") and the default float text (shortest round-trip: "12.5", "3", "0.1").
#include <cstdint>
#include <string>

namespace NumberFormat {
// Integer padded with zeros to at least `digits` digits ("00" → Pad(7, 2) == "07").
std::string Pad(int64_t value, int digits);
// Fixed decimals, rounded half away from zero ("0.0" → Fixed(2.25f, 1) == "2.3").
std::string Fixed(double value, int decimals);
// Default text of a float.
std::string Float(float value);
// Default text of an integer.
std::string Int(int64_t value);
}  // namespace NumberFormat
