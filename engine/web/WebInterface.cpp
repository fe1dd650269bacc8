// The newsletter form post: body encoding and a small HTTP exchange with an overall deadline.
#include "engine/web/WebInterface.h"

#include "engine/web/ISystemDescription.h"
#include "engine/web/UrlEncoder.h"

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/SocketSelector.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace lumora
{
namespace
{
// Only the status line matters; the rest of the answer is never read.
constexpr std::size_t kMaxStatusLineLength = 1024;

// The status code of "HTTP/x.y NNN ...", or 0 when the line is not one.
int ParseStatusLine(const std::string& line)
{
    if (line.compare(0, 5, "HTTP/") != 0)
        return 0;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space + 4 > line.size())
        return 0;
    int code = 0;
    for (std::size_t i = space + 1; i < space + 4; ++i)
    {
        if (line[i] < '0' || line[i] > '9')
            return 0;
        code = code * 10 + (line[i] - '0');
    }
    if (space + 4 < line.size() && line[space + 4] != ' ' && line[space + 4] != '\r')
        return 0;
    return code;
}

// Sends the whole request, waiting at most until the deadline.
bool SendAll(sf::TcpSocket& socket, const std::string& data, const sf::Clock& clock, sf::Time deadline)
{
    std::size_t sent = 0;
    while (sent < data.size())
    {
        std::size_t chunk = 0;
        const sf::Socket::Status status = socket.send(data.data() + sent, data.size() - sent, chunk);
        sent += chunk;
        if (status == sf::Socket::Done || status == sf::Socket::Partial)
            continue;
        if (status != sf::Socket::NotReady)
            return false;
        // The selector only waits for reading; a full send buffer is rare for a form this small.
        if (clock.getElapsedTime() >= deadline)
            return false;
        sf::sleep(sf::milliseconds(5));
    }
    return true;
}
// What the helper thread of one host lookup hands back. Shared, because a lookup that misses the
// deadline is left to finish on its own after SubmitEmail has returned.
struct LookupResult
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool found = false;
    std::uint32_t address = 0;
};

// The resolver gives no time limit of its own, so it runs on a helper thread and is waited for only
// until the deadline.
bool LookUpWithin(const WebInterface::HostLookup& lookup, const std::string& host, sf::Time timeLeft,
                  std::uint32_t& address)
{
    // A numeric address needs no lookup.
    in_addr numeric{};
    if (::inet_pton(AF_INET, host.c_str(), &numeric) == 1)
    {
        address = ntohl(numeric.s_addr);
        return true;
    }
    if (timeLeft <= sf::Time::Zero || !lookup)
        return false;
    auto result = std::make_shared<LookupResult>();
    try
    {
        std::thread(
            [result, lookup, host]
            {
                std::uint32_t found = 0;
                const bool ok = lookup(host, found);
                std::lock_guard<std::mutex> lock(result->mutex);
                result->done = true;
                result->found = ok;
                result->address = found;
                result->finished.notify_all();
            })
            .detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    std::unique_lock<std::mutex> lock(result->mutex);
    if (!result->finished.wait_for(lock, std::chrono::microseconds(timeLeft.asMicroseconds()),
                                   [&] { return result->done; }))
        return false;
    address = result->address;
    return result->found;
}
} // namespace

bool WebInterface::LookUpHost(const std::string& host, std::uint32_t& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    const bool ok = found->ai_addr != nullptr && found->ai_addr->sa_family == AF_INET;
    if (ok)
        address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(found);
    return ok;
}

WebInterface& WebInterface::Get()
{
    static WebInterface instance(DefaultHost, DefaultPort);
    return instance;
}

WebInterface::WebInterface(std::string host_, unsigned short port_, float timeoutSeconds_)
    : host(std::move(host_)), port(port_), timeoutSeconds(timeoutSeconds_)
{
}

void WebInterface::SetServer(const std::string& serverHost, unsigned short serverPort)
{
    host = serverHost;
    port = serverPort;
}

bool WebInterface::SetServer(const std::string& hostAndPort)
{
    const std::size_t colon = hostAndPort.rfind(':');
    const std::string name = hostAndPort.substr(0, colon);
    if (name.empty())
        return false;
    unsigned long number = DefaultPort;
    if (colon != std::string::npos)
    {
        const std::string digits = hostAndPort.substr(colon + 1);
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        number = std::stoul(digits);
        if (number == 0 || number > 65535)
            return false;
    }
    SetServer(name, static_cast<unsigned short>(number));
    return true;
}

const std::string& WebInterface::GetAllowedEmailCharacters()
{
    if (allowedCharacters.empty())
    {
        for (int c = 32; c <= 255; ++c)
            allowedCharacters += static_cast<char>(c);
    }
    return allowedCharacters;
}

std::string WebInterface::BuildBody(const std::string& email) const
{
    const UrlEncoder& encoder = UrlEncoder::Get();
    std::string body = "dmqtaxoj7363=jviwxhiu3476";
    body += "&subject=User provided email address in launcher";
    auto field = [&](const char* name, const std::string& value)
    {
        body += name;
        encoder.Encode(value, body);
    };
    field("&email=", email);
    ISystemDescription* info = systemDescription;
    field("&Product=", info ? info->GetProductName() : std::string());
    field("&Version=", info ? info->GetVersion() : std::string());
    field("&OperatingSystem=", info ? info->GetOperatingSystemInfo() : std::string());
    field("&OpenGLVendor=", info ? info->GetOpenGLVendor() : std::string());
    field("&OpenGLRenderer=", info ? info->GetOpenGLRenderer() : std::string());
    field("&OpenGLVersion=", info ? info->GetOpenGLVersion() : std::string());
    field("&OpenGLMaximumTextureSize=", std::to_string(info ? info->GetMaximumTextureSize() : 0));
    return body;
}

bool WebInterface::SubmitEmail(const std::string& email)
{
    const std::string body = BuildBody(email);
    std::string request = std::string("POST ") + RequestPath + " HTTP/1.0\r\n";
    request += "Host: " + host + "\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    request += "Connection: close\r\n\r\n";
    request += body;

    // One deadline covers resolving, connecting, sending and waiting for the status line, so a
    // server that accepts and never answers cannot hold the game.
    const sf::Time deadline = sf::seconds(timeoutSeconds);
    sf::Clock clock;
    std::uint32_t found = 0;
    if (!LookUpWithin(hostLookup, host, deadline, found))
        return false;
    const sf::IpAddress address(found);
    // The connection gets what the lookup left; SFML would wait without limit for a zero time-out.
    const sf::Time connectTime = deadline - clock.getElapsedTime();
    if (connectTime <= sf::Time::Zero)
        return false;
    sf::TcpSocket socket;
    if (socket.connect(address, port, connectTime) != sf::Socket::Done)
        return false;
    socket.setBlocking(false);
    sf::SocketSelector selector;
    selector.add(socket);
    if (!SendAll(socket, request, clock, deadline))
        return false;

    std::string answer;
    char buffer[256];
    while (answer.find('\n') == std::string::npos && answer.size() < kMaxStatusLineLength)
    {
        const sf::Time left = deadline - clock.getElapsedTime();
        if (left <= sf::Time::Zero || !selector.wait(left))
            return false;
        std::size_t received = 0;
        const sf::Socket::Status status = socket.receive(buffer, sizeof(buffer), received);
        if (status == sf::Socket::Done)
            answer.append(buffer, received);
        else if (status != sf::Socket::NotReady)
            break;
    }
    socket.disconnect();
    return ParseStatusLine(answer.substr(0, answer.find('\n'))) == 200;
}
} // namespace lumora
