#pragma once
// One row of the store's table (key, kind, value) decoded into a typed value, or the
// reason it cannot be used. A row is refused rather than read as a different value:
// a 64-bit number is not wrapped into 32 bits, a missing key or value is not made up.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace prefs_row {
// The stored kinds; the number is the table's `kind` column.
using Value = std::variant<int32_t, float, std::string>;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Decoded {
    std::optional<std::string> key;   // empty when the row has no usable key
    std::optional<Value> value;       // empty when the row is refused
    std::string problem;              // why it is refused
};
// Reads the current row of a "SELECT key, kind, value" statement.
Decoded Decode(sqlite3_stmt* row);
}  // namespace prefs_row
