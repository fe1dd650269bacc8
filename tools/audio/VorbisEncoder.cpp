// Encodes stereo music as an Ogg Vorbis stream in memory.
#include "tools/audio/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace audiogen
{
namespace
{
// Drives libvorbis and libogg to turn two planar float channels into a complete Ogg Vorbis byte
// stream in memory. EncodeVorbis sets up a VBR encoder and puts the three header packets on pages
// of their own. It then feeds samples in chunks, calling DrainPackets after each chunk to pull
// finished blocks out as packets and complete pages, which AppendPage copies onto `out`. Every
// stream uses this constant as its serial number.
const int kStreamSerial = 0x51524d31;

void AppendPage(const ogg_page& page, std::vector<std::uint8_t>& out)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

void DrainPackets(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                  std::vector<std::uint8_t>& out)
{
    ogg_packet packet;
    ogg_page page;
    // The loop runs while the encoder has a full block ready. Partial pages stay buffered in the
    // stream state until a later call or the final flush.
    while (vorbis_analysis_blockout(&dsp, &block) == 1)
    {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet))
        {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page))
                AppendPage(page, out);
        }
    }
}
} // namespace

bool EncodeVorbis(const float* left, const float* right, std::size_t frames, int sampleRate, float quality,
                  const std::string& title, std::vector<std::uint8_t>& out)
{
    out.clear();
    vorbis_info info;
    vorbis_info_init(&info);
    // On refusal only `info` has been initialised, so it is the only thing cleared; `out` is
    // already empty.
    if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0)
    {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    ogg_packet header, headerComment, headerCodebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCodebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCodebooks);
    ogg_page page;
    // Audio starts on a fresh page, as players expect.
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, out);

    const std::size_t chunk = 4096;
    // Each call takes at most 4096 frames. With zero frames this loop is skipped and the output
    // holds only the header pages and the end-of-stream data.
    for (std::size_t done = 0; done < frames;)
    {
        const std::size_t count = std::min(chunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::copy(left + done, left + done + count, buffer[0]);
        std::copy(right + done, right + done + count, buffer[1]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        DrainPackets(dsp, block, stream, out);
        done += count;
    }
    // Writing zero frames tells the encoder the input has ended so it releases the last blocks.
    // The flush after draining then emits the final, partly filled page.
    vorbis_analysis_wrote(&dsp, 0);
    DrainPackets(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, out);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}
} // namespace audiogen
