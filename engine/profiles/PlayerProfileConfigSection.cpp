// Settings sections: case-insensitive lookup, integer reading and save-on-change.
#include "engine/profiles/PlayerProfileConfigSection.h"

#include "engine/profiles/IPlayerProfiles.h"

#include <climits>

namespace lumora
{
namespace
{
char ToLowerAscii(char c)
{
    // Only A to Z are mapped, whatever the locale; every other byte, including those above 127,
    // compares exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c)
{
    // The same six characters isspace accepts in the C locale, listed here so the current locale
    // cannot change parsing.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

int ParseProfileInt(const char* text)
{
    if (text == nullptr)
        return 0;
    while (IsBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // Accumulate as a negative number so that INT_MIN itself is reachable.
    long long result = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        // For example "-2147483648" ends at exactly INT_MIN, which is not below it, and is
        // returned as is; "2147483648" reaches the same value and saturates to INT_MAX below.
        result = result * 10 - (*text - '0');
        // Checked after each digit, so result never goes below INT_MIN * 10 - 9 and the long long
        // cannot overflow.
        if (result < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return static_cast<int>(result);
    // Only a positive value of magnitude INT_MAX + 1 gets here past the loop's check, and it
    // saturates to INT_MAX.
    return result < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-result);
}

bool EqualsIgnoreCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
    {
        if (ToLowerAscii(*a) != ToLowerAscii(*b))
            return false;
    }
    // Equal only when both strings end together; "Key" against "Keys" fails here because one still
    // has a character left.
    return *a == *b;
}

PlayerProfileConfigElement::PlayerProfileConfigElement(std::string key_, std::string value_)
    : key(std::move(key_))
{
    SetValue(std::move(value_));
}

void PlayerProfileConfigElement::SetValue(std::string newValue)
{
    value = std::move(newValue);
    // The integer reading is refreshed whenever the value changes, so GetInt does no parsing;
    // "12px" gives 12 and "abc" gives 0.
    intValue = ParseProfileInt(value.c_str());
}

const PlayerProfileConfigElement* PlayerProfileConfigSection::Find(const char* key) const
{
    if (key == nullptr)
        return nullptr;
    for (const PlayerProfileConfigElement& element : elements)
    {
        // The first match wins; elements are only added by SetString after FindMutable finds no
        // case-insensitive match, so there is at most one.
        if (EqualsIgnoreCase(element.key.c_str(), key))
            return &element;
    }
    return nullptr;
}

PlayerProfileConfigElement* PlayerProfileConfigSection::FindMutable(const char* key)
{
    return const_cast<PlayerProfileConfigElement*>(
        static_cast<const PlayerProfileConfigSection*>(this)->Find(key));
}

int PlayerProfileConfigSection::GetInt(const char* key, int defaultValue) const
{
    const PlayerProfileConfigElement* element = Find(key);
    return element != nullptr ? element->intValue : defaultValue;
}

int PlayerProfileConfigSection::GetInt(const char* key) const
{
    return GetInt(key, 0);
}

const char* PlayerProfileConfigSection::GetString(const char* key, const char* defaultValue) const
{
    const PlayerProfileConfigElement* element = Find(key);
    return element != nullptr ? element->value.c_str() : defaultValue;
}

const char* PlayerProfileConfigSection::GetString(const char* key) const
{
    return GetString(key, "");
}

bool PlayerProfileConfigSection::SetInt(const char* key, int value, bool deferSave)
{
    // Stored as decimal text, which ParseProfileInt reads back to exactly the same value.
    return SetString(key, std::to_string(value).c_str(), deferSave);
}

bool PlayerProfileConfigSection::SetString(const char* key, const char* value, bool deferSave)
{
    if (key == nullptr)
        return false;
    if (value == nullptr)
        value = "";
    if (PlayerProfileConfigElement* element = FindMutable(key))
        element->SetValue(value);
    else
        elements.emplace_back(key, value);
    // Unless deferred, each change rewrites the whole profile and returns the save's result, so
    // false can mean the value was set in memory but not written.
    if (!deferSave && saveTarget != nullptr)
        return saveTarget->SaveProfile();
    return true;
}
} // namespace lumora
