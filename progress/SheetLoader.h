#pragma once
// What both sheet assets share: the ".json" loader and the check that a document is a
// sheet of the wanted kind (an object holding the named row array).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace SheetLoader {

// The row array, or null (logged) when the document is another kind of object.
inline const nlohmann::json* Rows(const nlohmann::json& document, const char* arrayField, const char* typeName,
                                  const std::string& name) {
    if (document.is_object())
        if (auto it = document.find(arrayField); it != document.end() && it->is_array()) return &*it;
    Debug::LogError(name + " is not a " + typeName + ": it has no " + arrayField + " array");
    return nullptr;
}

// A sheet file's bytes as T (T provides FromJson(document, name)); null when they are not
// JSON or not a sheet of that kind.
template <class T>
std::shared_ptr<T> FromBytes(const Resources::Bytes& bytes, const std::string& name) {
    auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) {
        Debug::LogError(name + " is not valid JSON");
        return nullptr;
    }
    return T::FromJson(document, name);
}

// Registers T's loader.
template <class T>
void Register() {
    Resources::RegisterLoader<T>({".json"}, [](const Resources::Bytes& bytes, const std::string& name) {
        return FromBytes<T>(bytes, name);
    });
}

}  // namespace SheetLoader
