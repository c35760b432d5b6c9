#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace qelmora::platform {

// The part of a sound file that the player plays, read within fixed bounds:
// a RIFF WAVE file in one of the encodings the mixer decodes, cut to its
// first three minutes and to 32 MiB of samples, packed again as a plain RIFF
// WAVE (its format chunk and its samples, other chunks left out). Anything
// else is not a playable sound. Only what it keeps is read, so a file of any
// size costs no more than its clip.
class WaveClip {
public:
    // The longest sound played; play.wav runs about 31 s.
    static constexpr int kMaxSeconds = 180;
    // The most sample data held, counted as decoded (a-law, mu-law and ADPCM
    // as 16-bit samples): three minutes of CD-quality stereo fit.
    static constexpr qint64 kMaxDecodedBytes = 32 * 1024 * 1024;
    static constexpr int kMaxChannels = 8;
    static constexpr quint32 kMaxRate = 384000;

    static std::optional<WaveClip> read(QIODevice& device);
    static std::optional<WaveClip> readFile(const QString& path);

    // A RIFF WAVE file holding the clip.
    const QByteArray& wave() const { return wave_; }
    // How many bytes of samples the clip holds, and whether the file had more.
    qint64 sampleBytes() const { return sampleBytes_; }
    bool isCut() const { return cut_; }

private:
    WaveClip(QByteArray wave, qint64 sampleBytes, bool cut);

    QByteArray wave_;
    qint64 sampleBytes_ = 0;
    bool cut_ = false;
};

} // namespace qelmora::platform
