// Owns the window and OpenGL context, the virtual screen, brightness, and window events.
#pragma once

#include "engine/input/IControlStatesFixed.h"
#include "engine/display/IView.h"
#include "engine/display/IViewSettings.h"
#include "engine/input/FixedControls.h"
#include "engine/input/JoystickAxisPressStates.h"
#include "engine/resources/FontResource.h"
#include "engine/resources/SpriteResource.h"
#include "engine/resources/StringResource.h"

#include <memory>
#include <string>

namespace sf
{
class Event;
class RenderWindow;
} // namespace sf

namespace lumora
{
class IControlEventsFixed;
class IGameConfig;

class DisplayManager : public IViewSettings, public IView, public IControlStatesFixed
{
public:
    DisplayManager();
    // Reads the keyboard, mouse and joysticks from devices, which must outlive the display.
    explicit DisplayManager(IInputDevices& devices);
    ~DisplayManager() override;
    DisplayManager(const DisplayManager&) = delete;
    DisplayManager& operator=(const DisplayManager&) = delete;

    // Opens the window: full screen at the desktop resolution, or 640 x 480 / 1280 x 720 when windowed.
    // False (and one event-log line) when no window could be opened.
    bool Create(const std::string& title, float virtualHeight, bool windowed, bool force720);
    bool IsOpen() const;
    void Close();
    // Brightness pass, screenshot if one was asked for, present, end any transform.
    void UpdateDisplay();
    // Drains window events into control events for current (may be null).
    void ProcessEvents(IControlEventsFixed* current);
    // One window event; ProcessEvents feeds every pending event through here.
    void ProcessEvent(const sf::Event& event, IControlEventsFixed* current);
    void DrawMouseCursor();
    // Shows the loading screen a registry has just drawn: handles pending window events, presents the frame.
    void PresentLoadingFrame();

    // Draws the sprites still queued in the sprite batch. Every other drawing call, the brightness pass and
    // the present do so first; a caller needs it only to read the frame back or to time the drawing.
    void FlushSprites();
    // Multiplies the finished frame by the brightness factor; nothing at brightness 50.
    void ApplyBrightness();
    // Frees the frame from vertical sync and the 61-frames-per-second limit, so that a benchmark sees how
    // fast frames can be drawn; the game itself never calls it.
    void UnlockFrameRate();
    // Viewport, virtual width and projection for a new window size in pixels; a zero side is ignored.
    void HandleResize(unsigned int pixelWidth, unsigned int pixelHeight);
    // Where F12 saves the finished frame; empty turns screenshots off.
    void SetScreenshotFolder(const std::string& folder);
    // The file the last screenshot went to; empty when none was saved.
    const std::string& GetLastScreenshotPath() const { return lastScreenshotPath; }

    // The registries that need the OpenGL context live with the display.
    SpriteResource& GetSprites() { return sprites; }
    FontResource& GetFonts() { return fonts; }
    StringResource& GetStrings() { return strings; }

    // Where the brightness is kept: the current pilot's engine settings, which must outlive the display.
    // Without them (null) the brightness lasts for this run only.
    void SetBrightnessSettings(IGameConfig* settings) { brightnessSettings = settings; }

    // IViewSettings
    float GetWidth() override;
    float GetHeight() override;
    void SetBrightness(float brightness) override;
    void ResetBrightness() override;
    float GetBrightness() override;

    // IView
    void SetMouseCursor(int spriteSet, int frame, Colour colour) override;
    void Clear(Colour colour) override;
    void DrawGradientRectangle(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                               Colour c4) override;
    void FillRectangle(float x, float y, float w, float h, Colour colour) override;
    void DrawGradientRectangleAdditive(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3,
                                       Colour c4) override;
    void FillRectangleAdditive(float x, float y, float w, float h, Colour colour) override;
    void ModulateRectangle(float x, float y, float w, float h, Colour colour, float factor) override;
    void DrawDisc(float x, float y, float radius, Colour centreColour, Colour edgeColour) override;
    void DrawDiscAdditive(float x, float y, float radius, Colour centreColour, Colour edgeColour) override;
    void DrawDiscModulate(float x, float y, float radius, Colour centreColour, float centreFactor,
                          Colour edgeColour, float edgeFactor) override;
    void DrawSprite(int spriteSet, int frame, float x, float y, const IRenderStyle& style) override;
    void DrawSprite(int spriteSet, int frame, float x, float y) override;
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                           const IRenderStyle& style) override;
    void DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale) override;
    void DrawString(int fontId, float size, float x, float y, float w, float h, int stringId, int alignment,
                    Colour colour) override;
    void DrawText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                  int alignment, Colour colour) override;
    void DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                           const std::string& text, int alignment, Colour colour) override;
    void BeginTransform(float scaleX, float scaleY, float angle) override;
    void EndTransform() override;

    // IControlStatesFixed
    bool IsDown(int code) override;
    float GetAnalogue(int code) override;
    float GetMouseX() override;
    float GetMouseY() override;
    void SetMousePosition(float x, float y) override;

private:
    enum class DiscBlend
    {
        Alpha,
        Additive,
        Modulate,
    };

    void SetProjection();
    void DrawDiscFan(float x, float y, float radius, Colour centre, Colour edge, DiscBlend blend,
                     float centreFactor, float edgeFactor);
    void DrawBuiltInPointer(float x, float y);
    void SaveScreenshot();

    // Where the registries, the control table and the profile plug into the drawing and input paths.
    bool DrawRegisteredSprite(int spriteSet, int frame, float x, float y, const IRenderStyle* style);
    bool DrawRegisteredSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                                     const IRenderStyle* style);
    void DrawFontText(int fontId, float size, float x, float y, float w, float h, const std::string& text,
                      int alignment, Colour colour, bool withCaret);
    std::string LookUpString(int stringId);
    void DeliverJoystickAxisPresses(IControlEventsFixed& current);
    int ReadStoredBrightness();
    void WriteStoredBrightness(int brightness);

    std::unique_ptr<sf::RenderWindow> window;
    float virtualWidth = 0.0f;
    float virtualHeight = 0.0f;
    SpriteResource sprites;
    FontResource fonts;
    StringResource strings;
    FixedControls fixedControls;
    JoystickAxisPressStates axisPressStates;
    float transformScaleX = 1.0f;
    float transformScaleY = 1.0f;
    float transformAngle = 0.0f;
    bool transformActive = false;
    int cursorSpriteSet = -1;
    int cursorFrame = 0;
    Colour cursorColour{255, 255, 255, 255};
    int defaultBrightness = 50;
    IGameConfig* brightnessSettings = nullptr;
    // The brightness while there are no settings to keep it in.
    int unsavedBrightness = -1;

    std::string screenshotFolder;
    bool screenshotRequested = false;
    std::string lastScreenshotPath;
};
} // namespace lumora
