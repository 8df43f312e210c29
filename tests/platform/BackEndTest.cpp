// The back-end client's data requests.
#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/QorServer.h"
#include "platform/util/Base64Util.h"

using namespace platform;
using nlohmann::json;

namespace {
// Checks the save and load requests of QorServer by sending them to the fixture's local HTTP
// server and reading back what arrived. SetUp attaches the layer to a server that answers "saved";
// send makes one request, settles and returns what the callback heard. This helper undoes the
// encoding of the body, percent escapes first and Base64 second, so that the tests can compare the
// JSON itself.
std::string jsonDataOf(const std::string& body) {
    std::string value = body.substr(std::string("jsonData=").size());
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // An escape needs two characters after the percent sign: "%3D" becomes "=". Everything
        // else is copied, so a plain "+" stays a plus and does not turn into a space.
        if (value[i] == '%' && i + 2 < value.size()) {
            decoded += char(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += value[i];
        }
    }
    std::string bytes;
    EXPECT_TRUE(Base64Util::decodeBytes(decoded, bytes)) << decoded;
    return bytes;
}
} // namespace

class BackEnd : public PlatformFixture {
protected:
    // Attaches without calling Init, so the requests a test makes are the only ones the server
    // records.
    void SetUp() override {
        auto s = services();
        withServer(s, 200, "saved");
        Qor::attach(s);
    }
    std::vector<std::string> send(void (*request)(const json&, QorServer::Callback), const json& object) {
        std::vector<std::string> answers;
        request(object, [&](const std::string& a) { answers.push_back(a); });
        // The callback writes into the local vector, so the answer has to arrive before this
        // method returns.
        settle();
        return answers;
    }
};

// Key and vector are the user id's first 8 bytes; the cipher text goes
// into the address unescaped, the whole object into the body.
TEST_F(BackEnd, SaveEncryptsTheDataIntoTheAddress) {
    struct Case {
        const char* k;
        const char* cipher;  // openssl enc -des-cbc -K 3132333435363738 -iv 3132333435363738, Base64
    };
    // "hello" is padded to one block of 8 bytes, 12 characters in Base64; "progress" fills a block
    // exactly and gets a whole block of padding, so 16 bytes and 24 characters.
    const Case cases[] = {{"hello", "sxqYZRqwq+Q="}, {"progress", "3ZYtVGc5/yu1FQqfmMPF/g=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // Only "12345678" of the id may enter the cipher; its bytes are 31 to 38 in hexadecimal,
        // as in the openssl call above.
        const json object = {{"userid", "12345678-player"}, {"k", c.k}, {"extra", 3}};
        // The server keeps its requests across the cases, so the count is relative: 0 before the
        // first case, 1 before the second.
        const std::size_t before = server->requests().size();
        EXPECT_EQ(send(&QorServer::saveData, object), std::vector<std::string>{"saved"});
        const auto requests = server->requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().target,
                  std::string("/datasaver.php?v=2&e=") + c.cipher + "&r=" + std::to_string((long long)kClockMs));
        EXPECT_EQ(json::parse(jsonDataOf(requests.back().body)), object);
    }
}

TEST_F(BackEnd, LoadUsesTheCommonRequestForm) {
    // A three-letter id is enough here, as loading puts no cipher text into the address.
    const json object = {{"userid", "abc"}, {"k", "slot1"}};
    EXPECT_EQ(send(&QorServer::getSavedData, object), std::vector<std::string>{"saved"});
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].target, "/dataloader.php?r=1700000000000");
    EXPECT_EQ(json::parse(jsonDataOf(server->requests()[0].body)), object);
}

// A save that cannot be made answers "" at once and sends nothing.
TEST_F(BackEnd, UnusableSaveRequestsAreRefused) {
    const json cases[] = {
        {{"userid", "1234567"}, {"k", "short id"}},
        {{"k", "no id"}},
        {{"userid", 12345678}, {"k", "numeric id"}},
        {{"userid", "12345678"}, {"k", {{"nested", true}}}},
        json::array({1, 2}),
    };
    for (const json& object : cases) {
        px::LogCapture log;
        std::vector<std::string> answers;
        QorServer::saveData(object, [&](const std::string& a) { answers.push_back(a); });
        // Checked before settling, so the empty answer must come from within the call itself.
        EXPECT_EQ(answers, std::vector<std::string>{""}) << object.dump();
        EXPECT_TRUE(log.contains("not sent")) << object.dump();
    }
    // Gives a request sent by mistake the time to arrive before the list is checked.
    settle();
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(BackEnd, TextsThatAreNotUtf8AreSentRepaired) {
    // The byte FF never occurs in UTF-8; the replacement character U+FFFD, bytes EF BF BD, must
    // take its place, and the request must still go out.
    const json object = {{"userid", "abcdefgh"}, {"k", "ok"}, {"name", std::string("bad\xff")}};
    EXPECT_EQ(send(&QorServer::getSavedData, object), std::vector<std::string>{"saved"});
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(json::parse(jsonDataOf(server->requests()[0].body))["name"], "bad\xEF\xBF\xBD");
}
