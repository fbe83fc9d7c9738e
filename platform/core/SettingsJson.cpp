/*
 * Looks up one member of a settings object and checks its JSON type, returning null so that the
 * caller can use its default. A wrong type is logged, a missing member is not.
 */
#include "platform/core/SettingsJson.h"

#include "platform/core/Debug.h"

namespace SettingsJson {
namespace {
bool Holds(const nlohmann::json& v, Kind kind) {
    switch (kind) {
        case Kind::Text: return v.is_string();
        case Kind::Bool: return v.is_boolean();
        // Takes whole numbers too: 3 passes as Number and as Integer, while 3.0 passes only as
        // Number.
        case Kind::Number: return v.is_number();
        case Kind::Integer: return v.is_number_integer();
        case Kind::Object: return v.is_object();
        case Kind::Array: return v.is_array();
    }
    return false;
}

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Text: return "a text";
        case Kind::Bool: return "true or false";
        case Kind::Number: return "a number";
        case Kind::Integer: return "a whole number";
        case Kind::Object: return "an object";
        case Kind::Array: return "an array";
    }
    return "";
}
}  // namespace

const nlohmann::json* Find(const nlohmann::json& doc, const char* key, Kind kind, const std::string& file) {
    if (!doc.is_object()) return nullptr;
    auto it = doc.find(key);
    if (it == doc.end()) return nullptr;
    // Points into the document itself, so the result is valid only while that lives and the member
    // is not removed.
    if (Holds(*it, kind)) return &*it;
    Debug::LogWarning(file + ": " + key + " should be " + Name(kind) + " but is " + it->type_name() +
                      "; the default holds");
    return nullptr;
}

void WrongValue(const char* key, const std::string& file, const char* what) {
    Debug::LogWarning(file + ": " + key + " " + what + "; the default holds");
}
}  // namespace SettingsJson
