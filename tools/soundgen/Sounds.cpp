/*
 * Pairs each output name with a function that synthesizes its samples, and turns such a pair into
 * Ogg Vorbis bytes. Nothing is synthesized when the table is built; encodeSound calls the render
 * pointer, and the channel count it gets back selects the quality. The file name also seeds the
 * stream serial, so renaming a sound changes its bytes.
 */
#include "tools/soundgen/Sounds.h"

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/OggVorbis.h"

namespace soundgen {

namespace {

// Taking the effect as a template argument makes each instantiation a plain function, which
// Sound::render can point to without captured state.
template <Samples (*effect)()> std::vector<Samples> mono() {
    return {effect()};
}

template <Stereo (*music)()> std::vector<Samples> stereo() {
    Stereo signal = music();
    return {std::move(signal.left), std::move(signal.right)};
}

// Each file's stream gets its own serial, derived from its name.
uint32_t serialFor(const std::string& name) {
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps the hash the same whether plain char is signed or not.
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    // Clears the top bit, so the serial stays non-negative even as a signed 32-bit value:
    // 0x811c9dc5 becomes 0x011c9dc5.
    return hash & 0x7fffffff;
}

} // namespace

const std::vector<Sound>& gameSounds() {
    static const std::vector<Sound> sounds = {
        {"background.ogg", stereo<backgroundMusic>},
        {"win.ogg", stereo<winTune>},
        {"lost.ogg", mono<loseEffect>},
        {"collect.ogg", mono<collectEffect>},
        {"button_click.ogg", mono<buttonClickEffect>},
        {"deal_one.ogg", mono<dealEffect>},
        {"hint.ogg", mono<hintEffect>},
        {"move.ogg", mono<moveEffect>},
        {"put.ogg", mono<putEffect>},
        {"select.ogg", mono<selectEffect>},
        {"undo.ogg", mono<undoEffect>},
        {"clock_15.ogg", mono<clock15Effect>},
        {"clock_60.ogg", mono<clock60Effect>},
        {"refuse.ogg", mono<refuseEffect>},
    };
    return sounds;
}

std::string encodeSound(const Sound& sound) {
    const auto channels = sound.render();
    const float quality = channels.size() == 1 ? 0.5f : 0.4f;
    return encodeOggVorbis(channels, quality, serialFor(sound.file));
}

} // namespace soundgen
