// The sounds: a soft "ding" for sounds that cannot be played, the button
// click, and about 31 seconds of plucked-string music in a pentatonic scale
// for the animated poem. All mono 16-bit at 22050 Hz.

#include "detmath.h"
#include "pictures.h"
#include "uniform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace picgen {
namespace {

constexpr double kPi = dm::kPi;
constexpr double kRate = kSampleRate;

std::vector<std::int16_t> toPcm(const std::vector<double> &x, double peak)
{
    double maxAbs = 1e-9;
    for (double v : x)
        maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = peak / maxAbs;
    std::vector<std::int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(x[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

double midiToHz(double m) { return 440.0 * dm::pow(2.0, (m - 69.0) / 12.0); }

// One plucked string: partials with their own decay, a slight stretch of the
// upper partials, a short noisy pluck at the start and a pressed-string
// vibrato that sets in after the attack. bendCents > 0 slides the note up
// into pitch from below (a pressed note).
void addPluck(std::vector<double> &out, double startSec, double midi, double velocity,
              double ringSec, double bendCents, std::mt19937 &rng)
{
    const double f0 = midiToHz(midi);
    const size_t start = size_t(startSec * kRate);
    const size_t length = size_t((ringSec + 0.25) * kRate);
    if (start >= out.size())
        return;
    const Uniform uni(-1.0, 1.0);
    const double vibRate = 5.2 + 0.6 * uni(rng);
    const double vibPhase0 = kPi * uni(rng);

    // Brightness falls with pitch so that high notes stay gentle.
    const int partials = std::clamp(int(4000.0 / f0), 3, 12);
    std::vector<double> amp(partials), decay(partials), phase(partials, 0.0);
    for (int k = 0; k < partials; ++k) {
        const int n = k + 1;
        // a pluck near one end of the string: strong low partials, odd
        // partials a little stronger
        amp[k] = (1.0 / dm::pow(n, 1.15)) * (n % 2 ? 1.0 : 0.7);
        decay[k] = (0.35 + 0.18 * n) * (f0 / 400.0 + 0.5);  // 1/s
        phase[k] = kPi * uni(rng);
    }
    double noiseLp = 0.0;
    double glide = 0.0;
    for (size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // vibrato grows in after 0.35 s, about +-12 cents
        const double vibDepth = 12.0 * std::clamp((t - 0.35) / 0.5, 0.0, 1.0);
        double cents = vibDepth * dm::sin(2 * kPi * vibRate * t + vibPhase0);
        if (bendCents > 0)
            cents -= bendCents * dm::exp(-t / 0.09);
        const double ratio = dm::pow(2.0, cents / 1200.0);
        glide += 2 * kPi * f0 * ratio / kRate;

        double v = 0.0;
        for (int k = 0; k < partials; ++k) {
            const int n = k + 1;
            const double stretch = 1.0 + 0.0004 * n * n;
            v += amp[k] * dm::exp(-decay[k] * t) * dm::sin(n * stretch * glide + phase[k]);
        }
        // pluck noise: a few milliseconds of filtered noise
        noiseLp += 0.35 * (uni(rng) - noiseLp);
        v += 0.25 * noiseLp * dm::exp(-t / 0.006);

        const double attack = std::min(1.0, t / 0.003);
        const double release = std::clamp((ringSec + 0.25 - t) / 0.25, 0.0, 1.0);
        out[start + i] += velocity * attack * release * v;
    }
}

// A small room: four feedback combs and two all-passes.
std::vector<double> reverb(const std::vector<double> &dry, double wet)
{
    const int combLen[4] = {1116, 1188, 1277, 1356};
    const int apLen[2] = {556, 341};
    std::vector<double> out(dry.size(), 0.0);
    for (int c = 0; c < 4; ++c) {
        const int len = combLen[c] / 2;  // the classic lengths are for 44.1 kHz
        std::vector<double> buf(len, 0.0);
        double lp = 0.0;
        int idx = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            const double y = buf[idx];
            lp = 0.7 * y + 0.3 * lp;
            buf[idx] = dry[i] + 0.80 * lp;
            idx = (idx + 1) % len;
            out[i] += y * 0.25;
        }
    }
    for (int a = 0; a < 2; ++a) {
        const int len = apLen[a] / 2;
        std::vector<double> buf(len, 0.0);
        int idx = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double b = buf[idx];
            const double y = -out[i] + b;
            buf[idx] = out[i] + 0.5 * b;
            idx = (idx + 1) % len;
            out[i] = y;
        }
    }
    std::vector<double> mix(dry.size());
    for (size_t i = 0; i < dry.size(); ++i)
        mix[i] = dry[i] + wet * out[i];
    return mix;
}

} // namespace

std::vector<std::int16_t> makeDing()
{
    const size_t n = size_t(0.25 * kRate);
    std::vector<double> x(n, 0.0);
    const double f = 1318.5;  // E6
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.004) * dm::exp(-t / 0.07);
        const double tail = std::clamp((0.25 - t) / 0.03, 0.0, 1.0);
        x[i] = env * tail *
               (dm::sin(2 * kPi * f * t) + 0.30 * dm::sin(2 * kPi * 2.0 * f * t) * dm::exp(-t / 0.03) +
                0.12 * dm::sin(2 * kPi * 2.76 * f * t) * dm::exp(-t / 0.02));
    }
    return toPcm(x, 0.40);
}

std::vector<std::int16_t> makeClick()
{
    const size_t n = size_t(0.060 * kRate);
    std::vector<double> x(n, 0.0);
    std::mt19937 rng(7);
    const Uniform uni(-1.0, 1.0);
    double lp = 0.0, hp = 0.0, prev = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // a short knock: a damped 1.8 kHz tone under a burst of bright noise
        const double tone = dm::sin(2 * kPi * 1800.0 * t) * dm::exp(-t / 0.008);
        const double body = dm::sin(2 * kPi * 420.0 * t) * dm::exp(-t / 0.012);
        lp += 0.5 * (uni(rng) - lp);
        hp = lp - prev;
        prev = lp;
        const double noise = hp * dm::exp(-t / 0.0025);
        const double tail = std::clamp((0.060 - t) / 0.01, 0.0, 1.0);
        x[i] = tail * (0.6 * tone + 0.5 * body + 0.9 * noise) * std::min(1.0, t / 0.0004);
    }
    return toPcm(x, 0.55);
}

std::vector<std::int16_t> makeMusic()
{
    // D major pentatonic (D E F# A B). Tempo 70 beats a minute.
    const double beat = 60.0 / 70.0;
    const double total = 31.0;
    std::vector<double> mix(size_t(total * kRate), 0.0);
    std::mt19937 rng(2001);

    struct Note {
        double beat;    // start, in beats
        int midi;
        double vel;
        double ring;    // seconds
        double bend;    // cents of slide into the note, 0 for none
    };
    std::vector<Note> notes;

    // Opening sweep up the strings, the guzheng's signature gesture.
    const int sweep[] = {50, 52, 54, 57, 59, 62, 64, 66, 69, 71, 74, 76, 78, 81};
    for (int i = 0; i < 14; ++i)
        notes.push_back({0.0 + i * 0.055, sweep[i], 0.30 + 0.02 * i, 1.6, 0});

    // Melody: (start beat, pitch, length in beats); bends mark pressed notes.
    const struct {
        double b;
        int m;
        double len;
        double bend;
    } melody[] = {
        // phrase 1
        {2.0, 69, 1.0, 0}, {3.0, 71, 0.5, 0}, {3.5, 69, 0.5, 0}, {4.0, 66, 1.5, 0},
        {5.5, 64, 0.5, 0}, {6.0, 66, 1.0, 0}, {7.0, 69, 1.0, 0}, {8.0, 64, 2.0, 120},
        // phrase 2
        {10.0, 62, 1.0, 0}, {11.0, 64, 0.5, 0}, {11.5, 66, 0.5, 0}, {12.0, 69, 1.5, 0},
        {13.5, 71, 0.5, 0}, {14.0, 74, 1.0, 0}, {15.0, 71, 1.0, 0}, {16.0, 69, 2.0, 150},
        // phrase 3, higher
        {18.0, 74, 1.0, 0}, {19.0, 76, 0.5, 0}, {19.5, 74, 0.5, 0}, {20.0, 71, 1.0, 0},
        {21.0, 69, 0.5, 0}, {21.5, 71, 0.5, 0}, {22.0, 74, 1.0, 0}, {23.0, 78, 1.0, 0},
        {24.0, 76, 2.0, 130},
        // phrase 4, coming home
        {26.0, 71, 1.0, 0}, {27.0, 69, 0.5, 0}, {27.5, 66, 0.5, 0}, {28.0, 64, 1.0, 0},
        {29.0, 66, 0.5, 0}, {29.5, 64, 0.5, 0}, {30.0, 62, 3.5, 100},
    };
    for (const auto &m : melody)
        notes.push_back({m.b, m.m, 0.85, std::max(1.4, m.len * beat + 1.2), m.bend});

    // Left hand: low open strings on the main beats, a fifth or an octave.
    const struct {
        double b;
        int m;
    } bass[] = {
        {2.0, 50}, {4.0, 57}, {6.0, 54}, {8.0, 52}, {9.0, 59},
        {10.0, 50}, {12.0, 57}, {14.0, 55}, {16.0, 57}, {17.0, 52},
        {18.0, 55}, {20.0, 50}, {22.0, 59}, {24.0, 57}, {25.0, 52},
        {26.0, 55}, {28.0, 52}, {30.0, 50}, {30.0, 38},
    };
    for (const auto &b : bass)
        notes.push_back({b.b, b.m, 0.55, 2.4, 0});

    // Soft broken-chord fills between the phrases.
    const struct {
        double b;
        int m;
    } fill[] = {
        {9.0, 62}, {9.33, 66}, {9.66, 69},
        {17.0, 64}, {17.33, 69}, {17.66, 71},
        {25.0, 69}, {25.33, 74}, {25.66, 78},
        {31.0, 69}, {31.25, 74}, {31.5, 78}, {31.75, 81},
        {33.0, 62}, {33.0, 74},
    };
    for (const auto &f : fill)
        notes.push_back({f.b, f.m, 0.35, f.b > 32 ? 3.0 : 1.6, 0});

    for (const Note &n : notes)
        addPluck(mix, n.beat * beat, n.midi, n.vel, n.ring, n.bend, rng);

    std::vector<double> out = reverb(mix, 0.28);
    // fade in over 20 ms, out over the last 3.5 s
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double fadeIn = std::min(1.0, t / 0.02);
        const double fadeOut = std::clamp((total - t) / 3.5, 0.0, 1.0);
        out[i] *= fadeIn * fadeOut * fadeOut;
    }
    return toPcm(out, 0.70);
}

} // namespace picgen
