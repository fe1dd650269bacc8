// The newsletter post against a small HTTP server on the loopback interface, and the URL encoder.
#include "engine/web/WebInterface.h"

#include "engine/web/ISystemDescription.h"
#include "engine/web/UrlEncoder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace lumora;

namespace
{
// The fixed answers contain '.', '/', '=', ';', '(' and spaces, so the posted body shows how each
// of them is escaped.
class FakeSystem : public ISystemDescription
{
public:
    std::string GetProductName() override { return "Quorvane"; }
    std::string GetVersion() override { return "v1.00"; }
    std::string GetOperatingSystemInfo() override { return "type=Linux;;version=6.1"; }
    std::string GetOpenGLVendor() override { return "Mesa/X.org"; }
    std::string GetOpenGLRenderer() override { return "llvmpipe (LLVM 15, 256 bits)"; }
    std::string GetOpenGLVersion() override { return "2.1 Mesa 22.3.6"; }
    int GetMaximumTextureSize() override { return 16384; }
};

// Accepts one connection, records the request (headers and Content-Length bytes of body), then
// sends the canned answer, or with an empty answer says nothing until it is destroyed.
class OneShotHttpServer
{
public:
    // The zeroed sin_port makes bind pick a free port, which getsockname then reads back. If any
    // step fails, port stays 0 and no thread starts, and a test that needs the server checks
    // Port() against 0.
    explicit OneShotHttpServer(std::string answer) : answer(std::move(answer))
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        // The thread starts last, once listener and port are set, because Serve uses them.
        thread = std::thread([this] { Serve(); });
    }
    ~OneShotHttpServer()
    {
        // Setting stop ends WaitReadable and the silent wait within about 20 ms, so join cannot
        // hang for the full ten seconds.
        stop = true;
        if (thread.joinable())
            thread.join();
        ::close(listener);
    }
    unsigned short Port() const { return port; }
    // Setting stop and joining first means request is read only after the serving thread has
    // finished appending to it. Whatever had been received by then is returned.
    std::string Request()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
        return request;
    }

private:
    // Waits for the descriptor to be readable, giving up when stopped or after ten seconds.
    bool WaitReadable(int fd)
    {
        // Checking stop before each 20 ms poll, up to 500 times, gives the ten-second cap and lets
        // the owner cut the wait short.
        for (int waited = 0; waited < 10000 && !stop; waited += 20)
        {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void Serve()
    {
        if (!WaitReadable(listener))
            return;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        // With npos as the target, reading goes on until both the blank line and a Content-Length
        // header have arrived. For example, a header block whose "\r\n\r\n" starts at 100 with
        // Content-Length 50 gives 100 + 4 + 50 = 154 bytes. Without that header, reading stops
        // only when the peer closes or the wait gives up.
        std::size_t expected = std::string::npos;
        while (request.size() < expected && WaitReadable(connection))
        {
            char buffer[4096];
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
            const std::size_t headerEnd = request.find("\r\n\r\n");
            const std::size_t lengthAt = request.find("Content-Length: ");
            if (headerEnd != std::string::npos && lengthAt != std::string::npos)
                expected = headerEnd + 4 + std::stoul(request.substr(lengthAt + 16));
        }
        // MSG_NOSIGNAL makes a send to a client that has already closed return an error instead of
        // raising SIGPIPE, which would end the test process.
        if (!answer.empty())
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        else
        {
            // In silent mode the connection stays open, so the client has to give up on its own
            // deadline.
            while (!stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(connection);
    }

    std::string answer;
    int listener = -1;
    unsigned short port = 0;
    // stop is atomic because the test thread writes it while the serving thread reads it.
    std::atomic<bool> stop{false};
    // Only the serving thread writes request; Request() reads it after the join.
    std::string request;
    std::thread thread;
};

TEST(WebInterfaceTest, PostsTheFormByteForByte)
{
    OneShotHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    ASSERT_NE(0, server.Port());
    FakeSystem system;
    WebInterface web("127.0.0.1", server.Port());
    web.SetSystemDescription(&system);
    // The address holds a space, dots and '@'. The expected body shows them as '+', %2e and %40.
    EXPECT_TRUE(web.SubmitEmail("jo.k bloggs@mail.example"));

    // The fields must arrive in exactly this order and encoding, with the first pair sent as
    // written.
    const std::string body = "dmqtaxoj7363=jviwxhiu3476"
                             "&subject=User provided email address in launcher"
                             "&email=jo%2ek+bloggs%40mail%2eexample"
                             "&Product=Quorvane"
                             "&Version=v1%2e00"
                             "&OperatingSystem=type%3dLinux%3b%3bversion%3d6%2e1"
                             "&OpenGLVendor=Mesa%2fX%2eorg"
                             "&OpenGLRenderer=llvmpipe+%28LLVM+15%2c+256+bits%29"
                             "&OpenGLVersion=2%2e1+Mesa+22%2e3%2e6"
                             "&OpenGLMaximumTextureSize=16384";
    const std::string request = server.Request();
    // A match at position 0 shows that the request line opens the request, with nothing before it.
    EXPECT_EQ(0u, request.find("POST /appmsg/msgsender.php HTTP/1.0\r\n")) << request;
    EXPECT_NE(std::string::npos, request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_NE(std::string::npos, request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"));
    EXPECT_NE(std::string::npos, request.find("\r\nHost: 127.0.0.1\r\n"));
    ASSERT_NE(std::string::npos, request.find("\r\n\r\n"));
    EXPECT_EQ(body, request.substr(request.find("\r\n\r\n") + 4));
    // BuildBody gives the same bytes that went over the wire, so the body can be checked without a
    // server.
    EXPECT_EQ(body, web.BuildBody("jo.k bloggs@mail.example"));
}

TEST(WebInterfaceTest, OnlyStatus200CountsAsSuccess)
{
    // A status counts only if it is exactly 200 and follows an HTTP version. "2000" shows that a
    // prefix match is not enough, a redirect is not followed, and a reply with no version, or
    // garbage, is refused.
    const struct
    {
        const char* answer;
        bool accepted;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\n\r\nThanks", true},
        {"HTTP/1.1 200\r\n\r\n", true},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", false},
        {"HTTP/1.1 404 Not Found\r\n\r\n", false},
        {"HTTP/1.1 500 Internal Server Error\r\n\r\n", false},
        {"HTTP/1.1 2000 OK\r\n\r\n", false},
        {"200 OK\r\n\r\n", false},
        {"x", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        OneShotHttpServer server(c.answer);
        WebInterface web("127.0.0.1", server.Port());
        EXPECT_EQ(c.accepted, web.SubmitEmail("a@b.example"));
    }
}

TEST(WebInterfaceTest, FailsWithoutAListenerAndGivesUpOnASilentServer)
{
    // Once gone is destroyed its listener is closed, so nothing listens on closedPort and the
    // connection attempt is refused.
    unsigned short closedPort = 0;
    {
        OneShotHttpServer gone("unused");
        closedPort = gone.Port();
    }
    // The third argument is the deadline in seconds that bounds how long SubmitEmail waits.
    WebInterface nobody("127.0.0.1", closedPort, 1.0f);
    EXPECT_FALSE(nobody.SubmitEmail("a@b.example"));

    // The server accepts and reads the form but never answers: the call must still return.
    OneShotHttpServer silent("");
    WebInterface web("127.0.0.1", silent.Port(), 0.5f);
    EXPECT_FALSE(web.SubmitEmail("a@b.example"));
    // The server did receive the form, so this failure comes from the missing reply and not from a
    // failed send.
    EXPECT_NE(std::string::npos, silent.Request().find("&email=a%40b%2eexample"));
}

// A host lookup that answers only when the test lets it, or after a minute at the latest.
class HeldLookup
{
public:
    // Run blocks until ReleaseAndWait sets released or a minute passes and records which of the
    // two happened. It then always reports a fixed address and success.
    bool Run(std::uint32_t& address)
    {
        std::unique_lock<std::mutex> lock(mutex);
        started = true;
        // wait_for with a predicate returns false only when the minute ran out with released still
        // false.
        timedOut = !changed.wait_for(lock, std::chrono::minutes(1), [this] { return released; });
        // finished is set under the same mutex and announced, so ReleaseAndWait wakes once Run is
        // done.
        finished = true;
        changed.notify_all();
        address = 0x7F000001;
        return true;
    }
    // Lets the lookup answer, waits until it has (if it ever started) and tells whether it had to
    // give up waiting first.
    bool ReleaseAndWait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
        // If Run never began, started is false and this returns at once instead of waiting for a
        // finish that would never come.
        changed.wait(lock, [this] { return finished || !started; });
        return timedOut;
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    bool finished = false;
    bool timedOut = false;
};

TEST(WebInterfaceTest, TheHostLookupIsInsideTheDeadline)
{
    // The server answers at once; only the lookup of its name hangs.
    OneShotHttpServer server("HTTP/1.1 200 OK\r\n\r\n");
    // The lambda holds its own shared copy, so HeldLookup lives for as long as the test or any
    // copy of the lambda does.
    auto held = std::make_shared<HeldLookup>();
    WebInterface web("newsletter.kelmora.example", server.Port(), 0.3f);
    web.SetHostLookup([held](const std::string&, std::uint32_t& address) { return held->Run(address); });
    // The 0.3 s deadline passes while the lookup is still held, so the post fails even though the
    // server would answer.
    EXPECT_FALSE(web.SubmitEmail("a@b.example"));
    // This gives false when the test's release ended Run's wait, rather than Run's own one-minute
    // timeout, or when Run never started.
    EXPECT_FALSE(held->ReleaseAndWait()) << "SubmitEmail waited for the lookup instead of giving up at its "
                                            "deadline";

    // A lookup that answers in time is used; one that finds nothing fails the post.
    WebInterface quick("newsletter.kelmora.example", server.Port());
    quick.SetHostLookup(
        [](const std::string& host, std::uint32_t& address)
        {
            address = 0x7F000001;
            // Success only for the configured name shows that the lookup receives the host exactly
            // as it was given.
            return host == "newsletter.kelmora.example";
        });
    EXPECT_TRUE(quick.SubmitEmail("a@b.example"));
    WebInterface unknown("nowhere.kelmora.example", server.Port());
    // A lookup that finds nothing must fail the post, even though a server is listening on that
    // port.
    unknown.SetHostLookup([](const std::string&, std::uint32_t&) { return false; });
    EXPECT_FALSE(unknown.SubmitEmail("a@b.example"));
}

TEST(WebInterfaceTest, AllowsTheCharactersFrom32To255AndAddressesUpTo256)
{
    // Port 1 is never contacted, because this test makes no request.
    WebInterface web("127.0.0.1", 1);
    const std::string& allowed = web.GetAllowedEmailCharacters();
    // 224 is 256 - 32, for the characters 32 to 255 in ascending order.
    ASSERT_EQ(224u, allowed.size());
    for (std::size_t i = 0; i < allowed.size(); ++i)
        EXPECT_EQ(static_cast<int>(32 + i), static_cast<unsigned char>(allowed[i])) << i;
    // The same address on a second call shows that a stored string is returned, not a rebuilt
    // copy.
    EXPECT_EQ(&allowed, &web.GetAllowedEmailCharacters()) << "built once and kept";
    EXPECT_EQ(256u, web.GetMaximumEmailLength());
}

TEST(WebInterfaceTest, ServerGivenAsHostAndPortReplacesTheMakersOnlyWhenWellFormed)
{
    // A missing port means 80. A port must be plain digits from 1 to 65535, and the host must not
    // be empty. A rejected text leaves the previous host and port in place.
    const struct
    {
        const char* text;
        bool accepted;
        const char* host;
        unsigned short port;
    } cases[] = {
        {"127.0.0.1:8080", true, "127.0.0.1", 8080},
        {"news.kelmora.example", true, "news.kelmora.example", 80},
        {"localhost:65535", true, "localhost", 65535},
        {":8080", false, "", 0},
        {"", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:80a", false, "", 0},
        {"127.0.0.1:99999999999999999999", false, "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        WebInterface web("before.example", 81);
        EXPECT_EQ(web.SetServer(c.text), c.accepted);
        EXPECT_EQ(web.GetHost(), c.accepted ? c.host : "before.example");
        EXPECT_EQ(web.GetPort(), c.accepted ? c.port : 81);
    }
}

TEST(UrlEncoderTest, KeepsLettersAndDigitsAndEscapesEverythingElse)
{
    // Only ASCII letters and digits pass unchanged, and a space becomes '+'. Every other byte
    // becomes '%' plus two lowercase hex digits, including "-_~*", bytes from 0x80 up and an
    // embedded NUL, which the length-3 string keeps.
    const struct
    {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"AZaz09", "AZaz09"},
        {"a b", "a+b"},
        {"@", "%40"},
        {".", "%2e"},
        {"\xe9", "%e9"},
        {"-_~*", "%2d%5f%7e%2a"},
        {std::string("\0\n\xff", 3), "%00%0a%ff"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        std::string out = ">";
        UrlEncoder::Get().Encode(c.text, out);
        EXPECT_EQ(">" + c.encoded, out) << "appends to what is there";
    }
}
} // namespace
