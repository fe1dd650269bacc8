// Describes the running product, system and graphics card to the newsletter post.
#pragma once

#include "engine/web/ISystemDescription.h"

namespace lumora
{
class GameEngine;

class EngineSystemDescription : public ISystemDescription
{
public:
    explicit EngineSystemDescription(GameEngine& engine) : engine(engine) {}

    std::string GetProductName() override;
    std::string GetVersion() override;
    std::string GetOperatingSystemInfo() override;
    std::string GetOpenGLVendor() override;
    std::string GetOpenGLRenderer() override;
    std::string GetOpenGLVersion() override;
    int GetMaximumTextureSize() override;

private:
    GameEngine& engine;
};
} // namespace lumora
