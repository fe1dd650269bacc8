// The screen that plays a replay back (the "/replay FILE" switch): the recorded game with its sound and
// music, the word "Replay" in a corner, then the verdict in the event log and the main menu. Escape stops it.
#pragma once

#include "engine/frame/GameState.h"
#include "game/flow/Replay.h"
#include "game/flow/ReplayPlayer.h"

#include <memory>
#include <string>

namespace lumora
{
class IGameServices;
class IGUIHost;
} // namespace lumora

class GameState_Replay : public lumora::GameState
{
public:
    // next: where the screen goes when the replay ends or is stopped.
    GameState_Replay(lumora::IGameServices& services, lumora::IGUIHost& host, lumora::GameState* next);
    ~GameState_Replay() override;

    // The replay the next activation plays; path names it in the event log.
    void Load(Replay replay, const std::string& path);

    void OnControlPressed(int) override {}
    // Escape stops the playback.
    void OnSystemKeyPressed(int code) override;
    void OnCharacterEntered(char) override {}
    void Activate() override;
    void Update() override;
    void Draw(lumora::IView* view) override;
    bool ShowsMouseCursor() override { return false; }
    bool IsOverlay() override { return false; }

    ReplayPlayer* GetPlayer() { return player.get(); }

private:
    void End(const std::string& line);

    lumora::IGameServices& services;
    lumora::IGUIHost& host;
    lumora::GameState* next;
    std::unique_ptr<ReplayPlayer> player;
    std::string path;
    bool ended = false;
};
