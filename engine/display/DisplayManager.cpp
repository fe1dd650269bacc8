// Owns the window and OpenGL context, the virtual screen, brightness, and window events.
#include "engine/display/DisplayManager.h"

#include "engine/graphics/OpenGLUtility.h"
#include "engine/system/FrameRate.h"
#include "engine/graphics/PngEncoder.h"
#include "engine/graphics/RenderStyle.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/input/FixedControlEvents.h"
#include "engine/input/FixedControlTable.h"
#include "engine/input/IControlEventsFixed.h"
#include "engine/system/IGameConfig.h"
#include "engine/system/AtomicFileWriter.h"
#include "engine/system/EventLogger.h"
#include "engine/system/PerformanceProfiler.h"
#include "engine/system/Platform.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <vector>

namespace lumora
{
namespace
{
// Used only for the two windowed modes; full screen keeps the bit depth of the desktop mode.
constexpr unsigned int windowBitsPerPixel = 32;
// Passed with stencilBits and zero antialiasing to the context settings in Create.
constexpr unsigned int depthBits = 24;
constexpr unsigned int stencilBits = 8;
// One above the frame rate, so that the limit never holds back a frame that vertical sync already paces.
constexpr unsigned int frameRateLimit = FramesPerSecond + 1;
// Create sets defaultBrightness to this value, so ResetBrightness after Create gives 65 rather
// than the neutral 50. That is a factor of 65 / 100 + 0.5 = 1.15, a slightly brightened frame.
constexpr int createdDefaultBrightness = 65;
// At 50 the factor is 50 / 100 + 0.5 = 1.0, so ApplyBrightness skips the full-screen pass.
constexpr int neutralBrightness = 50;
// A scale of exactly zero would make the model-view matrix singular.
constexpr float smallestTransformScale = 0.00001f;
// Compared with the code the fixed control table gives for a pressed key; a match asks for a
// screenshot at the next UpdateDisplay.
constexpr int screenshotKeyCode = 16;
constexpr Colour white{255, 255, 255, 255};
// Below 255, so FillRectangle turns on alpha blending for the built-in pointer.
constexpr std::uint8_t pointerAlpha = 224;
// Heights of the built-in pointer are measured in virtualHeight / pointerUnitsPerScreen.
constexpr float pointerUnitsPerScreen = 300.0f;

// The fan sends these 20 rim points plus a repeat of the first, so each disc is 20 triangles.
constexpr int discRimVertexCount = 20;

struct RimPoint
{
    float sine;
    float cosine;
};

// Computed once: every disc reuses the same 20 directions, 18 degrees apart, starting straight down.
const std::array<RimPoint, discRimVertexCount>& DiscRim()
{
    // A function-local static is built once, on the first call, and the language makes that first
    // initialisation thread-safe.
    static const std::array<RimPoint, discRimVertexCount> rim = []
    {
        std::array<RimPoint, discRimVertexCount> points{};
        // Each step is 2π / 20 radians, 18 degrees. Sine goes to the x offset and cosine to the y
        // offset, so i = 0 gives (0, 1), which points down the screen because the projection puts
        // y = 0 at the top.
        const double step = 2.0 * M_PI / discRimVertexCount;
        for (int i = 0; i < discRimVertexCount; ++i)
            points[i] = {static_cast<float>(std::sin(i * step)), static_cast<float>(std::cos(i * step))};
        return points;
    }();
    return rim;
}

// Standard "over" blending. Turning blending off for fully opaque shapes makes them overwrite the
// destination outright.
void SetAlphaBlending(bool on)
{
    if (on)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    else
    {
        glDisable(GL_BLEND);
    }
}

// Adds the source colour to the destination, saturating at white. Alpha plays no part, so the
// additive callers send opaque colours.
void SetAdditiveBlending()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
}

// The result is source x destination + destination x source, so a source of half the colour multiplies.
void SetModulateBlending()
{
    glEnable(GL_BLEND);
    // For example, a source of 0.5 leaves the destination as it was (0.5d + d × 0.5 = d), and a
    // source of 0.75 gives 1.5d.
    glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
}

// Maps a colour channel and factor onto the modulate source. White with factor 1 gives 0.5, which
// is neutral. Factor 1.5 gives 0.75, which is ×1.5. The result is clamped to 1, which doubles the
// destination.
float ModulateComponent(std::uint8_t component, float factor)
{
    const float value = component / 255.0f * 0.5f * factor;
    if (!(value > 0.0f))
        return 0.0f; // also catches a NaN factor
    return std::min(value, 1.0f);
}

void SetModulateColour(Colour colour, float factor)
{
    // glColor3f leaves alpha at 1; the modulate blend function uses only the colours.
    glColor3f(ModulateComponent(colour.r, factor), ModulateComponent(colour.g, factor),
              ModulateComponent(colour.b, factor));
}

void SetColour(Colour colour)
{
    glColor4ub(colour.r, colour.g, colour.b, colour.a);
}

// Additive blending ignores alpha, so it is forced to 255 here.
void SetOpaqueColour(Colour colour)
{
    glColor4ub(colour.r, colour.g, colour.b, 255);
}

// Sprites and text enable texturing for themselves; flat shapes must not pick up their last texture.
// Queued sprites lie beneath the shape, so they are drawn first.
void BeginFlatShape()
{
    // The flush has to come before texturing is switched off, or the batch would draw its sprites
    // without their texture.
    SpriteBatch::Get().Flush();
    glDisable(GL_TEXTURE_2D);
}

std::string ScreenshotBaseName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX re-entrant form. It fills the caller's tm rather than a shared
    // static.
    localtime_r(&now, &local);
    char text[32];
    // The format yields 19 characters, well within 32 bytes. strftime returns 0 only when the
    // result does not fit, and then the fixed base name is used.
    if (std::strftime(text, sizeof(text), "%Y-%m-%d_%H-%M-%S", &local) == 0)
        return "screenshot";
    return text;
}

// Never overwrites an earlier capture: several in one second get _2, _3 ...
std::string UniqueScreenshotPath(const std::string& folder)
{
    std::string prefix = folder;
    // A separator is added only to a non-empty folder that lacks a trailing slash. An empty folder
    // leaves a bare relative name.
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    prefix += ScreenshotBaseName();
    // With the error_code overload, exists does not throw. On a file-system error it reports
    // false, and the current candidate is used.
    std::error_code error;
    std::string path = prefix + ".png";
    // The suffix starts at _2, so the first capture of a second has no number.
    for (int counter = 2; std::filesystem::exists(path, error) && counter < 10000; ++counter)
        path = prefix + "_" + std::to_string(counter) + ".png";
    return path;
}
} // namespace

// fixedControls is default-constructed here, with no input devices passed in.
DisplayManager::DisplayManager() = default;

DisplayManager::DisplayManager(IInputDevices& devices) : fixedControls(devices)
{
}

// Close flushes the sprite batch while the OpenGL context still exists.
DisplayManager::~DisplayManager()
{
    Close();
}

bool DisplayManager::Create(const std::string& title, float virtualHeight_, bool windowed, bool force720)
{
    // Cleared first, so a window that fails to open, or reports a zero size, leaves a zero virtual
    // width.
    virtualWidth = 0.0f;
    // The caller's height becomes the height of the coordinate space that every drawing call and
    // mouse reading uses.
    virtualHeight = virtualHeight_;
    defaultBrightness = createdDefaultBrightness;

    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::ContextSettings settings(depthBits, stencilBits, 0);
    // Full screen takes the desktop mode as the system reports it (its depth included), so the window
    // system accepts it as a valid full-screen mode instead of falling back to another resolution.
    sf::VideoMode mode = desktop;
    sf::Uint32 style = sf::Style::Fullscreen;
    if (windowed)
    {
        // Windowed mode uses one of two fixed sizes, resizable and closable.
        mode = force720 ? sf::VideoMode(1280, 720, windowBitsPerPixel)
                        : sf::VideoMode(640, 480, windowBitsPerPixel);
        style = sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close;
    }

    // Replaces, and so destroys, any window from an earlier Create.
    window = std::make_unique<sf::RenderWindow>(mode, title, style, settings);
    if (!window->isOpen())
    {
        EventLogger::Get().Stream() << "DisplayManager::Create: unable to open the game window\n";
        window.reset();
        return false;
    }
    if (windowed)
    {
        // Without a window manager nobody places the window; keep it fully on the desktop.
        const int left = desktop.width > mode.width ? static_cast<int>(desktop.width - mode.width) / 2 : 0;
        const int top = desktop.height > mode.height ? static_cast<int>(desktop.height - mode.height) / 2 : 0;
        window->setPosition(sf::Vector2i(left, top));
    }
    // Makes this window's OpenGL context current, so the gl calls below, and all later drawing, go
    // to it.
    window->setActive(true);
    window->setVerticalSyncEnabled(true);
    // Works together with vertical sync; UnlockFrameRate undoes both.
    window->setFramerateLimit(frameRateLimit);

    const sf::Vector2u size = window->getSize();
    if (size.x > 0 && size.y > 0)
        virtualWidth = static_cast<float>(size.x) / static_cast<float>(size.y) * virtualHeight;

    OpenGLUtility::Get().LogGraphicsCardDetails();

    // The viewport covers the whole window; SetProjection then maps virtual units onto it.
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    SetProjection();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Starts from a black frame before anything is drawn.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The system pointer is hidden because DrawMouseCursor draws the game's own pointer.
    window->setMouseCursorVisible(false);

    // Every registry load redraws the loading screen.
    sprites.SetLoadingView(this, [this] { PresentLoadingFrame(); });
    fonts.SetLoadingView(this, [this] { PresentLoadingFrame(); });
    return true;
}

void DisplayManager::PresentLoadingFrame()
{
    // A null target means the events here only serve window closing, resizing, joystick
    // hot-plugging and the screenshot key. No control events reach any screen while loading.
    ProcessEvents(nullptr);
    UpdateDisplay();
}

bool DisplayManager::IsOpen() const
{
    // Close leaves the window object in place, so IsOpen also has to ask whether the window itself
    // is still open.
    return window != nullptr && window->isOpen();
}

void DisplayManager::Close()
{
    if (window != nullptr)
    {
        // Sprites still queued are drawn before the context goes away with the window.
        FlushSprites();
        window->close();
    }
}

void DisplayManager::FlushSprites()
{
    SpriteBatch::Get().Flush();
}

void DisplayManager::UpdateDisplay()
{
    // The timer covers this whole scope, and the early return too.
    CodeBlockTimer timer("DisplayManager::UpdateDisplay");
    if (!IsOpen())
        return;
    FlushSprites();
    ApplyBrightness();
    // Read back before display, while the back buffer still holds the finished frame with its
    // brightness pass.
    if (screenshotRequested)
    {
        screenshotRequested = false;
        SaveScreenshot();
    }
    // Ending the transform after the present means a transform left open by one frame never
    // carries into the next.
    window->display();
    EndTransform();
}

void DisplayManager::UnlockFrameRate()
{
    if (!IsOpen())
        return;
    window->setVerticalSyncEnabled(false);
    // A limit of 0 turns off SFML's own frame limiter.
    window->setFramerateLimit(0);
}

void DisplayManager::ApplyBrightness()
{
    FlushSprites();
    const float brightness = GetBrightness();
    // GetBrightness returns whole numbers as floats, so the exact comparison with 50 is reliable.
    if (brightness == neutralBrightness)
        return;
    // Brightness 0..100 maps to a factor of 0.5..1.5. For example, 65 gives 1.15: white becomes a
    // source of 0.575, and the blend gives 0.575d + d × 0.575 = 1.15d.
    const float factor = std::clamp(brightness / 100.0f + 0.5f, 0.5f, 1.5f);
    // The whole finished frame, whatever transform the frame's drawing left active.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Under the identity matrix this rectangle is exactly the projected screen, from (0, 0) to the
    // virtual width and height.
    ModulateRectangle(0.0f, 0.0f, virtualWidth, virtualHeight, white, factor);
    glPopMatrix();
}

void DisplayManager::ProcessEvents(IControlEventsFixed* current)
{
    CodeBlockTimer timer("DisplayManager::ProcessEvents");
    // This checks only for a window object: after Close the closed window simply has no more
    // events to poll.
    if (window == nullptr)
        return;
    sf::Event event;
    while (window->pollEvent(event))
        ProcessEvent(event, current);
    if (current != nullptr)
        DeliverJoystickAxisPresses(*current);
}

void DisplayManager::ProcessEvent(const sf::Event& event, IControlEventsFixed* current)
{
    switch (event.type)
    {
    case sf::Event::Closed:
        // Closing ends the handling, so a close event is never also passed on as a control.
        Close();
        return;
    case sf::Event::Resized:
        HandleResize(event.size.width, event.size.height);
        return;
    default:
        break;
    }

    // This check runs before the null test, so the screenshot key works during loading screens
    // too.
    if (event.type == sf::Event::KeyPressed &&
        FixedControlTable::Get().GetCodeForKey(event.key.code) == screenshotKeyCode)
        screenshotRequested = true;
    // A controller plugged in or out is taken up at once, whatever screen is showing.
    if (event.type == sf::Event::JoystickConnected)
        fixedControls.OnJoystickConnected(static_cast<int>(event.joystickConnect.joystickId));
    else if (event.type == sf::Event::JoystickDisconnected)
        fixedControls.OnJoystickDisconnected(static_cast<int>(event.joystickConnect.joystickId));
    if (current == nullptr)
        return;

    // Only key presses, mouse button presses, joystick button presses and typed text become
    // control events; releases and other event types go no further than here.
    switch (event.type)
    {
    case sf::Event::KeyPressed:
        FixedControlEvents::KeyPressed(event.key.code, *current);
        return;
    case sf::Event::MouseButtonPressed:
        FixedControlEvents::MouseButtonPressed(event.mouseButton.button, *current);
        return;
    case sf::Event::JoystickButtonPressed:
        // Only the first controller plays, for events as for held buttons and axes.
        if (static_cast<int>(event.joystickButton.joystickId) == fixedControls.GetJoystick())
            FixedControlEvents::JoystickButtonPressed(static_cast<int>(event.joystickButton.button),
                                                      *current);
        return;
    case sf::Event::TextEntered:
        FixedControlEvents::TextEntered(event.text.unicode, *current);
        return;
    default:
        return;
    }
}

void DisplayManager::HandleResize(unsigned int pixelWidth, unsigned int pixelHeight)
{
    // A minimised window can report a zero side; keep the last good screen rather than divide by zero.
    if (pixelWidth == 0 || pixelHeight == 0)
        return;
    // Recomputed before the window check, so the virtual width follows the size even without a
    // window.
    virtualWidth = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) * virtualHeight;
    if (window == nullptr)
        return;
    glViewport(0, 0, static_cast<GLsizei>(pixelWidth), static_cast<GLsizei>(pixelHeight));
    SetProjection();
}

// Callers must have a window: both Create and HandleResize check before calling.
void DisplayManager::SetProjection()
{
    // Queued sprites were placed under the old projection.
    FlushSprites();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is the virtual height and top is 0, so y grows downward with the origin at the top
    // left.
    gluOrtho2D(0.0, virtualWidth, virtualHeight, 0.0);
    glMatrixMode(GL_MODELVIEW);
    // SFML's own drawing gets the same virtual rectangle, so it lines up with the raw OpenGL
    // drawing.
    window->setView(sf::View(sf::FloatRect(0.0f, 0.0f, virtualWidth, virtualHeight)));
}

void DisplayManager::SetScreenshotFolder(const std::string& folder)
{
    screenshotFolder = folder;
}

void DisplayManager::SaveScreenshot()
{
    // An empty folder turns the feature off without touching the disk.
    if (screenshotFolder.empty() || window == nullptr)
        return;
    std::ostream& log = EventLogger::Get().Stream();
    if (!platform::CreateDirectories(screenshotFolder))
    {
        log << "DisplayManager::SaveScreenshot: unable to create the folder " << screenshotFolder << "\n";
        return;
    }
    const sf::Vector2u size = window->getSize();
    if (size.x == 0 || size.y == 0)
        return;
    // Four bytes per RGBA pixel. For example, 1280 pixels give 5120 bytes a row.
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<sf::Uint8> pixels(rowBytes * size.y);
    // With a pack alignment of 1, rows come back packed end to end, exactly rowBytes apart.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    // OpenGL hands rows bottom-up; the frame's alpha is left over from blending and means nothing here.
    std::vector<sf::Uint8> image(pixels.size());
    for (unsigned int row = 0; row < size.y; ++row)
    {
        // Output row 0 comes from the last row read, which flips the image to run top-down.
        const sf::Uint8* from = pixels.data() + (size.y - 1 - row) * rowBytes;
        sf::Uint8* to = image.data() + row * rowBytes;
        std::copy(from, from + rowBytes, to);
        for (std::size_t alpha = 3; alpha < rowBytes; alpha += 4)
            to[alpha] = 255;
    }
    // Encoded here and written through a temporary file, so that a full disk or a read-only folder is
    // reported and never leaves a cut-off picture under the screenshot's name.
    const std::string path = UniqueScreenshotPath(screenshotFolder);
    std::vector<std::uint8_t> png;
    // This message stays only when encoding fails. The writer gets the same string to report its
    // own failure.
    std::string error = "the picture could not be encoded";
    if (!PngEncoder::Encode(size.x, size.y, image.data(), png) ||
        !AtomicFileWriter::Write(path, png.data(), png.size(), error))
    {
        log << "DisplayManager::SaveScreenshot: unable to write " << path << " - " << error << "\n";
        return;
    }
    // Changed only when a capture was actually written.
    lastScreenshotPath = path;
    log << "Screenshot saved: " << path << "\n";
    // Flushed so that the saved path shows in the log at once.
    log.flush();
}

float DisplayManager::GetWidth()
{
    return virtualWidth;
}

float DisplayManager::GetHeight()
{
    return virtualHeight;
}

void DisplayManager::SetBrightness(float brightness)
{
    if (std::isnan(brightness))
        return;
    // NaN is ignored rather than stored. Other values are clamped and then cut down to a whole
    // number, so 72.9 is stored as 72.
    WriteStoredBrightness(static_cast<int>(std::clamp(brightness, 0.0f, 100.0f)));
}

void DisplayManager::ResetBrightness()
{
    WriteStoredBrightness(defaultBrightness);
}

float DisplayManager::GetBrightness()
{
    const int brightness = ReadStoredBrightness();
    // A hand-edited profile may hold anything; the brightness factor is only meaningful for 0..100.
    return static_cast<float>(std::clamp(brightness, 0, 100));
}

void DisplayManager::SetMouseCursor(int spriteSet, int frame, Colour colour)
{
    // A sprite set of -1 selects the built-in arrow in DrawMouseCursor.
    cursorSpriteSet = spriteSet;
    cursorFrame = frame;
    cursorColour = colour;
}

void DisplayManager::Clear(Colour colour)
{
    FlushSprites();
    // Alpha is forced to 1; the colour's own alpha is ignored.
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

namespace
{
// Corners go clockwise from (x, y): c1 top left, c2 top right, c3 bottom right, c4 bottom left,
// since y grows downward. OpenGL blends the colours across the quad. setColour decides whether
// alpha is sent.
void GradientQuad(float x, float y, float w, float h, Colour c1, Colour c2, Colour c3, Colour c4,
                  void (*setColour)(Colour))
{
    glBegin(GL_QUADS);
    setColour(c1);
    glVertex2f(x, y);
    setColour(c2);
    glVertex2f(x + w, y);
    setColour(c3);
    glVertex2f(x + w, y + h);
    setColour(c4);
    glVertex2f(x, y + h);
    glEnd();
}
} // namespace

void DisplayManager::DrawGradientRectangle(float x, float y, float w, float h, Colour c1, Colour c2,
                                           Colour c3, Colour c4)
{
    BeginFlatShape();
    // Blending is turned on only when some corner is translucent; otherwise the quad overwrites
    // outright.
    SetAlphaBlending(c1.a != 255 || c2.a != 255 || c3.a != 255 || c4.a != 255);
    GradientQuad(x, y, w, h, c1, c2, c3, c4, SetColour);
}

void DisplayManager::FillRectangle(float x, float y, float w, float h, Colour colour)
{
    DrawGradientRectangle(x, y, w, h, colour, colour, colour, colour);
}

void DisplayManager::DrawGradientRectangleAdditive(float x, float y, float w, float h, Colour c1, Colour c2,
                                                   Colour c3, Colour c4)
{
    BeginFlatShape();
    SetAdditiveBlending();
    // The corner colours go out with alpha 255, which the additive blend ignores anyway.
    GradientQuad(x, y, w, h, c1, c2, c3, c4, SetOpaqueColour);
}

void DisplayManager::FillRectangleAdditive(float x, float y, float w, float h, Colour colour)
{
    DrawGradientRectangleAdditive(x, y, w, h, colour, colour, colour, colour);
}

void DisplayManager::ModulateRectangle(float x, float y, float w, float h, Colour colour, float factor)
{
    BeginFlatShape();
    SetModulateBlending();
    // One modulate colour for all four corners, so the whole rectangle is scaled evenly.
    SetModulateColour(colour, factor);
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x + w, y);
    glVertex2f(x + w, y + h);
    glVertex2f(x, y + h);
    glEnd();
}

void DisplayManager::DrawDisc(float x, float y, float radius, Colour centreColour, Colour edgeColour)
{
    // The two factors of 1.0 are passed but ignored outside the modulate blend.
    DrawDiscFan(x, y, radius, centreColour, edgeColour, DiscBlend::Alpha, 1.0f, 1.0f);
}

void DisplayManager::DrawDiscAdditive(float x, float y, float radius, Colour centreColour, Colour edgeColour)
{
    DrawDiscFan(x, y, radius, centreColour, edgeColour, DiscBlend::Additive, 1.0f, 1.0f);
}

void DisplayManager::DrawDiscModulate(float x, float y, float radius, Colour centreColour, float centreFactor,
                                      Colour edgeColour, float edgeFactor)
{
    DrawDiscFan(x, y, radius, centreColour, edgeColour, DiscBlend::Modulate, centreFactor, edgeFactor);
}

void DisplayManager::DrawDiscFan(float x, float y, float radius, Colour centre, Colour edge, DiscBlend blend,
                                 float centreFactor, float edgeFactor)
{
    BeginFlatShape();
    switch (blend)
    {
    case DiscBlend::Alpha:
        SetAlphaBlending(centre.a != 255 || edge.a != 255);
        break;
    case DiscBlend::Additive:
        SetAdditiveBlending();
        break;
    case DiscBlend::Modulate:
        SetModulateBlending();
        break;
    }
    // Both lambdas capture by reference and read blend, the colours and the factors. They run
    // inside glBegin, where only colour and vertex calls are allowed.
    auto setCentre = [&]
    {
        if (blend == DiscBlend::Modulate)
            SetModulateColour(centre, centreFactor);
        else if (blend == DiscBlend::Additive)
            SetOpaqueColour(centre);
        else
            SetColour(centre);
    };
    auto setEdge = [&]
    {
        if (blend == DiscBlend::Modulate)
            SetModulateColour(edge, edgeFactor);
        else if (blend == DiscBlend::Additive)
            SetOpaqueColour(edge);
        else
            SetColour(edge);
    };

    const auto& rim = DiscRim();
    glBegin(GL_TRIANGLE_FAN);
    setCentre();
    glVertex2f(x, y);
    // Set once, so every rim vertex shares the edge colour, and OpenGL blends from the centre
    // colour out to it.
    setEdge();
    for (const RimPoint& point : rim)
        glVertex2f(x + point.sine * radius, y + point.cosine * radius);
    // Repeating the first rim point closes the gap between the last rim point and the first.
    glVertex2f(x + rim[0].sine * radius, y + rim[0].cosine * radius);
    glEnd();
}

void DisplayManager::DrawSprite(int spriteSet, int frame, float x, float y, const IRenderStyle& style)
{
    // When the registry cannot draw the sprite, a 1 × 1 white square at its position marks where
    // it should be.
    if (!DrawRegisteredSprite(spriteSet, frame, x, y, &style))
        FillRectangle(x, y, 1.0f, 1.0f, white);
}

void DisplayManager::DrawSprite(int spriteSet, int frame, float x, float y)
{
    if (!DrawRegisteredSprite(spriteSet, frame, x, y, nullptr))
        FillRectangle(x, y, 1.0f, 1.0f, white);
}

void DisplayManager::DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale,
                                       const IRenderStyle& style)
{
    if (!DrawRegisteredSpriteRotated(spriteSet, frame, x, y, angle, scale, &style))
        FillRectangle(x, y, 1.0f, 1.0f, white);
}

void DisplayManager::DrawSpriteRotated(int spriteSet, int frame, float x, float y, float angle, float scale)
{
    if (!DrawRegisteredSpriteRotated(spriteSet, frame, x, y, angle, scale, nullptr))
        FillRectangle(x, y, 1.0f, 1.0f, white);
}

void DisplayManager::DrawString(int fontId, float size, float x, float y, float w, float h, int stringId,
                                int alignment, Colour colour)
{
    // The id is looked up in the string registry, and the text is then drawn like any other.
    DrawText(fontId, size, x, y, w, h, LookUpString(stringId), alignment, colour);
}

void DisplayManager::DrawText(int fontId, float size, float x, float y, float w, float h,
                              const std::string& text, int alignment, Colour colour)
{
    DrawFontText(fontId, size, x, y, w, h, text, alignment, colour, false);
}

void DisplayManager::DrawTextWithCaret(int fontId, float size, float x, float y, float w, float h,
                                       const std::string& text, int alignment, Colour colour)
{
    DrawFontText(fontId, size, x, y, w, h, text, alignment, colour, true);
}

void DisplayManager::BeginTransform(float scaleX, float scaleY, float angle)
{
    // Queued sprites were placed under the transform before this one.
    FlushSprites();
    // Any earlier transform is popped first, so only one matrix is ever pushed and transforms
    // never nest.
    EndTransform();
    // Only an exact zero is replaced; a negative scale stays and mirrors the drawing.
    if (scaleX == 0.0f)
        scaleX = smallestTransformScale;
    if (scaleY == 0.0f)
        scaleY = smallestTransformScale;
    const float centreX = virtualWidth / 2.0f;
    const float centreY = virtualHeight / 2.0f;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Read bottom-up, these steps move the screen centre to the origin, rotate by angle degrees,
    // scale, and move back. Scaling and rotation therefore happen about the centre: with scaleX 2,
    // a point 10 units right of centre lands 20 units right.
    glTranslatef(centreX, centreY, 0.0f);
    glScalef(scaleX, scaleY, 1.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    glTranslatef(-centreX, -centreY, 0.0f);
    transformScaleX = scaleX;
    transformScaleY = scaleY;
    transformAngle = angle;
    transformActive = true;
}

void DisplayManager::EndTransform()
{
    // The flush and pop happen only for a pushed matrix; the stored values reset in every case.
    if (transformActive)
    {
        FlushSprites();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        transformActive = false;
    }
    transformScaleX = 1.0f;
    transformScaleY = 1.0f;
    transformAngle = 0.0f;
}

void DisplayManager::DrawMouseCursor()
{
    if (!IsOpen())
        return;
    // Read before the matrix change; the values are already in virtual units.
    const float x = GetMouseX();
    const float y = GetMouseY();
    FlushSprites();
    // The pointer sits where the real pointer is, whatever transform the frame's drawing left active.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (cursorSpriteSet != -1)
    {
        // The cursor colour is converted to 0..1 channels for the coloured render style.
        const RenderStyleColoured style(cursorColour.r / 255.0f, cursorColour.g / 255.0f,
                                        cursorColour.b / 255.0f, cursorColour.a / 255.0f);
        if (!DrawRegisteredSprite(cursorSpriteSet, cursorFrame, x, y, &style))
            FillRectangle(x, y, 1.0f, 1.0f, white);
    }
    else
    {
        DrawBuiltInPointer(x, y);
    }
    // The pointer's sprite was placed under this matrix.
    FlushSprites();
    glPopMatrix();
}

void DisplayManager::DrawBuiltInPointer(float x, float y)
{
    struct Strip
    {
        float left, top, width;
    };
    // An arrow leaning left, tip at the pointer, one strip per row so no pixel is blended twice.
    static const Strip arrow[] = {
        {0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5},     {0, 5, 6},
        {0, 6, 7}, {0, 7, 3}, {2, 8, 2}, {2, 9, 2}, {2.5f, 10, 2}, {3, 11, 2},
    };
    // One unit is 1/300 of the virtual height, so the 12-unit-tall arrow keeps the same share of
    // any screen. A virtual height of 300 makes one unit equal one virtual unit.
    const float unit = virtualHeight / pointerUnitsPerScreen;
    const Colour colour{255, 255, 255, pointerAlpha};
    for (const Strip& strip : arrow)
        FillRectangle(x + strip.left * unit, y + strip.top * unit, strip.width * unit, unit, colour);
}

bool DisplayManager::IsDown(int code)
{
    return fixedControls.IsDown(code);
}

float DisplayManager::GetAnalogue(int code)
{
    return fixedControls.GetAnalogue(code);
}

float DisplayManager::GetMouseX()
{
    if (window == nullptr || window->getSize().y == 0)
        return 0.0f;
    // This divides by the window height, not the width. One pixel is the same number of virtual
    // units on both axes, because the virtual width comes from the aspect ratio. For example, x =
    // 640 in a 1280 × 720 window with height 300 gives 266.67, the virtual centre.
    return static_cast<float>(sf::Mouse::getPosition(*window).x) / static_cast<float>(window->getSize().y) *
           virtualHeight;
}

float DisplayManager::GetMouseY()
{
    if (window == nullptr || window->getSize().y == 0)
        return 0.0f;
    return static_cast<float>(sf::Mouse::getPosition(*window).y) / static_cast<float>(window->getSize().y) *
           virtualHeight;
}

void DisplayManager::SetMousePosition(float x, float y)
{
    if (window == nullptr || !(virtualHeight > 0.0f) || !std::isfinite(x) || !std::isfinite(y))
        return;
    // The inverse of GetMouseX/Y. With a window 720 pixels high and a virtual height of 300, 2.4
    // pixels make one unit, so x = 100 goes to pixel 240 after rounding to the nearest.
    const float pixelsPerUnit = static_cast<float>(window->getSize().y) / virtualHeight;
    sf::Mouse::setPosition(sf::Vector2i(static_cast<int>(std::lround(x * pixelsPerUnit)),
                                        static_cast<int>(std::lround(y * pixelsPerUnit))),
                           *window);
}

// ---- Registry hooks -------------------------------------------------------------------------------------

bool DisplayManager::DrawRegisteredSprite(int spriteSet, int frame, float x, float y,
                                          const IRenderStyle* style)
{
    // Without a style, the registry draws with a temporary standard style.
    if (style == nullptr)
        return sprites.DrawSprite(spriteSet, frame, x, y, RenderStyleStandard());
    return sprites.DrawSprite(spriteSet, frame, x, y, *style);
}

bool DisplayManager::DrawRegisteredSpriteRotated(int spriteSet, int frame, float x, float y, float angle,
                                                 float scale, const IRenderStyle* style)
{
    if (style == nullptr)
        return sprites.DrawSpriteRotated(spriteSet, frame, x, y, angle, scale, RenderStyleStandard());
    return sprites.DrawSpriteRotated(spriteSet, frame, x, y, angle, scale, *style);
}

void DisplayManager::DrawFontText(int fontId, float size, float x, float y, float w, float h,
                                  const std::string& text, int alignment, Colour colour, bool withCaret)
{
    // Flushed first so that queued sprites lie beneath the text.
    FlushSprites();
    if (withCaret)
        fonts.DrawTextWithCaret(fontId, size, x, y, w, h, text, alignment, colour);
    else
        fonts.DrawText(fontId, size, x, y, w, h, text, alignment, colour);
}

std::string DisplayManager::LookUpString(int stringId)
{
    return strings.Get(stringId);
}

void DisplayManager::DeliverJoystickAxisPresses(IControlEventsFixed& current)
{
    axisPressStates.Process(fixedControls, current);
}

// Brightness belongs to the pilot: the engine hands the display the current profile's engine settings.
int DisplayManager::ReadStoredBrightness()
{
    if (brightnessSettings != nullptr)
        return brightnessSettings->GetInt("Brightness", defaultBrightness);
    // -1 means nothing has been set this run, so the default applies.
    return unsavedBrightness >= 0 ? unsavedBrightness : defaultBrightness;
}

void DisplayManager::WriteStoredBrightness(int brightness)
{
    if (brightnessSettings != nullptr)
        brightnessSettings->SetInt("Brightness", brightness, false);
    else
        unsavedBrightness = brightness;
}
} // namespace lumora
