#include "platform/math/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace NumberFormat {

std::string Pad(int64_t value, int digits) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

std::string Fixed(double value, int decimals) {
    // Round half away from zero on the decimal value, as the engine's format does.
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
    // to_chars prints exactly what printf's "%.*f" would, without parsing a format each
    // call: the heads-up display formats its readouts every frame. Wide enough for the
    // largest double in fixed notation.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    if (s.rfind("-", 0) == 0 && std::stod(s) == 0.0) s.erase(0, 1);
    return s;
}

std::string Float(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string Int(int64_t value) { return std::to_string(value); }

}  // namespace NumberFormat
