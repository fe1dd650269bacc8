// Writes sprite set (.spr) files.
#include "engine/graphics/SpriteSetWriter.h"

#include "engine/graphics/BitmapImage.h"
#include "engine/system/EventLogger.h"

#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace lumora
{
namespace
{
// Stores the value low byte first as four bytes, two's complement for negatives: 300 gives 44, 1,
// 0, 0, and endOfRow (-1) gives four bytes of 255.
void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    out.push_back(static_cast<std::uint8_t>(bits));
    out.push_back(static_cast<std::uint8_t>(bits >> 8));
    out.push_back(static_cast<std::uint8_t>(bits >> 16));
    out.push_back(static_cast<std::uint8_t>(bits >> 24));
}

// Ends a row of records.
constexpr std::int32_t endOfRow = -1;
} // namespace

SpriteSetWriter::~SpriteSetWriter()
{
    Close();
}

// Nulling the stream lets Close run again from Create, the error paths and the destructor without
// closing the same file twice.
void SpriteSetWriter::Close()
{
    if (stream)
        std::fclose(stream);
    stream = nullptr;
}

void SpriteSetWriter::LogError(const char* message) const
{
    // The stream is identified by the file it writes; the caller ends the line.
    EventLogger::Get().Stream() << message << path;
}

bool SpriteSetWriter::WriteBytes(const void* bytes, std::size_t count)
{
    // Success means stdio accepted every byte, not that the bytes reached the disk; Complete
    // flushes and syncs them.
    return std::fwrite(bytes, 1, count, stream) == count;
}

bool SpriteSetWriter::WriteHeader()
{
    // Five single bytes, then four 4-byte integers, then 45 filler bytes: 5 + 16 + 45 = 66 bytes,
    // which is headerSize. It writes at the current position, so Complete must seek to 0 before
    // calling it again.
    std::vector<std::uint8_t> bytes{header.password1, header.password2, header.password3, header.version,
                                    header.encoding};
    AppendInt32(bytes, header.flags);
    AppendInt32(bytes, header.no_of_shapes);
    AppendInt32(bytes, header.max_width);
    AppendInt32(bytes, header.max_height);
    bytes.insert(bytes.end(), std::begin(header.filler), std::end(header.filler));
    return WriteBytes(bytes.data(), bytes.size());
}

bool SpriteSetWriter::Create(const std::string& newPath)
{
    Close();
    path = newPath;
    // Resetting the header and the pixel count lets one writer build several files in turn, each
    // counting only its own shapes.
    header = Header();
    decodedPixels = 0;
    stream = std::fopen(path.c_str(), "wb");
    if (!stream)
    {
        LogError("Write error: ");
        return false;
    }
    // The placeholder header puts the first shape at byte 66, so that Complete can later overwrite
    // the header in place.
    if (!WriteHeader())
    {
        LogError("Write error: ");
        Close();
        return false;
    }
    return true;
}

bool SpriteSetWriter::WriteShape(const BitmapImage& image)
{
    if (!stream)
    {
        LogError("Write error (file not opened): ");
        return false;
    }
    if (!image.HasAlpha() || image.IsEmpty())
    {
        // Only alpha tells the visible pixels from the rest; a picture without it cannot be a shape.
        EventLogger::Get().Stream() << "SpriteSetWriter::WriteShape: picture is not 4 bytes per pixel ";
        LogError("");
        return false;
    }

    int minX, minY, maxX, maxY;
    image.GetOpaqueBounds(minX, minY, maxX, maxY);
    // The bounds of a picture with no visible pixel are turned inside out, except for a 1 x 1 picture,
    // whose single pixel then has to be asked.
    bool visible = maxX >= minX && maxY >= minY;
    // A 1 x 1 picture's bounds look valid whether or not its pixel shows, so its alpha decides.
    if (visible && image.GetWidth() == 1 && image.GetHeight() == 1)
        visible = image.GetPixelAddress(0, 0)[3] != 0;
    // An invisible shape is written as width and height 0 with no rows, because the row loop also
    // stops on visible.
    const std::int32_t width = visible ? maxX - minX + 1 : 0;
    const std::int32_t height = visible ? maxY - minY + 1 : 0;

    header.no_of_shapes += 1;
    // Rows are padded to a multiple of 4 pixels: width 5 and height 3 count (5 + 3) / 4 * 4 * 3 =
    // 24 pixels.
    decodedPixels += (static_cast<std::int64_t>(width) + 3) / 4 * 4 * height;
    header.max_width = std::max(header.max_width, width);
    header.max_height = std::max(header.max_height, height);

    // The handle stays on the centre of the source picture although the stored shape is trimmed.
    const std::int32_t handleX = image.GetWidth() / 2 - minX;
    // For a 64 x 64 picture whose visible pixels start at column 10, handleX is 32 - 10 = 22,
    // which is still the centre column of the full picture.
    const std::int32_t handleY = image.GetHeight() / 2 - minY;
    std::vector<std::uint8_t> record;
    AppendInt32(record, width);
    AppendInt32(record, height);
    AppendInt32(record, handleX);
    AppendInt32(record, handleY);
    if (!WriteBytes(record.data(), record.size()))
    {
        LogError("Write error: ");
        Close();
        return false;
    }

    // Each row record alternates a skip count with a run length followed by that run's raw 4-byte
    // pixels, and ends with endOfRow. The row "clear, opaque, opaque, clear, opaque" becomes 1, 2,
    // 8 bytes, 1, 1, 4 bytes, -1. Transparent pixels after the last run are not written.
    for (int y = minY; visible && y <= maxY; ++y)
    {
        record.clear();
        const std::uint8_t* rowPixels = image.GetMemoryRow(image.GetMemoryRowOf(y));
        std::int32_t skip = 0;
        int runStart = -1;
        auto closeRun = [&](int end)
        {
            AppendInt32(record, end - runStart);
            record.insert(record.end(), rowPixels + runStart * 4, rowPixels + end * 4);
            runStart = -1;
        };
        for (int x = minX; x <= maxX; ++x)
        {
            const bool opaque = rowPixels[x * 4 + 3] != 0;
            if (runStart < 0)
            {
                if (!opaque)
                {
                    ++skip;
                    continue;
                }
                AppendInt32(record, skip);
                runStart = x;
            }
            else if (!opaque)
            {
                closeRun(x);
                // The pixel that ends a run is itself transparent, so the next skip count starts
                // at 1.
                skip = 1;
            }
        }
        if (runStart >= 0)
            closeRun(maxX + 1);
        AppendInt32(record, endOfRow);
        if (!WriteBytes(record.data(), record.size()))
        {
            LogError("Write error: ");
            return false;
        }
    }
    return true;
}

bool SpriteSetWriter::Complete()
{
    if (!stream)
        return true;
    // The rewritten header has the same 66 bytes but now holds the final count and maxima, so the
    // shapes after it stay as they are.
    if (std::fseek(stream, 0, SEEK_SET) != 0)
    {
        LogError("Seek error: ");
        Close();
        return false;
    }
    if (!WriteHeader())
    {
        LogError("Write error: ");
        Close();
        return false;
    }
    // Buffered shapes reach the disk only now; a failure here means the file is incomplete.
    const bool synced = std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
    // fclose runs even when the sync failed, so the stream is released either way. The stream is
    // nulled so that the destructor does not close it again.
    const bool closed = std::fclose(stream) == 0 && synced;
    stream = nullptr;
    if (!closed)
    {
        LogError("Write error: ");
        return false;
    }
    return true;
}
} // namespace lumora
