/*
 * Drives libvorbis and libogg to turn float samples into a complete file held in a string. An
 * Encoder must be used in one order: headers, then chunks of audio, then finish, then take. Each
 * chunk passes from analysis blocks to packets to pages, and append copies the pages into the
 * growing string.
 */
#include "tools/soundgen/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace soundgen {

namespace {

// The libvorbis and libogg state of one encoding, released however the encoding ends.
class Encoder {
public:
    Encoder(int channels, float quality, uint32_t serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, kRate, quality) != 0) {
            // A constructor that throws gets no destructor call, so the one struct set up so far
            // is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }
    ~Encoder() {
        // Reverse order of setup, since the block refers to the dsp state and that to the info.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would be a second owner of the same library memory, and both destructors would free
    // it.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The three header packets, each header page flushed on its own as players expect.
    void writeHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
    }

    // The count must be above zero, because zero tells libvorbis that the stream has ended, which
    // is how finish uses it.
    void write(const std::vector<Samples>& channels, size_t from, size_t count) {
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (size_t c = 0; c < channels.size(); ++c) {
            std::copy_n(channels[c].begin() + static_cast<ptrdiff_t>(from), count, buffer[c]);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        drain();
    }

    void finish() {
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
    }

    std::string take() { return std::move(bytes_); }

private:
    void drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    append(page);
                }
            }
        }
        // Until the end-of-stream packet is in, a part-filled page is left to collect more
        // packets; flushing after each chunk would make many small pages.
        if (ogg_stream_eos(&stream_) == 0) {
            return;
        }
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
    }

    void append(const ogg_page& page) {
        // The page points into memory the stream reuses, so its bytes are copied at once.
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

} // namespace

std::string encodeOggVorbis(const std::vector<Samples>& channels, float quality, uint32_t serial) {
    Encoder encoder(static_cast<int>(channels.size()), quality, serial);
    encoder.writeHeaders();
    const size_t length = channels.front().size();
    constexpr size_t kChunk = 4096;
    // A length of 10000 goes in as 4096, 4096 and 1808 samples.
    for (size_t from = 0; from < length; from += kChunk) {
        encoder.write(channels, from, std::min(kChunk, length - from));
    }
    encoder.finish();
    return encoder.take();
}

} // namespace soundgen
