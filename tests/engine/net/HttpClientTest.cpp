#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "support/TestHttpServer.h"

using namespace px;
using testsupport::pumpUntil;
using testsupport::TestHttpServer;

namespace {

// Collects what a callback received and how often it ran.
struct Answers {
    std::vector<std::string> got;
    HttpClient::Callback callback() {
        return [this](const std::string& a) { got.push_back(a); };
    }
};

HttpOptions quick() {
    HttpOptions o;
    o.connectTimeoutSeconds = 1.0;
    o.totalTimeoutSeconds = 0.4;
    return o;
}

// Pumps a little longer, so a second run of the same callback would show.
void settle(HttpClient& client) {
    for (int i = 0; i < 20; ++i) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

TEST(HttpClient, PostsAFormAndAnswersOnlyOnThePump) {
    TestHttpServer server;
    server.answer(200, "{\"ok\":1}");
    HttpClient client(quick());
    Answers answers;
    client.postForm(server.root() + "/app?r=12", {{"jsonData", "ab+/="}, {"x", "a b"}}, answers.callback());
    EXPECT_EQ(client.pending(), 1u);

    // The answer waits for the main loop, however long it has been there.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.requests().empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(answers.got.empty());

    ASSERT_TRUE(pumpUntil(client, [&] { return !answers.got.empty(); }));
    settle(client);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0], "{\"ok\":1}");
    EXPECT_EQ(client.pending(), 0u);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/app?r=12");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "jsonData=ab%2B%2F%3D&x=a%20b");
}

TEST(HttpClient, GetsAnAnswer) {
    TestHttpServer server;
    server.answer(200, "region: somewhere");
    HttpClient client(quick());
    Answers answers;
    client.get(server.root() + "/where", answers.callback());
    ASSERT_TRUE(pumpUntil(client, [&] { return !answers.got.empty(); }));
    EXPECT_EQ(answers.got, std::vector<std::string>{"region: somewhere"});
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
}

// Every way a request can fail hands "" to its callback exactly once, says
// why on one line, and is never tried again.
TEST(HttpClient, EveryFailureAnswersEmptyOnceWithoutRetry) {
    struct Case {
        const char* name;
        int status;            // what the server answers
        bool hang;             // the server never answers
        std::string body;
        const char* address;   // "" for the test server, "closed" for a refused port
        const char* reason;
    };
    const Case cases[] = {
        {"server error", 500, false, "<html>oops</html>", "", "status 500"},
        {"not found", 404, false, "missing", "", "status 404"},
        {"never answers", 200, true, "", "", "failed"},
        {"too large", 200, false, std::string(5000, 'x'), "", "larger than 1000 bytes"},
        {"refused", 200, false, "", "closed", "failed"},
        {"other scheme", 200, false, "", "file:///etc/passwd", "failed"},
        {"not an address", 200, false, "", "::nonsense::", "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpServer server;
        server.answer(c.status, c.body);
        if (c.hang) server.hang();
        HttpOptions o = quick();
        o.maxAnswerBytes = 1000;
        HttpClient client(o);
        std::string url = server.root() + "/x";
        if (std::string(c.address) == "closed") url = "http://127.0.0.1:" + std::to_string(testsupport::closedPort());
        else if (*c.address) url = c.address;

        LogCapture log;
        Answers answers;
        client.postForm(url, {{"k", "v"}}, answers.callback());
        ASSERT_TRUE(pumpUntil(client, [&] { return !answers.got.empty(); }));
        server.release();
        settle(client);
        EXPECT_EQ(answers.got, std::vector<std::string>{""});
        EXPECT_TRUE(log.contains(c.reason)) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_LE(server.requests().size(), 1u);
    }
}

TEST(HttpClient, AbortFailsWhatIsInFlightOnceAndLaterRequestsStillWork) {
    TestHttpServer server;
    server.hang();
    HttpClient client(quick());
    Answers first, second;
    client.postForm(server.root() + "/a", {}, first.callback());
    client.get(server.root() + "/b", second.callback());
    LogCapture log;
    client.abortAll();
    ASSERT_TRUE(pumpUntil(client, [&] { return first.got.size() + second.got.size() == 2; }));
    server.release();
    settle(client);
    EXPECT_EQ(first.got, std::vector<std::string>{""});
    EXPECT_EQ(second.got, std::vector<std::string>{""});
    EXPECT_TRUE(log.contains("aborted"));

    server.answer(200, "fine");
    Answers third;
    client.get(server.root() + "/c", third.callback());
    ASSERT_TRUE(pumpUntil(client, [&] { return !third.got.empty(); }));
    EXPECT_EQ(third.got, std::vector<std::string>{"fine"});
}

TEST(HttpClient, DestroyedWithARequestInFlightRunsNoCallback) {
    TestHttpServer server;
    server.hang();
    Answers answers;
    {
        HttpClient client(quick());
        client.get(server.root() + "/slow", answers.callback());
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    server.release();
    EXPECT_TRUE(answers.got.empty());
}

TEST(HttpClient, LogLinesShowNoCredentialsOrQuery) {
    EXPECT_EQ(displayAddress("https://user:secret@example.org/a/b?e=cipher&r=1#x"), "https://example.org/a/b");
    EXPECT_EQ(displayAddress("http://example.org"), "http://example.org");
    EXPECT_EQ(displayAddress("http://example.org/p@q"), "http://example.org/p@q");
}

TEST(HttpOptions, SettingsSetTheLimitsAndNonsenseKeepsTheDefaults) {
    Settings s;
    s.set("HTTP_CONNECT_TIMEOUT", "2.5");
    s.set("HTTP_TIMEOUT", "0");
    s.set("HTTP_MAX_ANSWER_BYTES", "lots");
    LogCapture log;
    const HttpOptions o = HttpOptions::fromSettings(s);
    EXPECT_EQ(o.connectTimeoutSeconds, 2.5);
    EXPECT_EQ(o.totalTimeoutSeconds, HttpOptions{}.totalTimeoutSeconds);
    EXPECT_EQ(o.maxAnswerBytes, HttpOptions{}.maxAnswerBytes);
    EXPECT_TRUE(log.contains("HTTP_TIMEOUT"));
    EXPECT_TRUE(log.contains("HTTP_MAX_ANSWER_BYTES"));
}

// Every value at and past the edges: time-outs within 1 ms to an hour and
// the answer cap within 1 byte to 1 GiB, a line whenever a value is changed.
TEST(HttpOptions, ValuesOutsideTheirRangeAreClampedWithALine) {
    struct Case {
        const char* key;
        const char* value;
        double expected;  // seconds, or bytes for the answer cap
        bool said;
    };
    const double defaultTimeout = HttpOptions{}.totalTimeoutSeconds;
    const Case cases[] = {
        {"HTTP_TIMEOUT", "0.0001", 0.001, true},   {"HTTP_TIMEOUT", "0.001", 0.001, false},
        {"HTTP_TIMEOUT", "3600", 3600, false},     {"HTTP_TIMEOUT", "3601", 3600, true},
        {"HTTP_TIMEOUT", "inf", 3600, true},       {"HTTP_TIMEOUT", "1e30", 3600, true},
        {"HTTP_TIMEOUT", "1e300", 3600, true},     {"HTTP_TIMEOUT", "nan", defaultTimeout, true},
        {"HTTP_TIMEOUT", "-1", defaultTimeout, true},
        {"HTTP_CONNECT_TIMEOUT", "1e-300", 0.001, true},
        {"HTTP_CONNECT_TIMEOUT", "1e300", 3600, true},
        {"HTTP_MAX_ANSWER_BYTES", "0.5", 1, true}, {"HTTP_MAX_ANSWER_BYTES", "1", 1, false},
        {"HTTP_MAX_ANSWER_BYTES", "1e300", 1 << 30, true},
        {"HTTP_MAX_ANSWER_BYTES", "1073741824", 1 << 30, false},
        {"HTTP_MAX_ANSWER_BYTES", "inf", 1 << 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        Settings s;
        s.set(c.key, c.value);
        LogCapture log;
        const HttpOptions o = HttpOptions::fromSettings(s);
        const std::string key = c.key;
        const double got = key == "HTTP_TIMEOUT"           ? o.totalTimeoutSeconds
                           : key == "HTTP_CONNECT_TIMEOUT" ? o.connectTimeoutSeconds
                                                           : double(o.maxAnswerBytes);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(log.lines().size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_TRUE(log.contains(c.key));
        }
    }
}

// The smallest time-out still is one: a server that never answers fails the
// request instead of holding it (and the start-up gate behind it) for ever.
TEST(HttpOptions, ATimeOutTooSmallForMillisecondsStillEndsTheRequest) {
    TestHttpServer server;
    server.hang();
    Settings s;
    s.set("HTTP_TIMEOUT", "0.0001");
    s.set("HTTP_CONNECT_TIMEOUT", "0.0001");
    LogCapture log;
    HttpClient client(HttpOptions::fromSettings(s));
    Answers answers;
    client.get(server.root() + "/silent", answers.callback());
    EXPECT_TRUE(pumpUntil(client, [&] { return !answers.got.empty(); }, 5.0));
    server.release();
    settle(client);
    EXPECT_EQ(answers.got, std::vector<std::string>{""});
}
