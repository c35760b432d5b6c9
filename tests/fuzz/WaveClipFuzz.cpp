// The sound file reader: what it keeps of a file is a plain RIFF WAVE that
// it reads back unchanged, and never more than the file held.

#include "FuzzSupport.h"
#include "platform/WaveClip.h"

#include <QBuffer>
#include <cstdlib>

using qelmora::platform::WaveClip;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qelmora::fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = qelmora::fuzz::writeInput(QStringLiteral("butclick.wav"), data, size);
    const std::optional<WaveClip> clip = WaveClip::readFile(path);
    if (!clip)
        return 0;
    const QByteArray& wave = clip->wave();
    if (!wave.startsWith("RIFF") || wave.mid(8, 8) != "WAVEfmt " || clip->sampleBytes() <= 0
        || clip->sampleBytes() > static_cast<qint64>(size) || wave.size() > static_cast<qsizetype>(size) + 2)
        std::abort();
    QBuffer again;
    again.setData(wave);
    again.open(QIODevice::ReadOnly);
    const std::optional<WaveClip> reread = WaveClip::read(again);
    if (!reread || reread->wave() != wave || reread->isCut())
        std::abort();
    return 0;
}
