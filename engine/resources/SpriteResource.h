// The sprite set registry owned by the display manager, which draws sprites through it.
#pragma once

#include "engine/graphics/OpenGLSpriteSet.h"
#include "engine/resources/ISpriteResource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora
{
class IRenderStyle;
class IView;

class SpriteResource : public ISpriteResource
{
public:
    // The folder is "Sprites" beside the executable's folder.
    SpriteResource();
    ~SpriteResource() override;

    void AllocateIdentifiers(unsigned int count) override;
    void Load(IResourceLoadEvent& listener, unsigned int id, const char* name,
              std::int32_t framesPerRotation) override;

    std::int32_t GetSpriteWidth(int setId, int index) override;
    std::int32_t GetSpriteHeight(int setId, int index) override;
    std::int32_t GetHandleX(int setId, int index) override;
    std::int32_t GetHandleY(int setId, int index) override;
    std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle, float& residualAngle) override;
    std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle) override;
    float GetAverageBrightness(int setId, int index) override;
    RgbTriple GetAverageColour(int setId, int index) override;
    float GetScaledRadius(int setId, int index, float scale) override;
    float GetRadius(int setId, int index) override;

    // The pre-rotated frame choice for a set of spriteCount sprites, each rotation step holding
    // framesPerRotation of them; shared with registries that hold no OpenGL sets.
    static std::int32_t SelectFrameForAngle(unsigned int spriteCount, std::int32_t framesPerRotation,
                                            int baseFrame, float angle, float& residualAngle);

    // Set by the display manager: the view handed to the listener, and the step that processes window
    // events and presents the frame before each load.
    void SetLoadingView(IView* view, std::function<void()> presentFrame);
    // Replaces the folder (ending in '/'), for tools and tests.
    void SetFolder(const std::string& path) { folder = path; }
    const std::string& GetFolder() const { return folder; }

    // Draw sprite frame of set with its handle at (x, y). False when the set or frame does not exist
    // (the display then draws its stand-in square); an OpenGL error is logged by the sprite.
    bool DrawSprite(int setId, int frame, float x, float y, const IRenderStyle& style);
    // Picks the pre-rotated frame for angle and rotates the rest in hardware, about the handle.
    bool DrawSpriteRotated(int setId, int frame, float x, float y, float angle, float scale,
                           const IRenderStyle& style);

    // The set in slot setId, or null.
    OpenGLSpriteSet* GetSpriteSet(int setId);
    // The sprite, or null when the set or the sprite does not exist.
    OpenGLSprite* GetSprite(int setId, int index);
    unsigned int GetSize() const { return static_cast<unsigned int>(table.size()); }

private:
    std::string folder;
    std::vector<std::unique_ptr<OpenGLSpriteSet>> table;
    IView* loadingView = nullptr;
    std::function<void()> presentFrame;
};
} // namespace lumora
