#pragma once
// A platform layer attached to fakes, with a real HTTP server on 127.0.0.1
// when a test needs one. Every test detaches at its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fakes.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/HeadlessHost.h"
#include "platform/AppEvents.h"
#include "platform/Qor.h"
#include "support/TestHttpServer.h"

// Five groups of 8, 4, 4, 4 and 12 upper-case hex digits joined by "-".
inline bool isGuidForm(const std::string& s) {
    static const std::size_t dashes[] = {8, 13, 18, 23};
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == dashes[0] || i == dashes[1] || i == dashes[2] || i == dashes[3];
        const char c = s[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

class PlatformFixture : public ::testing::Test {
protected:
    static constexpr double kClockMs = 1700000000000.0;

    void TearDown() override { platform::Qor::detach(); }

    // A device named by its manufacturer text, with the build's descriptor.
    platform::PlatformServices services(const std::string& manufacturer = "Linux") {
        platform::PlatformServices s;
        s.device.languages = {"en-US"};
        s.device.manufacturer = manufacturer;
        s.device.descriptor = {"cn.qorvane.pellix4", "Pellix 4", "1.2.0", "1.2.0"};
        s.host = &host;
        s.events = &events;
        s.alerts = nullptr;
        s.setGlobalVolume = [this](double v) { volumes.push_back(v); };
        s.extensions = device.provider();
        s.runTimeMs = [this] { return runMs; };
        s.clockMs = [] { return kClockMs; };
        return s;
    }

    // Points the services at a fresh test server answering with the body.
    void withServer(platform::PlatformServices& s, int status, const std::string& body) {
        server = std::make_unique<testsupport::TestHttpServer>();
        server->answer(status, body);
        s.serverRoot = server->root();
        s.http = client();
    }

    px::HttpClient* client() {
        if (!http) {
            px::HttpOptions o;
            o.connectTimeoutSeconds = 1.0;
            o.totalTimeoutSeconds = 0.5;
            http = std::make_unique<px::HttpClient>(o);
        }
        return http.get();
    }

    // The entry's part: attach, set the channel, open the gate; then let the
    // loop turn until every request has been answered.
    void startUp(platform::PlatformServices s, const std::string& channel = "GOOGLE") {
        platform::Qor::attach(std::move(s));
        platform::Qor::setChannel(channel);
        platform::Qor::Init([this] { ++started; });
        settle();
    }

    void settle() {
        if (!http) return;
        ASSERT_TRUE(testsupport::pumpUntil(*http, [this] { return http->pending() == 0; }));
        for (int i = 0; i < 5; ++i) http->pump();
    }

    px::HeadlessHost host;
    platform::AppEvents events;
    fakes::FakeDevice device;
    std::vector<double> volumes;
    double runMs = 0.0;
    int started = 0;
    std::unique_ptr<testsupport::TestHttpServer> server;
    std::unique_ptr<px::HttpClient> http;
};
