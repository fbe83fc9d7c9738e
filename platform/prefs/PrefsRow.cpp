/*
 * Turns a statement's current row into a key and a typed value. Decode takes the key from column
 * 0, then lets column 1 choose which of three readers handles column 2. A reader returns a value,
 * or nothing plus a reason in the caller's string, so a refused value still leaves its key set.
 */
#include "platform/prefs/PrefsRow.h"

#include <cmath>
#include <limits>

namespace prefs_row {
namespace {
std::optional<Value> Int(sqlite3_stmt* q, std::string& problem) {
    if (sqlite3_column_type(q, 2) != SQLITE_INTEGER) {
        problem = "an integer row holds no integer";
        return std::nullopt;
    }
    sqlite3_int64 v = sqlite3_column_int64(q, 2);
    // Compared while still 64 bits wide: 2147483648 is refused here, whereas the cast below would
    // make it -2147483648.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        problem = "the integer " + std::to_string(v) + " is outside 32 bits";
        return std::nullopt;
    }
    return Value(static_cast<int32_t>(v));
}

std::optional<Value> Float(sqlite3_stmt* q, std::string& problem) {
    int type = sqlite3_column_type(q, 2);
    // SQLite may store a whole number such as 2.0 as an integer, depending on the column's
    // affinity, so both types pass.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
        problem = "a float row holds no number";
        return std::nullopt;
    }
    double v = sqlite3_column_double(q, 2);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        problem = "the number " + std::to_string(v) + " is outside the float range";
        return std::nullopt;
    }
    return Value(static_cast<float>(v));
}

std::optional<Value> Text(sqlite3_stmt* q, std::string& problem) {
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 2));
    if (sqlite3_column_type(q, 2) == SQLITE_NULL || !t) {
        problem = "a text row holds no text";
        return std::nullopt;
    }
    // The byte count is asked for after the text, so it measures that UTF-8 form, and passing it
    // keeps embedded zero bytes.
    return Value(std::string(t, static_cast<size_t>(sqlite3_column_bytes(q, 2))));
}
}  // namespace

Decoded Decode(sqlite3_stmt* q) {
    Decoded d;
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (sqlite3_column_type(q, 0) == SQLITE_NULL || !key) {
        d.problem = "a row has no key";
        return d;
    }
    d.key = std::string(key, static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    switch (sqlite3_column_int(q, 1)) {
        case kInt: d.value = Int(q, d.problem); break;
        case kFloat: d.value = Float(q, d.problem); break;
        case kString: d.value = Text(q, d.problem); break;
        default: d.problem = "unknown kind " + std::to_string(sqlite3_column_int(q, 1));
    }
    return d;
}
}  // namespace prefs_row
