#pragma once
// A web server on 127.0.0.1 for tests: add routes to `server`, then Start().
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        if (thread_.joinable()) {
            server.stop();
            thread_.join();
        }
    }

    // The socket listens once this returns; requests queue until the accept loop runs.
    void Start() {
        server.set_keep_alive_max_count(1);   // close after each answer: stop() need not wait
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop() before the accept loop runs would be lost and the join would hang.
        while (port_ > 0 && !server.is_running()) std::this_thread::yield();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // An address where nothing listens: a port that was free a moment ago.
    static std::string RefusingUrl(const std::string& path) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        int port = ntohs(addr.sin_port);
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};
