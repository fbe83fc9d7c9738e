/*
 * Looks up fields by name in one JSON row; the typed readers turn a null from Field into a logged
 * error and a neutral value.
 */
#include "progress/SheetRowReader.h"

#include "platform/core/Debug.h"

// The row object is kept by reference, so the document holding it must outlive this reader.
SheetRowReader::SheetRowReader(const std::string& sheet, size_t row, const nlohmann::json& object)
    : sheet_(sheet), row_(row), object_(object) {}

const nlohmann::json* SheetRowReader::Field(const char* field) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    return it == object_.end() ? nullptr : &*it;
}

// Logs nothing, so a caller can probe an optional field before reading it with Int.
bool SheetRowReader::HasNumber(const char* field) const {
    const nlohmann::json* v = Field(field);
    return v && v->is_number();
}

int32_t SheetRowReader::Int(const char* field) const {
    const nlohmann::json* v = Field(field);
    // Reading as double first lets 3.7 become 3 and an oversized number saturate.
    if (v && v->is_number()) return TruncateToInt(v->get<double>());
    Error(std::string(field) + " is missing or not a number; it reads 0");
    return 0;
}

std::string SheetRowReader::Text(const char* field) const {
    const nlohmann::json* v = Field(field);
    if (v && v->is_string()) return v->get<std::string>();
    Error(std::string(field) + " is missing or not a text; it reads empty");
    return {};
}

void SheetRowReader::Error(const std::string& what) const {
    Debug::LogError(sheet_ + " row " + std::to_string(row_) + ": " + what);
}
