// A sprite registry without files or textures: a small table of frame sizes, handles and colours that the
// test fills in, answering every query the way the real registry does.
#pragma once

#include "engine/resources/IResourceLoadEvent.h"
#include "engine/resources/ISpriteResource.h"
#include "engine/resources/SpriteResource.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumora_test
{
// Tests fill sets directly or through AddSet and SetFrame. Every metric query goes through Find,
// so an unknown set or an out-of-range frame answers with a zero-sized frame instead of failing.
class FakeSpriteResource : public lumora::ISpriteResource
{
public:
    struct Frame
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t handleX = 0;
        std::int32_t handleY = 0;
        lumora::RgbTriple colour;
    };
    struct Set
    {
        std::vector<Frame> frames;
        // Handed to the engine's angle selection together with the frame count; 0 unless given.
        std::int32_t framesPerRotation = 0;
    };
    struct LoadCall
    {
        unsigned int id;
        std::string name;
        std::int32_t framesPerRotation;
    };

    // Keyed by set id, so ids need not be contiguous.
    std::map<int, Set> sets;
    // Only the Load calls since the latest AllocateIdentifiers.
    std::vector<LoadCall> loads;
    unsigned int allocated = 0;

    // count frames of width x height with the handle in the middle, as the art is drawn.
    void AddSet(int setId, int count, std::int32_t width, std::int32_t height,
                std::int32_t framesPerRotation = 0)
    {
        // The whole set is replaced, including frames set earlier with SetFrame. The handle is
        // integer half the size, so a frame 21 wide gets handleX 10.
        Set set;
        set.framesPerRotation = framesPerRotation;
        for (int i = 0; i < count; ++i)
            set.frames.push_back({width, height, width / 2, height / 2, {}});
        sets[setId] = set;
    }
    void SetFrame(int setId, int index, const Frame& frame)
    {
        // operator[] creates a missing set with framesPerRotation 0. The resize fills gaps with
        // zero-sized frames: SetFrame on index 3 of an empty set leaves frames 0 to 2 at zero
        // size.
        std::vector<Frame>& frames = sets[setId].frames;
        if (index >= static_cast<int>(frames.size()))
            frames.resize(static_cast<std::size_t>(index) + 1);
        frames[static_cast<std::size_t>(index)] = frame;
    }

    void AllocateIdentifiers(unsigned int count) override
    {
        allocated = count;
        loads.clear();
    }
    // Records the request and reports it to the listener as loaded; the table is not touched.
    void Load(lumora::IResourceLoadEvent& listener, unsigned int id, const char* name,
              std::int32_t framesPerRotation) override
    {
        // A null name is recorded and reported as an empty string.
        const std::string text = name ? name : "";
        listener.OnResourceLoading(nullptr, text.c_str());
        loads.push_back({id, text, framesPerRotation});
        // A set first created here has no frames, so its sizes and radius stay zero.
        sets[static_cast<int>(id)].framesPerRotation = framesPerRotation;
        listener.OnSpriteSetLoaded(text.c_str());
    }

    std::int32_t GetSpriteWidth(int setId, int index) override { return Find(setId, index).width; }
    std::int32_t GetSpriteHeight(int setId, int index) override { return Find(setId, index).height; }
    std::int32_t GetHandleX(int setId, int index) override { return Find(setId, index).handleX; }
    std::int32_t GetHandleY(int setId, int index) override { return Find(setId, index).handleY; }
    // An unknown set answers frame 0 with no residual. A known set uses the engine's own selection
    // on its frame count, so it picks what the real registry picks for the same counts.
    std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle, float& residualAngle) override
    {
        auto it = sets.find(setId);
        if (it == sets.end())
        {
            residualAngle = 0.0f;
            return 0;
        }
        return lumora::SpriteResource::SelectFrameForAngle(
            static_cast<unsigned int>(it->second.frames.size()), it->second.framesPerRotation, baseFrame,
            angle, residualAngle);
    }
    std::int32_t GetFrameForAngle(int setId, int baseFrame, float angle) override
    {
        float residual = 0.0f;
        // The residual angle is computed and dropped.
        return GetFrameForAngle(setId, baseFrame, angle, residual);
    }
    float GetAverageBrightness(int setId, int index) override
    {
        const lumora::RgbTriple c = Find(setId, index).colour;
        // Whole-number average first, as the sprite itself keeps it.
        return static_cast<float>((c.red + c.green + c.blue) / 3) / 255.0f;
    }
    lumora::RgbTriple GetAverageColour(int setId, int index) override { return Find(setId, index).colour; }
    float GetScaledRadius(int setId, int index, float scale) override
    {
        return GetRadius(setId, index) * scale;
    }
    // Half the larger side: a 20 x 30 frame gives 15, and GetScaledRadius at scale 2 gives 30. A
    // missing frame gives 0.
    float GetRadius(int setId, int index) override
    {
        const Frame& f = Find(setId, index);
        return 0.5f * static_cast<float>(std::max(f.width, f.height));
    }

private:
    const Frame& Find(int setId, int index) const
    {
        // One static frame shared by every instance and returned by reference for any miss,
        // including a negative index.
        static const Frame missing;
        auto it = sets.find(setId);
        if (it == sets.end() || index < 0 || index >= static_cast<int>(it->second.frames.size()))
            return missing;
        return it->second.frames[static_cast<std::size_t>(index)];
    }
};
} // namespace lumora_test
