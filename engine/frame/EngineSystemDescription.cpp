// The engine's answers for the newsletter post.
#include "engine/frame/EngineSystemDescription.h"

#include "engine/graphics/OpenGLUtility.h"
#include "engine/frame/GameEngine.h"

namespace lumora
{
std::string EngineSystemDescription::GetProductName()
{
    // These are the engine's own strings, filled by Initialise. Before that call, the product name
    // and version are empty.
    return engine.GetProductName();
}

std::string EngineSystemDescription::GetVersion()
{
    return engine.GetVersion();
}

std::string EngineSystemDescription::GetOperatingSystemInfo()
{
    return engine.GetOperatingSystemInfo();
}

std::string EngineSystemDescription::GetOpenGLVendor()
{
    // The graphics answers come from the OpenGLUtility singleton, not from the engine reference.
    return OpenGLUtility::Get().GetVendor();
}

std::string EngineSystemDescription::GetOpenGLRenderer()
{
    return OpenGLUtility::Get().GetRenderer();
}

std::string EngineSystemDescription::GetOpenGLVersion()
{
    return OpenGLUtility::Get().GetVersion();
}

int EngineSystemDescription::GetMaximumTextureSize()
{
    return OpenGLUtility::Get().GetMaximumTextureSize();
}
} // namespace lumora
