/*
 * Carries requests from the calling thread to one worker thread, which drives them all through a
 * single curl multi handle. A request travels as a Transfer: it is queued under a mutex, started,
 * kept in a map while curl works on it, and ended by finish(). That posts the outcome to a task
 * queue, which pump() drains on the caller's side, so callbacks and the pending count stay off the
 * worker.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace px {

namespace {

// curl's global setup must come before its other calls and may not be safe to run from two threads
// at once, so one flag serves every client in the process.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one request carries through the worker. Owned by the worker from
// submission until it is finished.
struct Transfer {
    std::string method;
    std::string url;
    std::string body;
    HttpClient::Callback done;
    std::size_t maxAnswer = 0;
    std::string answer;
    bool tooLarge = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. By then it must be
    // out of the multi handle. Both pointers are null in a request that was never started.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// curl may call this many times for one answer. The size is tested before appending, so the answer
// never grows past the cap: with a cap of 1000 and 900 bytes held, a piece of 101 is refused.
std::size_t collectAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->answer.size() + n > t->maxAnswer) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->answer.append(data, n);
    return n;
}

} // namespace

// Cutting at '?' or '#' first keeps an '@' in the query out of the search. The last '@' before the
// path is used, so a password that contains one goes whole, while an '@' in the path stays:
// "u:p@host/a@b?k=1" becomes "host/a@b".
std::string displayAddress(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    const auto scheme = out.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto hostEnd = out.find('/', hostStart);
    const auto at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
    if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
    return out;
}

class HttpClient::Worker {
public:
    Worker(HttpOptions options, TaskQueue& answers) : options_(options), answers_(answers) {
        initCurlOnce();
        // The multi handle must exist before the thread starts, since run() uses it straight away.
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { run(); });
    }

    // Only after the join may this thread touch active_. The handles leave the multi handle before
    // their transfers are freed, and the multi handle goes last. Nothing here calls finish(), so
    // these requests get no callback.
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (auto& [easy, t] : active_) curl_multi_remove_handle(multi_, easy);
        active_.clear();
        curl_multi_cleanup(multi_);
    }

    void submit(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming_.push_back(std::move(t));
        }
        // Without the wake-up a new request could wait out the worker's poll. One sent before the
        // poll begins is not lost: the next poll then returns at once.
        curl_multi_wakeup(multi_);
    }

    // Requests not yet taken by the worker are set aside here, so one submitted right after the
    // abort lands in an empty queue and survives. Running ones belong to the worker, which gets a
    // flag instead.
    void abortAll() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& t : incoming_) aborted_.push_back(std::move(t));
            incoming_.clear();
            abortActive_ = true;
        }
        curl_multi_wakeup(multi_);
    }

private:
    void run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> fresh, aborted;
            bool abortActive = false;
            {
                // The lock covers only the swaps; curl and finish() run without it, so submit()
                // never waits for the network.
                std::lock_guard<std::mutex> lock(mutex_);
                if (stop_) return;
                fresh.swap(incoming_);
                aborted.swap(aborted_);
                abortActive = abortActive_;
                abortActive_ = false;
            }
            // Aborts first: they concern only what was sent before the abort.
            if (abortActive) {
                for (auto& [easy, t] : active_) {
                    curl_multi_remove_handle(multi_, easy);
                    aborted.push_back(std::move(t));
                }
                active_.clear();
            }
            for (auto& t : aborted) finish(std::move(t), "", "aborted");
            for (auto& t : fresh) start(std::move(t));

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                // Copied now because removing the handle invalidates msg.
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi_, easy);
                auto it = active_.find(easy);
                if (it == active_.end()) continue;
                std::unique_ptr<Transfer> t = std::move(it->second);
                active_.erase(it);
                complete(std::move(t), code);
            }
            // Sleeps until a socket is ready, a curl timer is due, a wake-up arrives or a second
            // has passed.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    // curl keeps plain pointers to the Transfer, its error buffer and its body. They stay valid
    // when the unique_ptr moves into active_, as the object itself does not move.
    void start(std::unique_ptr<Transfer> t) {
        CURL* e = curl_easy_init();
        if (!e) {
            finish(std::move(t), "", "could not create a transfer");
            return;
        }
        t->easy = e;
        t->maxAnswer = options_.maxAnswerBytes;
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        // Time-outs must not rely on signals, which are unsuitable off the main thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, HttpOptions::milliseconds(options_.connectTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, HttpOptions::milliseconds(options_.totalTimeoutSeconds));
        // Ends a transfer early when the server announces too large a size; collectAnswer counts
        // what really arrives.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxAnswerBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Pellix4/" PELLIX_VERSION);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collectAnswer);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        if (t->method == "POST") {
            // Small bodies need no "100 continue" round trip.
            t->headers = curl_slist_append(nullptr, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        // On failure the handle never joined the multi handle, so finish() can free the transfer
        // directly.
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            finish(std::move(t), "", "could not start the transfer");
            return;
        }
        active_[e] = std::move(t);
    }

    // Only a 2xx status hands over the body. A 204 also gives the callback "", but without a
    // failure line.
    void complete(std::unique_ptr<Transfer> t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200 && status < 300) {
                // Taken out before the call, because the order of arguments is unspecified and t
                // might already be moved from.
                std::string answer = std::move(t->answer);
                finish(std::move(t), std::move(answer), "");
            } else {
                finish(std::move(t), "", "the server answered with status " + std::to_string(status));
            }
            return;
        }
        // A refusal by collectAnswer reaches this point as a plain write error, so the flag is
        // needed to name the real cause.
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            finish(std::move(t), "", "the answer is larger than " + std::to_string(options_.maxAnswerBytes) + " bytes");
            return;
        }
        std::string reason = t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(code));
        finish(std::move(t), "", reason);
    }

    // Hands the outcome to the main loop; the failure line is written there
    // too, since logging belongs to the main thread.
    void finish(std::unique_ptr<Transfer> t, std::string answer, std::string failure) {
        std::string line;
        if (!failure.empty()) line = "HTTP " + t->method + " " + displayAddress(t->url) + " failed: " + failure;
        // The task holds only the callback and strings, so the Transfer and its curl handle are
        // freed on the worker as this method returns.
        answers_.post([done = std::move(t->done), answer = std::move(answer), line = std::move(line)] {
            if (!line.empty()) logError(line);
            if (done) done(answer);
        });
    }

    const HttpOptions options_;
    TaskQueue& answers_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only

    // Guards the two queues and two flags below.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::vector<std::unique_ptr<Transfer>> aborted_;
    bool abortActive_ = false;
    bool stop_ = false;
    std::thread thread_;
};

HttpClient::HttpClient(HttpOptions options)
    : options_(options), worker_(std::make_unique<Worker>(options, answers_)) {}

// Joins the worker while answers_ still exists, since it may post until it stops.
HttpClient::~HttpClient() { worker_.reset(); }

void HttpClient::postForm(const std::string& url, const FormFields& fields, Callback done) {
    submit("POST", url, formEncode(fields), std::move(done));
}

void HttpClient::get(const std::string& url, Callback done) { submit("GET", url, "", std::move(done)); }

void HttpClient::submit(const std::string& method, const std::string& url, std::string body, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->method = method;
    t->url = url;
    t->body = std::move(body);
    ++pending_;
    // The count drops before the callback runs, so a callback that asks for pending() no longer
    // finds its own request in it. Both changes happen on the caller's side, hence no atomic.
    t->done = [this, done = std::move(done)](const std::string& answer) {
        --pending_;
        if (done) done(answer);
    };
    worker_->submit(std::move(t));
}

std::size_t HttpClient::pump() { return answers_.drain(); }

void HttpClient::abortAll() { worker_->abortAll(); }

} // namespace px
