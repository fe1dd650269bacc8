// The nebulae.
#include "game/world/Nebulae.h"

void Nebulae::Update()
{
}

void Nebulae::Draw(lumora::IView&, float)
{
}
