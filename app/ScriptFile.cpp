#include "app/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <vector>

namespace ScriptFile {
std::optional<std::string> Read(const std::string& path, std::string& error) {
    // Non-blocking, so opening a FIFO returns at once; the kind is then read from what was
    // opened, not from the path, which could change in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the script file '" + path + "'";
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "the script '" + path + "' is not a regular file";
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxBytes) {
        error = "the script '" + path + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    // Read to the cap and one byte past it: a file that grew since fstat is refused too.
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            error = "cannot read the script file '" + path + "'";
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > kMaxBytes) {
            error = "the script '" + path + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
            return std::nullopt;
        }
    }
    return text;
}

std::optional<nlohmann::json> ParseLine(const std::string& line, std::string& error) {
    using json = nlohmann::json;
    // The keys met so far in each object being read, innermost last.
    std::vector<std::set<std::string>> open;
    std::string twice;
    json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: open.emplace_back(); break;
            case json::parse_event_t::object_end:
                if (!open.empty()) open.pop_back();
                break;
            case json::parse_event_t::key:
                if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second && twice.empty())
                    twice = parsed.get<std::string>();
                break;
            default: break;
        }
        return true;
    };
    json j = json::parse(line, watch, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!twice.empty()) {
        error = "key \"" + twice + "\" given twice";
        return std::nullopt;
    }
    return j;
}
}  // namespace ScriptFile
