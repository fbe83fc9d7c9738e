#pragma once
// Typed look-ups in a settings document (a JSON object read from a file). A member that
// holds the wrong type reads like a missing one, with one warning naming the file and
// the key; nothing here throws, whatever the file holds.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

namespace SettingsJson {
enum class Kind { Text, Bool, Number, Integer, Object, Array };

// The member `key` of `doc` when it holds `kind`; null when `doc` is no object or the
// member is absent, and null with a warning when it holds another type.
const nlohmann::json* Find(const nlohmann::json& doc, const char* key, Kind kind, const std::string& file);
// Logs "<file>: <key> <what>; the default holds".
void WrongValue(const char* key, const std::string& file, const char* what);

// The member's value, or `fallback` as above. T is std::string, bool, an integer type
// (a number outside its range is a wrong value too) or a floating type.
template <class T>
T Value(const nlohmann::json& doc, const char* key, T fallback, const std::string& file) {
    if constexpr (std::is_same_v<T, std::string>) {
        const nlohmann::json* v = Find(doc, key, Kind::Text, file);
        return v ? v->get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        const nlohmann::json* v = Find(doc, key, Kind::Bool, file);
        return v ? v->get<bool>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        const nlohmann::json* v = Find(doc, key, Kind::Integer, file);
        if (!v) return fallback;
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
        } else {
            auto i = v->get<int64_t>();
            if (std::in_range<T>(i)) return static_cast<T>(i);
        }
        WrongValue(key, file, "is out of range");
        return fallback;
    } else {
        static_assert(std::is_floating_point_v<T>);
        const nlohmann::json* v = Find(doc, key, Kind::Number, file);
        return v ? v->get<T>() : fallback;
    }
}
}  // namespace SettingsJson
