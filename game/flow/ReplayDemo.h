// The demo the main menu plays when nobody plays: a game flown by a scripted pilot, recorded when the game
// is built (in utility mode, "/recorddemo <name>") and shipped in the "replays" resource folder.
#pragma once

#include "game/flow/Replay.h"

#include <string>

namespace lumora
{
class IGameServices;
}

class ReplayDemo
{
public:
    // The shipped demo's name in the "replays" resource folder.
    static constexpr const char* fileName = "Demo.qvr";
    static constexpr const char* folderName = "replays";
    // Long enough to show a few waves, short enough to be back at the table soon.
    static constexpr int frames = 45 * 60;
    static constexpr float viewWidth = 1600.0f;
    static constexpr float viewHeight = 1200.0f;

    // The scripted pilot's controls at a frame: sweeps across the playfield and back, firing in bursts,
    // now and then charging and letting go the bomb.
    static ReplayFrame ScriptFrame(int frame);
    // Records the demo in a fresh world on services (whose sprites decide the collisions, as on screen).
    static Replay Record(lumora::IGameServices& services, const std::string& gameVersion);
    // The utility command: loads the game's sprite sets, records the demo and writes it as name + ".qvr"
    // in the "replays" resource folder. False (with the reason in the log) when any of it fails.
    static bool RecordToFile(lumora::IGameServices& services, const std::string& name);
    // The shipped demo, or false (and why in reason).
    static bool Load(const std::string& gameVersion, Replay& replay, std::string& reason);
};
