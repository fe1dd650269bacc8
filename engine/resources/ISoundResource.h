// The sound-effect registry: effect files loaded by identifier from the "sounds" folder.
#pragma once

namespace lumora
{
class IResourceLoadEvent;

class ISoundResource
{
public:
    virtual ~ISoundResource() = default;
    // Empties the table and makes room for identifiers 0 to count - 1.
    virtual void AllocateIdentifiers(unsigned int count) = 0;
    // Loads "<sounds folder>/<name>.wav" into slot id; failures are logged, never returned.
    virtual void Load(IResourceLoadEvent& listener, unsigned int id, const char* name) = 0;
};
} // namespace lumora
