#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TaskQueue.h"
#include "engine/net/FormEncoding.h"
#include "engine/net/HttpOptions.h"

namespace px {

// HTTP requests run on a worker thread; their answers come back on the main
// loop through pump(), which the frame loop calls once per frame, so a
// callback never races the game.
//
// Every request's callback runs exactly once, on a pump: with the answer's
// body when the server answered with a 2xx status, else with "" (refused,
// unknown host, TLS failure, other status, time-out, answer too large,
// aborted); the reason goes to stderr as one line. Nothing is retried.
// Only http and https are spoken, redirects included; TLS certificates are
// verified.
class HttpClient {
public:
    using Callback = std::function<void(const std::string& answer)>;

    explicit HttpClient(HttpOptions options = {});
    // Stops the worker; callbacks of requests still in flight never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A form-encoded POST of the fields.
    void postForm(const std::string& url, const FormFields& fields, Callback done);
    void get(const std::string& url, Callback done);

    // Runs the callbacks of the requests that finished; main loop only.
    // Answers how many ran.
    std::size_t pump();
    // Requests whose callback has not run yet.
    std::size_t pending() const { return pending_; }
    // Every request sent so far fails: its callback gets "" on a later pump.
    void abortAll();

    const HttpOptions& options() const { return options_; }

private:
    class Worker;
    void submit(const std::string& method, const std::string& url, std::string body, Callback done);

    HttpOptions options_;
    TaskQueue answers_;
    std::size_t pending_ = 0;
    std::unique_ptr<Worker> worker_;
};

// The address as it may be shown in a log line: without user name,
// password, query or fragment.
std::string displayAddress(const std::string& url);

} // namespace px
