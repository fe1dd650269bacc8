// The starfield.
#include "game/world/Starfield.h"

void Starfield::Create(std::uint32_t count)
{
    stars.resize(count);
}

void Starfield::Place(Star&)
{
}

void Starfield::Update(Star&)
{
}

void Starfield::Draw(lumora::IView&, float)
{
}

void Starfield::SetBrightness(Star&)
{
}
