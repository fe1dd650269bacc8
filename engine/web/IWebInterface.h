// The newsletter sign-up: posts the player's e-mail address to the maker's web server.
#pragma once

#include <string>

namespace lumora
{
class IWebInterface
{
public:
    virtual ~IWebInterface() = default;
    // Always 256.
    virtual unsigned int GetMaximumEmailLength() = 0;
    // The 224 characters with codes 32 to 255, in increasing order.
    virtual const std::string& GetAllowedEmailCharacters() = 0;
    // Blocks until the server answered or a few seconds passed; true only for HTTP status 200.
    virtual bool SubmitEmail(const std::string& email) = 0;
};
} // namespace lumora
