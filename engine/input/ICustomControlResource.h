// The control binding table as the game sees it: one fixed control code bound to each game control.
#pragma once

namespace lumora
{
class ICustomControlResource
{
public:
    virtual ~ICustomControlResource() = default;
    // Destroys every binding and creates count fresh, unbound ones (a negative count gives none).
    virtual void AllocateIdentifiers(int count) = 0;
    // Sets the default and current code and the display name's string id; an id beyond the table
    // writes one line to the event log and changes nothing.
    virtual void Initialise(int id, int defaultCode, int nameId) = 0;
    // Binds code to id, first unbinding every other control that holds the same code, so a fixed
    // code is bound to at most one game control. Ids out of range are ignored; a code outside the
    // fixed control table binds "<none>" (0).
    virtual void SetCode(int id, int code) = 0;
    // 0 for an id out of range.
    virtual int GetCode(int id) = 0;
    // -1 for an id out of range.
    virtual int GetNameId(int id) = 0;
    virtual void ResetToDefaults() = 0;
};
} // namespace lumora
