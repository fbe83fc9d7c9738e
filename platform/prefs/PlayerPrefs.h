#pragma once
// Stored preferences: typed int / float / string values by key, kept in an SQLite
// file in the persistent-data folder. Every Set is durable when it returns.
#include <cstdint>
#include <string>

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Checkpoint of the store (values are already durable).
    static void Save();

    // Opens the store at `file` (closing any open one). By default the store is
    // "prefs.sqlite" in Application::persistentDataPath(), opened on first use.
    static void Open(const std::string& file);
    static void Close();
    static std::string path();
};
