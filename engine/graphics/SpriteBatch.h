// Consecutive sprite quads that share a texture and blending, gathered into one drawing call.
#pragma once

#include <cstdint>
#include <vector>

namespace lumora
{
class IRenderStyle;

// The software renderer charges every drawing call its state changes and set-up, which for a small sprite
// costs far more than its pixels. Sprites queue their quads here instead of drawing them; a change of
// texture or blending, or Flush, draws what is queued in one call, in the order it was queued. Anything
// else that draws, changes the matrices, reads the frame back or presents it must call Flush first, so that
// the picture and its order stay what one draw per sprite would give.
class SpriteBatch
{
public:
    // One corner: where it lands and which texel it shows.
    struct Corner
    {
        float x;
        float y;
        float s;
        float t;
    };

    // The batch for the one OpenGL context the program draws into.
    static SpriteBatch& Get();

    // Queues one quad, corners in drawing order; a texture or blending other than the queued quads' draws
    // those first. blended turns alpha blending on; style's shadow flag multiplies what lies beneath instead.
    void Add(std::uint32_t texture, bool blended, const IRenderStyle& style, const Corner (&corners)[4]);
    // Queues a convex polygon (corners in order around it) as a fan of quads from its first corner; fewer
    // than three corners queue nothing.
    void AddPolygon(std::uint32_t texture, bool blended, const IRenderStyle& style, const Corner* corners,
                    std::size_t count);
    // Draws the queued quads in one call and empties the queue; nothing when it is empty. False when OpenGL
    // reported an error (logged).
    bool Flush();

    // Quads queued and not yet drawn.
    std::size_t Pending() const { return vertices.size() / 4; }
    // Drawing calls Flush has made since the program started: a run of one texture is one call.
    std::uint64_t GetDrawCalls() const { return drawCalls; }

private:
    SpriteBatch() = default;

    struct Vertex
    {
        float x;
        float y;
        float s;
        float t;
        float colour[4];
    };

    std::vector<Vertex> vertices;
    std::uint32_t texture = 0;
    bool blended = false;
    bool shadow = false;
    // Whether every queued quad has the same colour.
    bool uniformColour = true;
    std::uint64_t drawCalls = 0;
};
} // namespace lumora
