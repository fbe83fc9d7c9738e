/*
 * Finds files in an ordered list of folders and turns them into texts, bytes, JSON or typed
 * assets. A relative path goes through Resolve, which picks the first matching file; the file is
 * then read whole, or handed by path to a loader that reads it itself. Added folders, loaders,
 * cached assets and templates share one state for the whole process. A type's loader must be
 * registered before its first load, because the miss would be cached and returned from then on.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/AssetRoots.h"
#include "platform/core/Debug.h"

namespace fs = std::filesystem;

namespace {
struct Loader {
    std::vector<std::string> extensions;
    // One of the two.
    std::function<std::shared_ptr<void>(Resources::Bytes&&, const std::string&)> load;
    // LoadAsset tests this one first; when it is set, the file is not read beforehand.
    std::function<std::shared_ptr<void>(const fs::path&, const std::string&)> loadFile;
};
struct ResState {
    std::vector<std::string> extra;
    std::map<std::type_index, Loader> loaders;
    // The type is part of the key, so one path can be cached once for each type it is loaded as.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    // Map entries do not move, so a pointer from LoadTemplate stays valid while other paths are
    // added; registering the same path again overwrites the template it points to.
    std::map<std::string, Template> templates;
};
// Built on first use, so registrations made during static initialisation find it ready.
ResState& R() {
    static ResState s;
    return s;
}

const std::vector<std::string> kTextExtensions = {".txt", ".json", ".xml", ".bytes", ".csv"};

// Compares whole path components: "a/../b" is refused although it would stay inside, while "a..b"
// passes.
bool SafeRelative(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    if (p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// A text or a byte buffer: one read of the whole file, as the music is megabytes read at launch.
template <class Buffer = std::string>
std::optional<Buffer> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (!ec) {
        Buffer data(static_cast<size_t>(size), 0);
        // The peek shows that the file ends where its size said. A file that shrank fails the
        // read, one that grew fails the peek, and both are read again below without relying on a
        // size.
        if (in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)) &&
            in.peek() == std::char_traits<char>::eof())
            return data;
        // A short read leaves the fail bit set, and the seek would do nothing until it is cleared.
        in.clear();
        in.seekg(0);
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    return Buffer(all.begin(), all.end());
}

}  // namespace

std::vector<std::string> Resources::searchPaths() {
    std::vector<std::string> dirs = R().extra;
    dirs.push_back(Application::dataPath());
    if (std::string packaged = AssetRoots::Packaged(); packaged != dirs.back()) dirs.push_back(packaged);
    return dirs;
}

std::optional<Resources::Bytes> Resources::ReadWhole(const fs::path& file) { return ReadFile<Bytes>(file); }

std::optional<Resources::Head> Resources::ReadHead(const fs::path& file, size_t most) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    Head head;
    head.size = static_cast<size_t>(size);
    head.bytes.resize(std::min(head.size, most));
    in.read(reinterpret_cast<char*>(head.bytes.data()), static_cast<std::streamsize>(head.bytes.size()));
    head.bytes.resize(static_cast<size_t>(in.gcount()));
    // A file cut shorter since its size was read is as long as what could be read.
    if (head.bytes.size() < std::min(head.size, most)) head.size = head.bytes.size();
    return head;
}

// Goes to the front, so the folder added last is searched first, ahead of the default ones.
void Resources::AddSearchPath(const std::string& dir) { R().extra.insert(R().extra.begin(), dir); }

std::optional<fs::path> Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    // With an error code, a folder that is missing or can't be read counts as no match instead of
    // throwing.
    std::error_code ec;
    for (const auto& dir : searchPaths()) {
        fs::path base = fs::path(dir) / path;
        // An earlier folder wins over a better match in a later one. For "a/b" with ".txt" the
        // order is first/a/b, first/a/b.txt, second/a/b, second/a/b.txt.
        if (fs::is_regular_file(base, ec)) return base;
        for (const auto& ext : extensions) {
            fs::path withExt = base;
            // Appends rather than replaces, so "v1.2" becomes "v1.2.txt" and keeps its own dot.
            withExt += ext;
            if (fs::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto p = Resolve(path, kTextExtensions);
    return p ? ReadFile(*p) : std::nullopt;
}

std::optional<Resources::Bytes> Resources::LoadBytes(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError("Resources: " + path + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

void Resources::RegisterLoaderFor(std::type_index type, std::vector<std::string> extensions, AnyLoader load) {
    // Replaces an earlier loader of either kind for this type; assets already cached stay as they
    // are.
    R().loaders[type] = Loader{std::move(extensions), std::move(load), nullptr};
}

void Resources::RegisterFileLoaderFor(std::type_index type, std::vector<std::string> extensions, AnyFileLoader load) {
    R().loaders[type] = Loader{std::move(extensions), nullptr, std::move(load)};
}

std::shared_ptr<void> Resources::LoadAsset(std::type_index type, const std::string& path) {
    auto& s = R();
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::shared_ptr<void> asset;
    if (type == std::type_index(typeid(TextAsset))) {
        if (auto text = LoadText(path)) {
            auto t = std::make_shared<TextAsset>();
            t->text = std::move(*text);
            t->name = fs::path(path).stem().string();
            asset = t;
        }
    } else if (auto l = s.loaders.find(type); l != s.loaders.end()) {
        if (auto p = Resolve(path, l->second.extensions)) {
            if (l->second.loadFile) {
                asset = l->second.loadFile(*p, p->stem().string());
            } else if (auto data = ReadFile<Bytes>(*p)) {
                asset = l->second.load(std::move(*data), p->stem().string());
            }
        }
    }
    s.cache[key] = asset;
    return asset;
}

void Resources::RegisterTemplate(const std::string& path, Template t) {
    // "ui/Button" is named "Button". Unlike the stem used for assets, a file name keeps its
    // extension.
    if (t.name.empty()) t.name = fs::path(path).filename().string();
    R().templates[path] = std::move(t);
}

const Template* Resources::LoadTemplate(const std::string& path) {
    auto it = R().templates.find(path);
    return it == R().templates.end() ? nullptr : &it->second;
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means that only the cache holds the asset. A cached miss is a null pointer with
    // a count of 0, so it stays.
    std::erase_if(R().cache, [](auto& kv) { return kv.second.use_count() == 1; });
}
