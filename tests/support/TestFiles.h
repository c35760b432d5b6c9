#pragma once

#include <QByteArray>
#include <QRgb>
#include <vector>

namespace qelmora::testing {

// A BMP file of one colour.
QByteArray solidBmp(int width, int height, QRgb color);

// Little-endian fields, as RIFF files hold them.
void appendU16(QByteArray& bytes, quint16 value);
void appendU32(QByteArray& bytes, quint32 value);

// The fields of a WAVE format chunk.
struct WaveFormat {
    quint16 encoding = 1; // PCM
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    quint16 blockAlign = 0; // 0: channels * bits / 8
    QByteArray extra = {};  // what follows the 16 common bytes
};

// A RIFF chunk, padded to an even size; claimed, when given, is the size
// its header says.
QByteArray chunk(const char* id, const QByteArray& body, qint64 claimed = -1);
QByteArray fmtChunk(const WaveFormat& format);
// A RIFF file of the given form type holding the chunks.
QByteArray riff(const QByteArray& chunks, const char* type = "WAVE");

// A plain WAVE file up to its samples: the format chunk and the data
// chunk's header, which says the chunk holds dataBytes.
QByteArray waveHeader(const WaveFormat& format, quint32 dataBytes);
// A plain WAVE file of the samples; claimedDataBytes, when given, is what
// its data chunk says it holds.
QByteArray waveFile(const WaveFormat& format, const QByteArray& samples, qint64 claimedDataBytes = -1);

// Mono 16-bit samples at 22050 Hz of a square wave, 441 Hz.
QByteArray squareWave(int milliseconds, qint16 amplitude);
// A mono 16-bit PCM WAV file at 22050 Hz holding a square wave.
QByteArray squareWaveWav(int milliseconds, qint16 amplitude);

// The largest absolute sample in each 10 ms window of the audio output as
// SDL's disk driver records it (44.1 kHz, 16-bit stereo).
std::vector<int> peaksPer10Ms(const QByteArray& raw);

} // namespace qelmora::testing
