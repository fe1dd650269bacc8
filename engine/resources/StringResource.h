// The string table held by the display manager.
#pragma once

#include "engine/resources/IStringResource.h"

#include <string>
#include <vector>

namespace lumora
{
class StringResource : public IStringResource
{
public:
    void AllocateIdentifiers(unsigned int count) override;
    void Set(unsigned int id, const char* text) override;
    const std::string& Get(unsigned int id) override;
    unsigned int GetSize() const { return static_cast<unsigned int>(table.size()); }

private:
    std::vector<std::string> table;
};
} // namespace lumora
