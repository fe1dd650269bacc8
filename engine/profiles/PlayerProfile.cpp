// Reading and writing one pilot's profile file.
#include "engine/profiles/PlayerProfile.h"

#include "engine/profiles/PlayerProfileReader.h"
#include "engine/profiles/PlayerProfileWriter.h"
#include "engine/system/EventLogger.h"

namespace lumora
{
namespace
{
// A line feed inside a setting would split its line and could forge entries of another section.
void WriteOneLine(std::ostream& out, const std::string& text)
{
    // Each line feed becomes a space, so a value "a\nb" is written as "a b" and reads back as one
    // entry in the same section.
    for (char c : text)
        out << (c == '\n' ? ' ' : c);
}

void WriteSection(std::ostream& out, const char* name, const PlayerProfileConfigSection& section)
{
    out << '[' << name << "]\n";
    for (std::size_t i = 0; i < section.GetCount(); ++i)
    {
        WriteOneLine(out, section.GetElement(i).key);
        out << '=';
        WriteOneLine(out, section.GetElement(i).value);
        out << '\n';
    }
}

// False when the setting was left out: its section is full, or the file's settings used up the budget
// (every entry counts, even one that replaces an earlier value).
bool ApplySetting(PlayerProfileConfigSection& section, const std::string& key, const std::string& value,
                  std::size_t& budget)
{
    // The cost is the line the setting takes: key, '=', value and line feed; for example key
    // "Volume" with value "80" costs 6 + 2 + 2 = 10 bytes.
    const std::size_t cost = key.size() + value.size() + 2;
    if (cost > budget)
        return false;
    // A full section still accepts a key it already holds, matched case-insensitively by Find,
    // because replacing adds no element; only a new key is refused.
    if (section.GetCount() >= PlayerProfile::kMaxElementsPerSection && section.Find(key.c_str()) == nullptr)
        return false;
    budget -= cost;
    // deferSave true, so applying a file's settings never triggers a save through the section's
    // save target.
    section.SetString(key.c_str(), value.c_str(), true);
    return true;
}
} // namespace

PlayerProfile::PlayerProfile(std::ostream* eventLog_) : customControls(eventLog_), eventLog(eventLog_)
{
    // Hands the control manager this profile's own engine settings; copying is deleted, so that
    // address always belongs to this object.
    customControls.SetEngineConfig(&engineConfig);
}

std::ostream& PlayerProfile::Log()
{
    // Without a stream given at construction, the engine-wide logger is asked for each time.
    return eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
}

bool PlayerProfile::Open(const std::string& path)
{
    // Everything is reset before reading, so keys and bindings absent from the file end up at
    // defaults rather than keeping the previous pilot's values.
    customControls.GetResource().ResetToDefaults();
    engineConfig.Clear();
    gameConfig.Clear();
    Log() << "Opening Player Profile: " << path << "\n";
    return Read(path, true, "PlayerProfile::Open");
}

PlayerProfile::Contents PlayerProfile::GetContents()
{
    // canBeSaved travels with the contents, so undoing a failed Open also restores whether saving
    // was allowed.
    Contents contents{engineConfig, gameConfig, {}, canBeSaved};
    CustomControlResource& controls = customControls.GetResource();
    // One code per control id, in id order; SetContents assigns them back by the same index.
    for (int id = 0; id < controls.GetCount(); ++id)
        contents.controlCodes.push_back(controls.GetCode(id));
    return contents;
}

void PlayerProfile::SetContents(const Contents& contents)
{
    engineConfig = contents.engineConfig;
    gameConfig = contents.gameConfig;
    // The codes were unique apart from "none", so setting them in turn gives back every binding.
    CustomControlResource& controls = customControls.GetResource();
    // Stops at the shorter of the two counts, so a shorter list leaves the bindings past its end
    // as they are.
    for (int id = 0; id < controls.GetCount() && id < static_cast<int>(contents.controlCodes.size()); ++id)
        controls.SetCode(id, contents.controlCodes[static_cast<std::size_t>(id)]);
    canBeSaved = contents.canBeSaved;
}

bool PlayerProfile::ReloadControls(const std::string& path)
{
    // Only the bindings are reset; passing withSettings false keeps both settings sections
    // untouched.
    customControls.GetResource().ResetToDefaults();
    Log() << "Reloading Custom Controls from Player Profile: " << path << "\n";
    return Read(path, false, "PlayerProfile::ReloadControls");
}

bool PlayerProfile::Read(const std::string& path, bool withSettings, const char* context)
{
    std::ostream& log = Log();
    PlayerProfileReader reader;
    if (!reader.Open(path))
    {
        log << context << ": unable to open \"" << path << "\": " << reader.GetError() << "\n";
        // A pilot whose file is gone loses nothing when it is written again; any other failure
        // leaves a file whose settings are not in memory.
        if (!reader.WasMissing())
            canBeSaved = false;
        else if (withSettings)
            canBeSaved = true;
        // For example, a missing file on Open leaves defaults with canBeSaved true, so the first
        // save creates it; on ReloadControls a missing file leaves canBeSaved as it was.
        return false;
    }
    // One budget per read, shared by both settings sections, so the two together keep at most
    // kMaxSettingsBytes.
    std::size_t budget = kMaxSettingsBytes;
    bool leftOut = false;
    while (reader.ReadNext())
    {
        if (reader.section == ControlsSection)
        {
            // Binding entries are not budgeted; the key is the control id and the value its code,
            // both parsed with saturation, so text without digits reads as 0.
            customControls.GetResource().SetCode(ParseProfileInt(reader.key.c_str()),
                                                 ParseProfileInt(reader.value.c_str()));
        }
        else if (withSettings && reader.section == EngineConfigSection)
            leftOut |= !ApplySetting(engineConfig, reader.key, reader.value, budget);
        else if (withSettings && reader.section == GameConfigSection)
            leftOut |= !ApplySetting(gameConfig, reader.key, reader.value, budget);
        // Every entry is logged, including those of other sections, those left out and settings
        // skipped by ReloadControls.
        log << '[' << reader.section << "] " << reader.key << '=' << reader.value << "\n";
    }
    if (leftOut)
    {
        log << context << ": \"" << path << "\" holds more settings than a profile keeps ("
            << kMaxElementsPerSection << " per section, " << kMaxSettingsBytes
            << " bytes in all); the rest were ignored.\n";
    }
    // Truncation is only logged: the entries before the limit are kept and the read can still
    // succeed.
    if (reader.WasTruncated())
    {
        log << "PlayerProfile::Open: file is larger than " << PlayerProfileReader::kMaxFileBytes
            << " bytes; the rest of \"" << path << "\" was ignored.\n";
    }
    // A read error after some entries were applied still marks the profile unsavable, since the
    // rest of its file was never seen; the applied entries stay in memory.
    if (reader.Failed())
    {
        log << context << ": read error in \"" << path << "\": " << reader.GetError()
            << "; the profile is treated as unreadable.\n";
        canBeSaved = false;
        return false;
    }
    // Only a whole-profile read clears an earlier failure; a successful ReloadControls leaves
    // canBeSaved false if it was false.
    if (withSettings)
        canBeSaved = true;
    return true;
}

bool PlayerProfile::Write(const std::string& path)
{
    std::ostream& log = Log();
    log << "Writing Player Profile: " << path << "\n";
    // Checked before the writer is opened, so a file that could not be read is never touched.
    if (!canBeSaved)
    {
        log << "PlayerProfile::Write: not saving \"" << path
            << "\": it could not be read, and saving would replace its settings with defaults.\n";
        return false;
    }
    PlayerProfileWriter writer;
    if (!writer.Open(path))
    {
        log << "PlayerProfile::Write: unable to save \"" << path << "\": " << writer.GetError() << "\n";
        return false;
    }
    std::ostream& out = writer.Stream();
    WriteSection(out, EngineConfigSection, engineConfig);
    WriteSection(out, GameConfigSection, gameConfig);
    out << '[' << ControlsSection << "]\n";
    CustomControlResource& controls = customControls.GetResource();
    // Bindings are written as id=code for every id, the form Read hands back to SetCode through
    // ParseProfileInt.
    for (int id = 0; id < controls.GetCount(); ++id)
        out << id << '=' << controls.GetCode(id) << '\n';
    if (!writer.Commit())
    {
        log << "PlayerProfile::Write: unable to save \"" << path << "\": " << writer.GetError() << "\n";
        return false;
    }
    return true;
}
} // namespace lumora
