// The string table: a vector of texts indexed by identifier.
#include "engine/resources/StringResource.h"

#include "engine/system/EventLogger.h"

namespace lumora
{
void StringResource::AllocateIdentifiers(unsigned int count)
{
    // Clearing before resizing empties every slot, so texts set before a new allocation are
    // dropped rather than kept under their old identifiers.
    table.clear();
    table.resize(count);
}

void StringResource::Set(unsigned int id, const char* text)
{
    if (text == nullptr)
        text = "";
    // Ids must be below the count given to AllocateIdentifiers: with a count of 10, id 10 is
    // logged and ignored, and the table is not grown.
    if (id >= table.size())
    {
        EventLogger::Get().Stream()
            << "Unable to initialise string resource \"" << text << "\" (id " << id
            << "). String Resource array allocation not sufficient (size: " << table.size()
            << "). Ensure AllocateIdentifiers called with maximum string resource ID.\n";
        return;
    }
    table[id] = text;
}

const std::string& StringResource::Get(unsigned int id)
{
    if (id >= table.size())
    {
        // A function-local static, so the returned reference stays valid after the call, just as
        // references into the table do.
        static const std::string missing("<STRING MISSING>");
        return missing;
    }
    return table[id];
}
} // namespace lumora
