#pragma once
// Stored preferences: typed int / float / string values by key, kept in an SQLite
// file in the persistent-data folder. Every Set is durable when it returns, unless the
// file cannot take it (disk full, store held by another program): then the value is
// kept in memory, retried at every later write and at Save, and the player is told once
// through TakeNotice.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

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
    // Every stored value by key (a replay keeps the profile a run started from).
    using Value = std::variant<int32_t, float, std::string>;
    static std::map<std::string, Value> All();
    // Retries any write still waiting, then checkpoints the store.
    static void Save();

    // True while every value in memory is also in the file.
    static bool AllSaved();
    // The message for the player when progress cannot be saved (or is kept on a
    // temporary profile); given once per problem, empty otherwise.
    static std::string TakeNotice();

    // Opens the store at `file` (closing any open one). By default the store is
    // "prefs.sqlite" in Application::persistentDataPath(), opened on first use.
    // Only one process holds a store at a time: a second one reads the values but
    // keeps its own changes in memory.
    static void Open(const std::string& file);
    static void Close();
    static std::string path();
};
