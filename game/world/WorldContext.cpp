// The world's context: the services' collision checker and the view's size.
#include "game/world/WorldContext.h"

#include "engine/display/IViewSettings.h"
#include "engine/frame/IGameServices.h"
#include "game/world/Playfield.h"

// Only a reference is kept, so the services must outlive the context.
WorldContext::WorldContext(lumora::IGameServices& services) : services(services)
{
}

lumora::ICollisionChecker* WorldContext::GetCollisionChecker()
{
    return services.GetCollisionChecker();
}

float WorldContext::GetViewWidth()
{
    lumora::IViewSettings* settings = services.GetViewSettings();
    // With no view settings, both sizes fall back to the playfield's, 2080 by 1200 world units.
    return settings != nullptr ? settings->GetWidth() : playfieldWidth;
}

float WorldContext::GetViewHeight()
{
    lumora::IViewSettings* settings = services.GetViewSettings();
    return settings != nullptr ? settings->GetHeight() : playfieldHeight;
}
