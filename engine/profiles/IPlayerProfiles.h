// The pilots' profile files: listing, creating, renaming, deleting, opening and saving them.
#pragma once

#include <string>

namespace lumora
{
class IPlayerProfiles
{
public:
    virtual ~IPlayerProfiles() = default;
    virtual unsigned int GetProfileCount() const = 0;
    // "" for an index out of range.
    virtual const char* GetProfileName(unsigned int index) const = 0;
    // Fails when the profile exists or the name cannot be a file name.
    virtual bool CreateProfile(const char* name) = 0;
    // Fails when any file already has the new name (another profile is never replaced).
    virtual bool RenameProfile(const char* oldName, const char* newName) = 0;
    virtual bool DeleteProfile(const char* name) = 0;
    // Makes the profile current; fails when its file cannot be read (it then holds defaults).
    virtual bool OpenProfile(const char* name) = 0;
    // Rewrites the current profile's file; fails when none is open, when it cannot be written, or when
    // its file exists but could not be read (it is then left as it is).
    virtual bool SaveProfile() = 0;
    virtual const char* GetCurrentProfileName() const = 0;
    // The folder of the profile files, ending in '/'; empty when none is set. A game may keep a pilot's
    // other files here, named after the pilot, with an extension other than the profiles' own.
    virtual const std::string& GetFolder() const = 0;
    // Rereads only the control bindings of the current profile.
    virtual bool ReloadControls() = 0;
};
} // namespace lumora
