#pragma once
// The studio's online services, stood in on this machine for development and tests
// (loopback only): remote configuration with a newer cross-promotion catalogue, the
// pictures it names, the consent location check and the legacy promotion feed.
//
// A hostile server answers the same paths with what a broken or malicious one might send:
// file names that leave the game's folder, addresses that are not http(s), oversize and
// undecodable pictures, deep nesting, slow replies.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class StandInServer {
public:
    struct Options {
        int port = 0;            // 0: any free port
        bool hostile = false;
        std::string assetDir;    // the generated assets, where the pictures are
    };

    static constexpr const char* kImagesPath = "/images/";
    static constexpr int kSlowSeconds = 30;            // a slow reply trickles for this long
    static constexpr size_t kOversizeBytes = 3u << 20;

    explicit StandInServer(Options options);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds and serves on a thread; false when the port cannot be had.
    bool Start();
    void Stop();
    int port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The bodies served, for tests and the README.
    std::string RemoteConfig() const;
    std::string FeedReply() const;
    static std::string VendorConfig();

private:
    void Routes();

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};
