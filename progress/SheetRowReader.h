#pragma once
// Reads the fields of one sheet row, tolerating bad shipped data: a missing field, a
// value of the wrong kind, a short array, or an array entry that is negative or beyond
// the float range (every array of both sheets holds prices, kinds and car statistics, none of
// which can be below 0) is logged as an error naming the sheet and the row, and reads as
// 0 (or an empty text) so loading goes on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "progress/TruncateToInt.h"

class SheetRowReader {
public:
    SheetRowReader(const std::string& sheet, size_t row, const nlohmann::json& object);

    bool IsObject() const { return object_.is_object(); }
    bool HasNumber(const char* field) const;
    int32_t Int(const char* field) const;
    std::string Text(const char* field) const;

    template <size_t N>
    std::array<float, N> Floats(const char* field) const {
        std::array<float, N> out{};
        ReadArray(field, N, [&](size_t i, double v) { out[i] = static_cast<float>(v); });
        return out;
    }
    template <size_t N>
    std::array<int32_t, N> Ints(const char* field) const {
        std::array<int32_t, N> out{};
        ReadArray(field, N, [&](size_t i, double v) { out[i] = TruncateToInt(v); });
        return out;
    }

    // Logs "<sheet> row <n>: <what>".
    void Error(const std::string& what) const;

private:
    template <class Store>
    void ReadArray(const char* field, size_t expected, Store store) const {
        const nlohmann::json* a = Field(field);
        if (!a || !a->is_array()) {
            Error(std::string(field) + " is missing or not an array; it reads as zeros");
            return;
        }
        if (a->size() < expected)
            Error(std::string(field) + " has " + std::to_string(a->size()) + " entries, " + std::to_string(expected) +
                  " expected; the missing ones read 0");
        for (size_t i = 0; i < expected && i < a->size(); ++i) {
            const std::string entry = std::string(field) + "[" + std::to_string(i) + "]";
            if (!(*a)[i].is_number()) {
                Error(entry + " is not a number; it reads 0");
                continue;
            }
            double v = (*a)[i].get<double>();
            if (!(v >= 0.0 && v <= std::numeric_limits<float>::max()))
                Error(entry + " = " + (*a)[i].dump() + " is negative or beyond the float range; it reads 0");
            else
                store(i, v);
        }
    }
    const nlohmann::json* Field(const char* field) const;

    std::string sheet_;
    size_t row_;
    const nlohmann::json& object_;
};
