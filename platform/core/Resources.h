#pragma once
// Packaged assets by path under the asset folders: texts, JSON, bytes, typed assets
// through registered loaders, and templates. Paths are relative ("Sounds/gear"); the
// extension may be left out. Paths that leave the asset folders are refused.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Template.h"

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class TextAsset : public Asset {
public:
    std::string text;
};

class Resources {
public:
    using Bytes = std::vector<uint8_t>;

    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<Bytes> LoadBytes(const std::string& path);
    // Missing or unparsable files give nothing (a parse error is logged).
    static std::optional<nlohmann::json> LoadJson(const std::string& path);

    // A typed asset through the loader registered for T (any type); cached per path, also
    // when nothing was found. `name` given to the loader is the file's stem.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }
    // The loader owns the file's bytes and may keep them (a clip decodes on first use).
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(Bytes&&, const std::string& name)> load) {
        RegisterLoaderFor(typeid(T), std::move(extensions),
                          [load](Bytes&& b, const std::string& n) -> std::shared_ptr<void> {
                              return load(std::move(b), n);
                          });
    }

    // A loader that reads its file itself, as much of it as it needs (a clip that is only
    // timed reads its chunk headers; one that plays keeps the whole file). Files are read,
    // never mapped: a mapped file cut short while the game runs would fault on its first touch.
    template <class T>
    static void RegisterFileLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& name)> load) {
        RegisterFileLoaderFor(typeid(T), std::move(extensions),
                              [load](const std::filesystem::path& f, const std::string& n) -> std::shared_ptr<void> {
                                  return load(f, n);
                              });
    }
    // The whole file; nothing when it is gone or unreadable.
    static std::optional<Bytes> ReadWhole(const std::filesystem::path& file);
    // Its first `most` bytes (all of it when shorter) and its size.
    struct Head {
        Bytes bytes;
        size_t size = 0;
    };
    static std::optional<Head> ReadHead(const std::filesystem::path& file, size_t most);

    static void RegisterTemplate(const std::string& path, Template t);
    // Null when no template is registered under the path.
    static const Template* LoadTemplate(const std::string& path);

    // Folders searched in order; by default the generated and the packaged assets.
    static void AddSearchPath(const std::string& dir);
    static std::vector<std::string> searchPaths();
    static std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                        const std::vector<std::string>& extensions = {});
    static void UnloadUnusedAssets();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(Bytes&&, const std::string&)>;
    using AnyFileLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)>;
    static std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path);
    static void RegisterLoaderFor(std::type_index type, std::vector<std::string> extensions, AnyLoader load);
    static void RegisterFileLoaderFor(std::type_index type, std::vector<std::string> extensions, AnyFileLoader load);
};
