#pragma once
// A real HTTP server on 127.0.0.1 for tests: it records every request and
// answers with what the test set, or holds the request until released.
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace testsupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string target;       // path and query exactly as sent
    std::string contentType;
    std::string body;
};

class TestHttpServer {
public:
    TestHttpServer() {
        // A proxy from the environment must not stand between us and 127.0.0.1.
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        // One request per connection, so stopping never waits out a kept-alive one.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop() before the listener runs is lost and the join would wait
        // for ever, so a server no request ever reached must be listening too.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~TestHttpServer() {
        release();
        server_.stop();
        thread_.join();
    }

    std::string root() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    void answer(int status, std::string body, std::string contentType = "text/plain") {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        contentType_ = std::move(contentType);
    }
    // Requests are held without an answer until release().
    void hang() {
        std::lock_guard<std::mutex> lock(mutex_);
        hang_ = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hang_ = false;
        }
        released_.notify_all();
    }

    std::vector<RecordedRequest> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(mutex_);
        requests_.push_back({req.method, req.path, req.target, req.get_header_value("Content-Type"), req.body});
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return !hang_; });
        res.status = status_;
        res.set_content(body_, contentType_.c_str());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<RecordedRequest> requests_;
    int status_ = 200;
    std::string body_;
    std::string contentType_ = "text/plain";
    bool hang_ = false;
};

// A port on 127.0.0.1 that nothing listens on: bound once, then let go.
inline int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Pumps the client until the condition holds or the time is up.
inline bool pumpUntil(px::HttpClient& client, const std::function<bool()>& done, double seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace testsupport
