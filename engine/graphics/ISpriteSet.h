// A numbered bank of sprites loaded from one sprite set file.
#pragma once

#include <string>

namespace lumora
{
class ISprite;

class ISpriteSet
{
public:
    // Null when index is not below the number of sprites.
    virtual ISprite* GetSprite(unsigned int index) = 0;
    virtual bool LoadFromFile(const std::string& path) = 0;
    virtual ~ISpriteSet() = default;
};
} // namespace lumora
