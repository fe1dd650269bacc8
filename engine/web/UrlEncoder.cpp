// The table-driven URL encoder.
#include "engine/web/UrlEncoder.h"

namespace lumora
{
UrlEncoder& UrlEncoder::Get()
{
    // Built once on first use; the language makes that initialisation thread-safe.
    static UrlEncoder instance;
    return instance;
}

UrlEncoder::UrlEncoder()
{
    for (int c = 0; c < 256; ++c)
    {
        const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // Only ASCII letters and digits pass, so '-', '.', '_' and '~' are escaped too.
        mustEscape[static_cast<std::size_t>(c)] = !alphanumeric;
    }
}

void UrlEncoder::Encode(const std::string& text, std::string& out) const
{
    static const char hexDigits[] = "0123456789abcdef";
    for (char ch : text)
    {
        // The unsigned cast keeps bytes above 127 at table indexes 128 to 255.
        const auto byte = static_cast<unsigned char>(ch);
        // Space is tested before the table, which marks it for escaping.
        if (byte == ' ')
            out += '+';
        else if (!mustEscape[byte])
            out += ch;
        else
        {
            out += '%';
            // High nibble then low: '@' (0x40) becomes "%40".
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0f];
        }
    }
}
} // namespace lumora
