/*
 * Renders a JSON description of notes into a 16-bit mono WAV. Each voice's notes are turned into
 * samples, shaped by an envelope and added to one shared mix at their start times; then come the
 * optional echo, the optional folding into a loop, and the encoding. Samples are floats that may
 * exceed 1 while mixing, since EncodeWav scales the finished mix. Times are in seconds, and become
 * sample positions through SampleCount.
 */
#include "pack/Synthesizer.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/package/AssetJson.h"
#include "platform/package/container/LittleEndian.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>

namespace peldram {
namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr double kMaxSeconds = 300;
constexpr std::size_t kCycleLength = 2048;
// The repeats fade by powers of the level: at 0.3 they are 0.3, 0.09, 0.027 and 0.0081 of the
// original.
constexpr int kEchoCount = 4;

struct Voice {
    // The strength of each multiple of the pitch; none for noise.
    std::vector<double> harmonics;
    // Volume and sustain are fractions from 0 to 1; attack, decay and release are seconds. Slide
    // is in semitones, spread over the whole note with its release, so 12 ends an octave higher.
    double volume, attack, decay, sustain, release, slide;
};

// The fallback is for a missing member. The condition is negated so that a NaN, for which every
// comparison is false, is refused too.
double Number(const Json& object, const char* name, double fallback, double least, double most) {
    const double value = object.value(name, fallback);
    if (!(value >= least && value <= most))
        throw std::runtime_error(Format("\"{0}\" must be between {1} and {2}", name, least, most));
    return value;
}

// The limit is checked before rounding, so the count cannot overflow. Half a second gives 22050.
std::size_t SampleCount(double seconds) {
    if (!(seconds <= kMaxSeconds))
        throw std::runtime_error(Format("a sound lasts at most {0} seconds", kMaxSeconds));
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// The bright waves stop after a dozen harmonics, which keeps them from sounding harsh.
std::vector<double> Harmonics(const Json& wave) {
    // The first number is the strength of the pitch itself. An empty array ends in the error
    // below, as an empty list would mean noise.
    if (wave.is_array() && !wave.empty())
        return wave.get<std::vector<double>>();
    if (wave == "noise")
        return {};
    if (wave == "sine")
        return {1};
    if (wave != "triangle" && wave != "square" && wave != "saw")
        throw std::runtime_error("there is no wave " + wave.dump());
    std::vector<double> harmonics;
    for (int n = 1; n <= 12; ++n) {
        // A triangle gets 0.8, 0, -0.089, 0, 0.032 and so on, a square 0.6, 0, 0.2, 0, 0.12, and a
        // saw 0.6, 0.3, 0.2 with the even harmonics kept.
        const double strength = wave == "triangle" ? (n % 4 == 1 ? 0.8 : -0.8) / (n * n) : 0.6 / n;
        harmonics.push_back(n % 2 == 1 || wave == "saw" ? strength : 0);
    }
    return harmonics;
}

// The times must stay above zero, because RenderNote divides by them. "notes" and "repeat" are
// allowed here but read by NotesOf.
Voice ReadVoice(const Json& json) {
    RequireOnlyMembers(json, {"notes", "repeat", "wave", "volume", "attack", "decay", "sustain", "release", "slide"});
    return {.harmonics = Harmonics(json.value("wave", Json("sine"))),
            .volume = Number(json, "volume", 0.5, 0, 1),
            .attack = Number(json, "attack", 0.005, 0.001, 10),
            .decay = Number(json, "decay", 0.3, 0.001, 10),
            .sustain = Number(json, "sustain", 0, 0, 1),
            .release = Number(json, "release", 0.1, 0.001, 10),
            .slide = Number(json, "slide", 0, -48, 48)};
}

// "A4" is 440 Hz; "#" and "b" after the letter raise and lower it.
double Frequency(std::string_view note) {
    // The position in the string is the number of semitones above C, with blanks for the black
    // keys: D is 2, F is 5, A is 9. A blank would be found as well, but MixVoice splits at spaces,
    // so none gets here.
    const std::size_t letter = note.empty() ? note.npos : std::string_view("C D EF G A B").find(note.front());
    const int accidental = note.size() != 3 ? 0 : (note[1] == '#') - (note[1] == 'b');
    if (letter == note.npos || note.size() != (accidental ? 3 : 2) || !IsDigit(note.back()))
        throw std::runtime_error(Format("\"{0}\" is not a note such as C4, F#5 or Bb3", note));
    // Bb3 is 11 - 1 - 12 - 9 = -11 semitones from A4, about 233 Hz.
    const int fromA4 = static_cast<int>(letter) + accidental + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

// One period, without the harmonics that the sample rate cannot carry.
Samples Cycle(const std::vector<double>& harmonics, double frequency) {
    Samples cycle(kCycleLength);
    // The limit is 22050 Hz: a pitch of 4186 Hz keeps 5 harmonics, and one of 440 Hz keeps all of
    // a dozen.
    for (std::size_t n = 1; n <= harmonics.size() && n * frequency < kSampleRate / 2; ++n) {
        for (std::size_t i = 0; i < kCycleLength; ++i)
            cycle[i] += static_cast<float>(harmonics[n - 1] * std::sin(2 * std::numbers::pi * n * i / kCycleLength));
    }
    return cycle;
}

// For noise the pitch is the cut-off of a low-pass filter, so that a slide makes a swoosh.
Samples Oscillate(const Voice& voice, double frequency, std::size_t count) {
    const Samples cycle = Cycle(voice.harmonics, frequency);
    // Multiplied in once per sample, this changes the pitch by slide / 12 octaves over the note.
    // The count is not zero, since the release alone gives at least 44 samples.
    const double glide = std::exp2(voice.slide / 12 / static_cast<double>(count));
    // The default seed is fixed, so packing again gives the same noise.
    std::minstd_rand random;
    Samples samples(count);
    double phase = 0, filtered = 0, step = frequency / kSampleRate;
    for (float& sample : samples) {
        if (voice.harmonics.empty()) {
            const double white = 2.0 * random() / random.max() - 1;
            // The share of the way moved toward the new value grows with the pitch, about 0.063 at
            // 440 Hz. From about 7 kHz it is capped at 1, which passes the noise unfiltered; more
            // would overshoot.
            filtered += (white - filtered) * std::min(1.0, 2 * std::numbers::pi * step);
            sample = static_cast<float>(filtered);
        } else {
            // The phase counts periods and is not wrapped, so the remainder finds the place: 2.25
            // periods are 4608 steps, which is entry 512.
            sample = cycle[static_cast<std::size_t>(phase * kCycleLength) % kCycleLength];
        }
        phase += step;
        step *= glide;
    }
    return samples;
}

// `seconds` is how long the note is held; the release is rendered after it, so the result is
// longer and overlaps what follows.
Samples RenderNote(const Voice& voice, double frequency, double seconds) {
    Samples samples = Oscillate(voice, frequency, SampleCount(seconds + voice.release));
    // Within the decay time the level falls nineteen twentieths of the way to the sustain level.
    const double fall = std::exp(-3 / (voice.decay * kSampleRate));
    double excess = 1 - voice.sustain;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (time > voice.attack)
            excess *= fall;
        const double onset = std::min(1.0, time / voice.attack);
        // Stays 1 while the note is held, then falls in a straight line to 0 at the end of the
        // release.
        const double ending = std::min(1.0, 1 - (time - seconds) / voice.release);
        samples[i] *= static_cast<float>(voice.volume * onset * (voice.sustain + excess) * ending);
    }
    return samples;
}

// The mix grows with silence as needed and never shrinks. Empty samples still extend it to
// `start`.
void MixInto(Samples& mix, std::size_t start, const Samples& samples, float level = 1) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        mix[start + i] += samples[i] * level;
}

std::string NotesOf(const Json& json) {
    std::string once;
    // The space keeps the last note of a line apart from the first of the next, also when the
    // notes are repeated.
    for (const Json& line : json.at("notes"))
        once += line.get<std::string>() + ' ';
    std::string notes;
    for (int left = Truncate(Number(json, "repeat", 1, 1, 1000)); left > 0; --left)
        notes += once;
    return notes;
}

// Returns when the voice's last note is let go, in seconds.
double MixVoice(Samples& mix, const Json& json, double secondsPerBeat) {
    const Voice voice = ReadVoice(json);
    const std::string notes = NotesOf(json);
    // Holds each note once per length, so repeats are mixed again without being rendered. The keys
    // point into `notes`, which must stay unchanged while the map is used.
    std::map<std::pair<std::string_view, double>, Samples> rendered;
    // A length holds until another is given: at half a second per beat, "C4:2 E4" plays both for
    // one second.
    double time = 0, seconds = secondsPerBeat;
    for (const std::string_view step : Split(notes, ' ')) {
        if (step.empty() || step == "|")
            continue;
        const std::size_t colon = step.find(':');
        // An unreadable length becomes 0, which the check below refuses.
        if (colon != step.npos)
            seconds = ParseNumber<double>(step.substr(colon + 1)).value_or(0) * secondsPerBeat;
        if (!(seconds > 0))
            throw std::runtime_error(Format("\"{0}\" has a bad length", step));
        for (const std::string_view note : Split(step.substr(0, colon), '+')) {
            Samples& samples = rendered[{note, seconds}];
            // A rest, "-", stays empty and only lets time pass.
            if (samples.empty() && note != "-")
                samples = RenderNote(voice, Frequency(note), seconds);
            // The start is rounded from the running time, so rounding errors do not add up over
            // many notes.
            MixInto(mix, SampleCount(time), samples);
        }
        time += seconds;
    }
    return time;
}

void AddEcho(Samples& mix, const Json& json, double secondsPerBeat) {
    RequireOnlyMembers(json, {"delay", "level"});
    const double delay = Number(json, "delay", 0.25, 0.001, 8) * secondsPerBeat;
    const double level = Number(json, "level", 0.3, 0, 0.9);
    // A copy, since the mix changes and grows with each pass; echoing the mix itself would echo
    // the echoes too.
    const Samples dry = mix;
    for (int n = 1; n <= kEchoCount; ++n)
        MixInto(mix, SampleCount(n * delay), dry, static_cast<float>(std::pow(level, n)));
}

// What rings on past the end sounds under the beginning, so the loop has no seam.
void FoldIntoLoop(Samples& mix, std::size_t length) {
    // Sound longer than the loop wraps more than once: with a length of 100, sample 250 is added
    // to sample 50. The check of the length prevents a division by zero.
    for (std::size_t i = length; length > 0 && i < mix.size(); ++i)
        mix[i % length] += mix[i];
    // Cuts off the folded tail, or adds silence where a closing rest left the mix shorter than the
    // loop.
    mix.resize(length);
}

std::string EncodeWav(const Samples& mix) {
    const auto dataSize = static_cast<std::uint32_t>(2 * mix.size());
    std::string wav = "RIFF";
    // Counts what follows this field: the other 36 bytes of the header and the samples.
    AppendLittleEndian<std::uint32_t>(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    AppendLittleEndian<std::uint32_t>(wav, 16);
    AppendLittleEndian<std::uint16_t>(wav, 1); // uncompressed
    AppendLittleEndian<std::uint16_t>(wav, 1); // one channel
    AppendLittleEndian<std::uint32_t>(wav, kSampleRate);
    AppendLittleEndian<std::uint32_t>(wav, 2 * kSampleRate);
    AppendLittleEndian<std::uint16_t>(wav, 2);
    AppendLittleEndian<std::uint16_t>(wav, 16);
    wav += "data";
    AppendLittleEndian(wav, dataSize);

    // A mix that is too loud is turned down as a whole; clipping would crackle.
    float peak = 1;
    // Starting from 1 leaves quiet mixes as they are. With a peak of 1.6, a sample of 1.6 becomes
    // 32767 and one of 0.8 about half that.
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    for (const float sample : mix)
        AppendLittleEndian(wav, static_cast<std::uint16_t>(Truncate<std::int16_t>(sample / peak * 32767)));
    return wav;
}

} // namespace

std::string SynthesizeSound(std::string_view description) {
    const Json json = ParseAssetJson(description);
    RequireOnlyMembers(json, {"tempo", "loop", "echo", "voices"});
    // Without a tempo a beat is one second, so note lengths are then in seconds; a tempo of 120
    // makes it half a second.
    const double secondsPerBeat = 60 / Number(json, "tempo", 60, 10, 2000);

    Samples mix;
    double length = 0;
    // All voices start at time 0, and the longest sets the loop's length. Release tails are not
    // counted.
    for (const Json& voice : json.at("voices"))
        length = std::max(length, MixVoice(mix, voice, secondsPerBeat));
    // The echo comes before the folding, so that echoes past the end also return at the loop's
    // beginning.
    if (json.contains("echo"))
        AddEcho(mix, json["echo"], secondsPerBeat);
    if (json.value("loop", false))
        FoldIntoLoop(mix, SampleCount(length));
    return EncodeWav(mix);
}

} // namespace peldram
