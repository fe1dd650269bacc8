// Recording and finding the shipped demo.
#include "game/flow/ReplayDemo.h"

#include "engine/collision/SpriteCollisionChecker.h"
#include "engine/frame/IGameServices.h"
#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/SpriteResource.h"
#include "engine/system/AtomicFileWriter.h"
#include "engine/system/ResourceLocator.h"
#include "game/assets/GameResources.h"
#include "game/flow/ReplayRecorder.h"
#include "game/flow/ReplayServices.h"
#include "game/flow/ReplayStore.h"
#include "game/world/Player.h"
#include "game/world/PlayerState.h"
#include "game/level/World.h"

#include <memory>
#include <vector>

namespace
{
// A ship counts while its state is in use, which is a different test from OutcomeOf's
// IsShipPresent.
bool AnyShipLeft(World& world)
{
    PlayerManager& players = world.GetPlayers();
    for (std::uint32_t i = 0; i < PlayerManager::shipCount; ++i)
        if (players.GetPlayer(i).state->IsInUse())
            return true;
    return false;
}
} // namespace

ReplayFrame ReplayDemo::ScriptFrame(int frame)
{
    ReplayFrame input;
    input.viewWidth = viewWidth;
    input.viewHeight = viewHeight;
    // frame + 1 over 60 puts frame 0 at 1/60 s and advances one second every 60 frames, as at 60
    // frames per second.
    input.musicOffset = static_cast<float>(frame + 1) / 60.0f;
    // Left, then right, each for a second and a half, after the fly-in.
    if (frame > 120)
        input.analogue[(frame / 90) % 2 == 0 ? 2 : 3] = 1.0f;
    // Up a little now and then, back down after.
    if (frame % 600 >= 400 && frame % 600 < 440)
        input.analogue[0] = 1.0f;
    else if (frame % 600 >= 520 && frame % 600 < 560)
        input.analogue[1] = 1.0f;
    // Fire is held for 40 of every 50 frames.
    if (frame % 50 < 40)
        input.held = ReplayFrame::FireHeld;
    // The assignment replaces FireHeld, so fire is let go during the 100 frames of each 1200 (1000
    // to 1099) when the bomb is held.
    if (frame % 1200 >= 1000 && frame % 1200 < 1100)
        input.held = ReplayFrame::BombHeld;
    return input;
}

Replay ReplayDemo::Record(lumora::IGameServices& services, const std::string& gameVersion)
{
    ReplayServices worldServices(services, false);
    World world(worldServices);
    // The demo always plays difficulty 0 in the default mode.
    world.Start(0, false);
    ReplayRecorder recorder;
    recorder.Begin(world, gameVersion, "Demo");
    // Stops at frames (2700) or when no ship is in use, whichever comes first.
    for (int frame = 0; frame < frames && AnyShipLeft(world); ++frame)
        recorder.PlayFrame(world, worldServices, ScriptFrame(frame));
    Replay replay;
    recorder.Finish(world, replay);
    return replay;
}

bool ReplayDemo::RecordToFile(lumora::IGameServices& services, const std::string& name)
{
    std::ostream& log = services.GetEventLog();
    lumora::SpriteResource sprites;
    sprites.SetFolder(lumora::ResourceLocator("Sprites").GetPath());
    sprites.AllocateIdentifiers(SpriteSetCount);
    lumora::SilentResourceLoadEvent quiet;
    for (int id = 0; id < SpriteSetCount; ++id)
    {
        // Every sprite set is loaded before recording, since the collisions come from them.
        sprites.Load(quiet, static_cast<unsigned int>(id), GameResources::spriteSets[id].name,
                     GameResources::spriteSets[id].framesPerRotation);
        // A demo recorded without the art's sizes would collide differently from the game on screen.
        if (sprites.GetSpriteSet(id) == nullptr)
        {
            // The first set that fails to load stops the recording, and nothing is written.
            log << "** Demo recording failed: the sprite set " << GameResources::spriteSets[id].name
                << " did not load\n";
            return false;
        }
    }
    lumora::SpriteCollisionChecker collisions(sprites);
    ReplayServices withSprites(services, false);
    withSprites.UseSprites(&sprites, &collisions);
    // The running game's version goes into the replay, and Decode later refuses any other version.
    const Replay replay = Record(withSprites, services.GetVersion());
    const std::vector<std::uint8_t> bytes = replay.Encode();
    // ReplayDemo::Load reads fileName, so only the name "Demo" writes the file the menu plays.
    const std::string path = lumora::ResourceLocator(folderName).GetPath() + name + ".qvr";
    std::string error;
    // On failure the path and the writer's error text go to the log.
    if (!lumora::AtomicFileWriter::Write(path, bytes.data(), bytes.size(), error))
    {
        log << "** Demo recording failed: " << path << ": " << error << "\n";
        return false;
    }
    log << "Demo recorded: " << path << ", " << replay.frames.size() << " frames, score " << replay.finalScore
        << "\n";
    return true;
}

bool ReplayDemo::Load(const std::string& gameVersion, Replay& replay, std::string& reason)
{
    // The version test happens inside the decode, so a demo recorded by another version is refused
    // with that reason.
    return ReplayStore::Load(lumora::ResourceLocator(folderName).GetPath() + fileName, gameVersion, replay,
                             reason);
}
