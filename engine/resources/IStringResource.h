// The string table: texts shown to the player, addressed by identifier.
#pragma once

#include <string>

namespace lumora
{
class IStringResource
{
public:
    virtual ~IStringResource() = default;
    // Empties the table and makes room for identifiers 0 to count - 1.
    virtual void AllocateIdentifiers(unsigned int count) = 0;
    // Copies text into slot id; an id beyond the table is logged and ignored.
    virtual void Set(unsigned int id, const char* text) = 0;
    // An unset slot is empty; an id beyond the table gives "<STRING MISSING>".
    virtual const std::string& Get(unsigned int id) = 0;
};
} // namespace lumora
