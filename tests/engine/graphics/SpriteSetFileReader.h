// A plain decoder of sprite set files for the writer and converter tests, independent of the engine's loader.
#pragma once

#include "tests/engine/graphics/ImageTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace image_test
{
struct DecodedShape
{
    std::int32_t width = 0, height = 0, handleX = 0, handleY = 0;
    Bytes rgba; // width x height pixels, top row first; pixels no record sets are 0
    std::size_t recordBytes = 0;
};

struct DecodedSpriteSet
{
    Bytes header;
    std::int32_t count = 0, maxWidth = 0, maxHeight = 0;
    std::vector<DecodedShape> shapes;
    // Set when the file does not hold the declared shapes exactly, with nothing left over.
    std::string error;
};

// Reads every shape present (count shapes when countFromHeader, else until the end of the file).
inline DecodedSpriteSet DecodeSpriteSet(const Bytes& file, bool countFromHeader = true)
{
    DecodedSpriteSet set;
    if (file.size() < 66)
    {
        set.error = "short header";
        return set;
    }
    set.header.assign(file.begin(), file.begin() + 66);
    set.count = ReadI32(file, 9);
    set.maxWidth = ReadI32(file, 13);
    set.maxHeight = ReadI32(file, 17);
    std::size_t at = 66;
    auto next = [&](std::int32_t& value)
    {
        if (at + 4 > file.size())
            return false;
        value = ReadI32(file, at);
        at += 4;
        return true;
    };
    while (countFromHeader ? static_cast<std::int32_t>(set.shapes.size()) < set.count : at < file.size())
    {
        DecodedShape shape;
        if (!next(shape.width) || !next(shape.height) || !next(shape.handleX) || !next(shape.handleY))
        {
            set.error = "short shape header";
            return set;
        }
        const std::size_t start = at;
        if (shape.width > 0 && shape.height > 0)
        {
            shape.rgba.assign(static_cast<std::size_t>(shape.width) * shape.height * 4, 0);
            int x = 0, y = 0;
            while (y < shape.height)
            {
                std::int32_t skip, count;
                if (!next(skip))
                {
                    set.error = "short row";
                    return set;
                }
                if (skip == -1)
                {
                    ++y;
                    x = 0;
                    continue;
                }
                x += skip;
                if (!next(count))
                {
                    set.error = "short run";
                    return set;
                }
                for (int i = 0; i < count; ++i, ++x, at += 4)
                {
                    if (at + 4 > file.size() || x < 0 || x >= shape.width)
                    {
                        set.error = "pixel outside the shape";
                        return set;
                    }
                    std::copy(file.begin() + at, file.begin() + at + 4,
                              shape.rgba.begin() + (static_cast<std::size_t>(y) * shape.width + x) * 4);
                }
            }
        }
        shape.recordBytes = at - start;
        set.shapes.push_back(shape);
    }
    if (at != file.size())
        set.error = "bytes left over";
    return set;
}
} // namespace image_test
