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

void ApplySetting(PlayerProfileConfigSection& section, const std::string& key, const std::string& value)
{
    if (section.GetCount() >= PlayerProfile::kMaxElementsPerSection && section.Find(key.c_str()) == nullptr)
        return;
    section.SetString(key.c_str(), value.c_str(), true);
}
} // namespace

PlayerProfile::PlayerProfile(std::ostream* eventLog_) : customControls(eventLog_), eventLog(eventLog_)
{
    customControls.SetEngineConfig(&engineConfig);
}

std::ostream& PlayerProfile::Log()
{
    return eventLog != nullptr ? *eventLog : EventLogger::Get().Stream();
}

bool PlayerProfile::Open(const std::string& path)
{
    customControls.GetResource().ResetToDefaults();
    engineConfig.Clear();
    gameConfig.Clear();
    Log() << "Opening Player Profile: " << path << "\n";
    return Read(path, true);
}

bool PlayerProfile::ReloadControls(const std::string& path)
{
    customControls.GetResource().ResetToDefaults();
    Log() << "Reloading Custom Controls from Player Profile: " << path << "\n";
    return Read(path, false);
}

bool PlayerProfile::Read(const std::string& path, bool withSettings)
{
    PlayerProfileReader reader;
    if (!reader.Open(path))
    {
        if (reader.IsNotRegular())
            Log() << "PlayerProfile::Open: unable to read \"" << path << "\": " << reader.GetError() << "\n";
        return false;
    }
    std::ostream& log = Log();
    while (reader.ReadNext())
    {
        if (reader.section == ControlsSection)
        {
            customControls.GetResource().SetCode(ParseProfileInt(reader.key.c_str()),
                                                 ParseProfileInt(reader.value.c_str()));
        }
        else if (withSettings && reader.section == EngineConfigSection)
            ApplySetting(engineConfig, reader.key, reader.value);
        else if (withSettings && reader.section == GameConfigSection)
            ApplySetting(gameConfig, reader.key, reader.value);
        log << '[' << reader.section << "] " << reader.key << '=' << reader.value << "\n";
    }
    if (reader.WasTruncated())
    {
        log << "PlayerProfile::Open: file is larger than " << PlayerProfileReader::kMaxFileBytes
            << " bytes; the rest of \"" << path << "\" was ignored.\n";
    }
    return true;
}

bool PlayerProfile::Write(const std::string& path)
{
    Log() << "Writing Player Profile: " << path << "\n";
    PlayerProfileWriter writer;
    if (!writer.Open(path))
        return false;
    std::ostream& out = writer.Stream();
    WriteSection(out, EngineConfigSection, engineConfig);
    WriteSection(out, GameConfigSection, gameConfig);
    out << '[' << ControlsSection << "]\n";
    CustomControlResource& controls = customControls.GetResource();
    for (int id = 0; id < controls.GetCount(); ++id)
        out << id << '=' << controls.GetCode(id) << '\n';
    return writer.Commit();
}
} // namespace lumora
