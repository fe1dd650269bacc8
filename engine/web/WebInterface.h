// Posts the newsletter form over HTTP with a bounded wait.
#pragma once

#include "engine/web/IWebInterface.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lumora
{
class ISystemDescription;

class WebInterface : public IWebInterface
{
public:
    static constexpr const char* DefaultHost = "www.kelmora.example";
    static constexpr unsigned short DefaultPort = 80;
    static constexpr const char* RequestPath = "/appmsg/msgsender.php";
    // The frame loop waits for the answer; this is as long as a player should wait.
    static constexpr float DefaultTimeoutSeconds = 5.0f;

    // The process-wide instance, posting to the maker's host.
    static WebInterface& Get();

    WebInterface(std::string host, unsigned short port, float timeoutSeconds = DefaultTimeoutSeconds);

    // Finds the IPv4 address (host byte order) of a host name; false when there is none. It may block
    // for as long as the system's resolver likes: SubmitEmail runs it on a helper thread and stops
    // waiting for it at the deadline.
    using HostLookup = std::function<bool(const std::string& host, std::uint32_t& address)>;
    // The system's resolver.
    static bool LookUpHost(const std::string& host, std::uint32_t& address);

    // Where the product, version, system and OpenGL fields come from (the engine sets it).
    void SetSystemDescription(ISystemDescription* description) { systemDescription = description; }
    // Replaces the system's resolver (tests use a slow or failing one).
    void SetHostLookup(HostLookup lookup) { hostLookup = std::move(lookup); }

    // Where the form goes instead of the maker's host; "/newsletterserver=host:port" on the command line
    // sets it, so the form can be exercised against a local server.
    void SetServer(const std::string& serverHost, unsigned short serverPort);
    // Reads "host:port" (or just "host", port 80); false, and nothing changed, when it is not one.
    bool SetServer(const std::string& hostAndPort);
    const std::string& GetHost() const { return host; }
    unsigned short GetPort() const { return port; }

    unsigned int GetMaximumEmailLength() override { return 256; }
    const std::string& GetAllowedEmailCharacters() override;
    bool SubmitEmail(const std::string& email) override;

    // The form body for this address, exactly as it is sent.
    std::string BuildBody(const std::string& email) const;

private:
    std::string allowedCharacters;
    std::string host;
    unsigned short port;
    float timeoutSeconds;
    ISystemDescription* systemDescription = nullptr;
    HostLookup hostLookup = LookUpHost;
};
} // namespace lumora
