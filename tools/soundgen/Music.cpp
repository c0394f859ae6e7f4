/*
 * Composes two stereo tracks from note tables by rendering each note with an instrument and mixing
 * it in at its start time. The looping track counts time in beats and mixes with Edge::Wrap, so
 * tails past the end land on the start; the win tune counts in seconds and cuts at the end. In
 * both, the room is added after the last voice so that it hears them all, and the peak is scaled
 * last because the earlier steps change the level.
 */
#include "tools/soundgen/Music.h"

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Room.h"

#include <array>

namespace soundgen {

namespace {

// Exactly 26460 samples, so bars stay on the grid without drift; the whole loop is 64 beats, or
// 38.4 seconds. kBeatSeconds states the same beat in seconds and must change with it.
constexpr size_t kBeat = kRate * 60 / 100;
constexpr int kBars = 16;
constexpr double kBeatSeconds = 0.6;

struct Chord {
    int bass;                 // MIDI note of the root, in the bass's octave
    std::array<int, 4> tones; // the chord in the fourth octave
};

// Cmaj7 Am7 Dm7 G7 | Cmaj7 Am7 Fmaj7 G7 | Fmaj7 Em7 Dm7 G7 | Em7 A7 Dm7 G7, then round again.
const std::array<Chord, kBars> kChords = {{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {50, {57, 60, 62, 65}},
    {43, {55, 59, 62, 65}},
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {57, 60, 64, 65}},
    {43, {55, 59, 62, 65}},
    {41, {57, 60, 64, 65}},
    {40, {55, 59, 62, 64}},
    {50, {57, 60, 62, 65}},
    {43, {55, 59, 62, 65}},
    {40, {55, 59, 62, 64}},
    {45, {55, 57, 61, 64}},
    {50, {57, 60, 62, 65}},
    {43, {55, 59, 62, 65}},
}};

// The times are in beats for kMelody but in seconds for the tables in winTune.
struct Note {
    double beat; // from the start of the track
    int pitch;
    double beats;
};

// The tune enters in bar 5, after four bars of accompaniment.
const Note kMelody[] = {
    {16, 76, 1},   {17, 79, 1},     {18, 83, 2},              // Cmaj7
    {20, 81, 1.5}, {21.5, 79, 0.5}, {22, 76, 2},              // Am7
    {24, 77, 1},   {25, 81, 1},     {26, 84, 1}, {27, 81, 1}, // Fmaj7
    {28, 79, 3},   {31, 74, 1},                               // G7
    {32, 84, 1},   {33, 81, 1},     {34, 77, 1}, {35, 81, 1}, // Fmaj7
    {36, 83, 2},   {38, 79, 2},                               // Em7
    {40, 81, 1},   {41, 77, 1},     {42, 74, 1}, {43, 77, 1}, // Dm7
    {44, 79, 3},                                              // G7
    {48, 76, 1},   {49, 79, 1},     {50, 83, 1}, {51, 86, 1}, // Em7
    {52, 85, 2},   {54, 81, 2},                               // A7
    {56, 77, 1},   {57, 81, 1},     {58, 86, 2},              // Dm7
    {60, 83, 1},   {61, 79, 1},     {62, 77, 1}, {63, 74, 1}, // G7, leading home to C
};

size_t beatAt(double beat) {
    return static_cast<size_t>(beat * kBeat + 0.5);
}

void addPad(Stereo& track, int bar, const Chord& chord) {
    const float pans[] = {-0.5f, -0.15f, 0.15f, 0.5f};
    for (size_t i = 0; i < chord.tones.size(); ++i) {
        // The chord lasts 4.6 beats in a four-beat bar, so its fade runs into the next chord's
        // rise and the harmony has no gap.
        const auto voice = pad(noteHz(chord.tones[i] - 12), 4.6 * kBeatSeconds, 0.5, 0.9);
        mix(track, voice, beatAt(bar * 4), 0.075f, pans[i], Edge::Wrap);
    }
}

void addArpeggio(Stereo& track, int bar, const Chord& chord) {
    // Indexes into the chord's tones, one per half beat: the first bar plays 60, 64, 67, 71, 67,
    // 64, 71, 67. The 0.9 second notes outlast the 0.3 second steps, so three can sound together.
    const int order[] = {0, 1, 2, 3, 2, 1, 3, 2};
    const float accents[] = {1.0f, 0.6f, 0.8f, 0.6f, 0.9f, 0.6f, 0.8f, 0.65f};
    for (int step = 0; step < 8; ++step) {
        const auto voice = electricPiano(noteHz(chord.tones[order[step]]), 0.9);
        const float pan = -0.35f + 0.1f * order[step];
        mix(track, voice, beatAt(bar * 4 + step * 0.5), 0.16f * accents[step], pan, Edge::Wrap);
    }
}

void addBass(Stereo& track, int bar, const Chord& chord) {
    mix(track, bass(noteHz(chord.bass), 1.5), beatAt(bar * 4), 0.42f, 0.0f, Edge::Wrap);
    // A fifth above the root on the third beat, then the root's octave half a beat before the next
    // bar.
    mix(track, bass(noteHz(chord.bass + 7), 1.1), beatAt(bar * 4 + 2), 0.32f, 0.0f, Edge::Wrap);
    mix(track, bass(noteHz(chord.bass + 12), 0.5), beatAt(bar * 4 + 3.5), 0.18f, 0.0f, Edge::Wrap);
}

void addShaker(Stereo& track, int bar) {
    for (int beat = 0; beat < 4; ++beat) {
        // Each stroke gets its own seed, 1000 to 1063, so the noise is not the same burst
        // repeated.
        const auto voice = swish(0.06, 6000, 7000, 0.2, 1000 + bar * 4 + beat);
        mix(track, voice, beatAt(bar * 4 + beat + 0.5), 0.07f, -0.3f, Edge::Wrap);
    }
}

void addMelody(Stereo& track) {
    for (const Note& note : kMelody) {
        // The extra 0.8 seconds lets a note ring into what follows; the last, at beat 63, runs
        // that far past the loop's end and is heard over the first bar.
        const auto voice = vibraphone(noteHz(note.pitch), note.beats * kBeatSeconds + 0.8);
        mix(track, voice, beatAt(note.beat), 0.3f, 0.3f, Edge::Wrap);
    }
}

} // namespace

Stereo backgroundMusic() {
    Stereo track(beatAt(kBars * 4));
    for (int bar = 0; bar < kBars; ++bar) {
        addPad(track, bar, kChords[bar]);
        addArpeggio(track, bar, kChords[bar]);
        addBass(track, bar, kChords[bar]);
        addShaker(track, bar);
    }
    addMelody(track);
    addRoom(track, 0.3f, Edge::Wrap);
    scaleToPeak(track, 0.63f);
    return track;
}

Stereo winTune() {
    Stereo tune(samplesFor(4.2));
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        mix(tune, electricPiano(noteHz(run[i]), 1.0), samplesFor(0.12 * i), 0.35f, -0.2f);
        mix(tune, bell(noteHz(run[i] + 12), 0.5, 2.0, 0.8, 0.2), samplesFor(0.12 * i), 0.12f, 0.4f);
    }
    const Note steps[] = {{0.6, 79, 0.2}, {0.8, 81, 0.2}, {1.0, 83, 0.2}, {1.2, 84, 2.4}};
    for (const Note& step : steps) {
        mix(tune, vibraphone(noteHz(step.pitch), step.beats + 0.6), samplesFor(step.beat), 0.4f,
            0.25f);
    }
    for (int tone : {65, 69, 72}) {
        mix(tune, pad(noteHz(tone - 12), 0.75, 0.05, 0.2), samplesFor(0.6), 0.09f, 0.0f);
    }
    for (int tone : {60, 64, 67, 72}) {
        // Spreads the chord by pitch: 60 lies at -0.5 and 72 at 0.5.
        mix(tune, pad(noteHz(tone - 12), 2.7, 0.08, 1.2), samplesFor(1.2), 0.09f,
            (tone - 66) / 12.0f);
    }
    const Note bassLine[] = {{0.0, 48, 0.6}, {0.6, 41, 0.4}, {1.0, 43, 0.2}, {1.2, 36, 2.5}};
    for (const Note& note : bassLine) {
        mix(tune, bass(noteHz(note.pitch), note.beats), samplesFor(note.beat), 0.4f, 0.0f);
    }
    const int sparkle[] = {96, 91, 88, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i) {
        mix(tune, bell(noteHz(sparkle[i]), 0.45, 2.0, 0.7, 0.15), samplesFor(1.35 + 0.09 * i), 0.1f,
            i % 2 ? 0.5f : -0.5f);
    }
    addRoom(tune, 0.3f, Edge::Cut);
    const size_t fade = samplesFor(0.5);
    // Counts back from the end: the last sample is multiplied by 0 and the one half a second
    // earlier by nearly 1. Without this the room's tail, cut off at the end, could stop with a
    // click.
    for (size_t i = 0; i < fade; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(fade);
        tune.left[tune.size() - 1 - i] *= level;
        tune.right[tune.size() - 1 - i] *= level;
    }
    scaleToPeak(tune, 0.7f);
    return tune;
}

} // namespace soundgen
