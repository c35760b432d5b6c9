#pragma once

#include <QByteArray>
#include <QRgb>
#include <vector>

namespace qelmora::testing {

// A BMP file of one colour.
QByteArray solidBmp(int width, int height, QRgb color);

// A mono 16-bit PCM WAV file at 22050 Hz holding a square wave.
QByteArray squareWaveWav(int milliseconds, qint16 amplitude);

// The largest absolute sample in each 10 ms window of the audio output as
// SDL's disk driver records it (44.1 kHz, 16-bit stereo).
std::vector<int> peaksPer10Ms(const QByteArray& raw);

} // namespace qelmora::testing
