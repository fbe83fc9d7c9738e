#pragma once
// The game's view of the stored preferences. Booleans are kept as the texts "true" and
// "false" and colours as four float keys, because saves written by earlier versions of
// the game use exactly that form.
#include <cstdint>
#include <string>

#include "platform/math/Color.h"

class Prefs {
public:
    // Suffixes of the four float keys of a colour.
    static constexpr const char* STR_COLOR_R = "STR_COLOR_R";
    static constexpr const char* STR_COLOR_G = "STR_COLOR_G";
    static constexpr const char* STR_COLOR_B = "STR_COLOR_B";
    static constexpr const char* STR_COLOR_A = "STR_COLOR_A";

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void SetBool(const std::string& key, bool value);
    // True only for the exact text "true"; "True", "1" and anything else read false.
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static void SetColor(const std::string& key, const Color& color);
    // Each component missing from the store comes from the same component of the default.
    static Color GetColor(const std::string& key, const Color& defaultValue);

    static void Flush();

private:
    static const char* BoolText(bool value) { return value ? "true" : "false"; }
};
