/*
 * Forwards the basic types to PlayerPrefs and builds two more on top of them: a boolean is kept as
 * text and a colour as four floats, each under its own suffixed key.
 */
#include "progress/Prefs.h"

#include "platform/prefs/PlayerPrefs.h"

int32_t Prefs::GetInt(const std::string& key, int32_t d) { return PlayerPrefs::GetInt(key, d); }
void Prefs::SetInt(const std::string& key, int32_t v) { PlayerPrefs::SetInt(key, v); }
float Prefs::GetFloat(const std::string& key, float d) { return PlayerPrefs::GetFloat(key, d); }
void Prefs::SetFloat(const std::string& key, float v) { PlayerPrefs::SetFloat(key, v); }
std::string Prefs::GetString(const std::string& key, const std::string& d) { return PlayerPrefs::GetString(key, d); }
void Prefs::SetString(const std::string& key, const std::string& v) { PlayerPrefs::SetString(key, v); }
bool Prefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
void Prefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

void Prefs::SetBool(const std::string& key, bool value) { SetString(key, BoolText(value)); }

// The default passes through the same text comparison as a stored value. Any stored text other
// than exactly "true" reads as false, even when defaultValue is true.
bool Prefs::GetBool(const std::string& key, bool defaultValue) {
    return GetString(key, BoolText(defaultValue)) == "true";
}

// A colour is four separate entries, so checking or deleting one takes the suffixed keys, not the
// bare key.
void Prefs::SetColor(const std::string& key, const Color& c) {
    SetFloat(key + STR_COLOR_R, c.r);
    SetFloat(key + STR_COLOR_G, c.g);
    SetFloat(key + STR_COLOR_B, c.b);
    SetFloat(key + STR_COLOR_A, c.a);
}

// Each channel falls back on its own: if only red was stored, the result has that red and the
// other three channels of d.
Color Prefs::GetColor(const std::string& key, const Color& d) {
    return {GetFloat(key + STR_COLOR_R, d.r), GetFloat(key + STR_COLOR_G, d.g), GetFloat(key + STR_COLOR_B, d.b),
            GetFloat(key + STR_COLOR_A, d.a)};
}

void Prefs::Flush() { PlayerPrefs::Save(); }
