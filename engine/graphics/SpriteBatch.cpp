// Consecutive sprite quads that share a texture and blending, gathered into one drawing call.
#include "engine/graphics/SpriteBatch.h"

#include "engine/graphics/GLCheck.h"
#include "engine/graphics/IRenderStyle.h"

#include <GL/gl.h>

#include <algorithm>

namespace lumora
{
namespace
{
// A long run is drawn in pieces of this many quads, so a frame's worth of sprites never grows the queue
// without bound; each piece still saves all but one drawing call.
constexpr std::size_t maximumQuads = 2048;

// The value glColor4ub would give: colours stay floats, so the renderer converts nothing differently.
float ColourComponent(std::uint8_t value)
{
    return static_cast<float>(value) / 255.0f;
}
} // namespace

SpriteBatch& SpriteBatch::Get()
{
    // Never destroyed: a sprite released while the program ends still finds it.
    static SpriteBatch* const batch = new SpriteBatch();
    return *batch;
}

void SpriteBatch::Add(std::uint32_t newTexture, bool newBlended, const IRenderStyle& style,
                      const Corner (&corners)[4])
{
    const bool newShadow = style.IsShadow();
    if (!vertices.empty() &&
        (newTexture != texture || newBlended != blended || newShadow != shadow || Pending() >= maximumQuads))
        Flush();
    if (vertices.empty())
    {
        // Enough for a starfield's run at once; kept between frames.
        vertices.reserve(4 * 256);
        texture = newTexture;
        blended = newBlended;
        shadow = newShadow;
        uniformColour = true;
    }
    const float colour[4] = {ColourComponent(style.GetRed()), ColourComponent(style.GetGreen()),
                             ColourComponent(style.GetBlue()), ColourComponent(style.GetAlpha())};
    if (!vertices.empty())
        for (int c = 0; c < 4; ++c)
            uniformColour = uniformColour && vertices.back().colour[c] == colour[c];
    for (const Corner& corner : corners)
        vertices.push_back(
            {corner.x, corner.y, corner.s, corner.t, {colour[0], colour[1], colour[2], colour[3]}});
}

void SpriteBatch::AddPolygon(std::uint32_t newTexture, bool newBlended, const IRenderStyle& style,
                             const Corner* corners, std::size_t count)
{
    // An odd count leaves a triangle at the end: its quad takes the last corner twice.
    for (std::size_t i = 1; i + 1 < count; i += 2)
    {
        const Corner quad[4] = {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, count - 1)]};
        Add(newTexture, newBlended, style, quad);
    }
}

bool SpriteBatch::Flush()
{
    if (vertices.empty())
        return true;
    if (blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(shadow ? GL_ZERO : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].s);
    const float* last = vertices.back().colour;
    // One colour for the whole run goes in as the current colour, as a single sprite's did, so the renderer
    // is given what it was given before; only a run whose colour changes needs a colour per corner.
    if (uniformColour)
    {
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4f(last[0], last[1], last[2], last[3]);
    }
    else
    {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, sizeof(Vertex), vertices[0].colour);
    }
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(vertices.size()));
    glPopClientAttrib();
    // A colour array leaves the current colour undefined; leave the last quad's, as drawing it alone did.
    glColor4f(last[0], last[1], last[2], last[3]);
    glDisable(GL_TEXTURE_2D);
    vertices.clear();
    ++drawCalls;
    return !CheckGLError(__FILE__, __LINE__, "SpriteBatch::Flush - (various gl functions)");
}
} // namespace lumora
