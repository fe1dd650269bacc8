// A newsletter sign-up that never touches the network: it keeps the addresses and answers as the test says.
#pragma once

#include "engine/web/IWebInterface.h"

#include <string>
#include <vector>

namespace lumora_test
{
class FakeWebInterface : public lumora::IWebInterface
{
public:
    std::vector<std::string> submitted;
    bool accept = true;

    unsigned int GetMaximumEmailLength() override { return 256; }
    const std::string& GetAllowedEmailCharacters() override
    {
        static const std::string allowed = []
        {
            std::string s;
            for (int c = 32; c <= 255; ++c)
                s.push_back(static_cast<char>(c));
            return s;
        }();
        return allowed;
    }
    bool SubmitEmail(const std::string& email) override
    {
        submitted.push_back(email);
        return accept;
    }
};
} // namespace lumora_test
