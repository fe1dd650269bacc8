// Form-field encoding: letters and digits as they are, space as '+', every other byte as %xx.
#pragma once

#include <array>
#include <string>

namespace lumora
{
class UrlEncoder
{
public:
    static UrlEncoder& Get();

    // Appends the encoded text to out.
    void Encode(const std::string& text, std::string& out) const;

private:
    UrlEncoder();

    // True for the byte values that must be written as %xx (or '+').
    std::array<bool, 256> mustEscape{};
};
} // namespace lumora
