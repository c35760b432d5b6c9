/*
 * Has SDL's disk driver record to a temporary file and turns the growing recording into peaks. The
 * constructor sets the environment variables, so it must run before the player opens its output.
 * Each look at the peaks reads the file again from its start.
 */
#include "support/DiskAudio.h"

#include "platform/SdlSoundPlayer.h"
#include "support/TestFiles.h"

#include <QFile>
#include <algorithm>
#include <iterator>
#include <thread>

namespace qelmora::testing {

namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(5);
}

DiskAudio::DiskAudio()
    : file_(dir_.filePath(QStringLiteral("out.raw")))
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file_));
}

DiskAudio::Peaks DiskAudio::peaks() const
{
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? peaksPer10Ms(file.readAll()) : Peaks();
}

bool DiskAudio::waitFor(const std::function<bool(const Peaks&)>& condition) const
{
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!condition(peaks())) {
        // Checked only after the condition has failed, so the condition is tried at least once.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

DiskAudio::Peaks DiskAudio::closeAndRead(platform::SdlSoundPlayer& player) const
{
    player.shutdown();
    if (!player.waitForClose(kDeadline))
        return {};
    return peaks();
}

bool heard(const DiskAudio::Peaks& peaks, int level)
{
    return std::any_of(peaks.begin(), peaks.end(), [level](int peak) { return peak > level; });
}

bool heardThenSilent(const DiskAudio::Peaks& peaks, int level, int silentWindows)
{
    const auto lastLoud = std::find_if(peaks.rbegin(), peaks.rend(), [level](int peak) { return peak > level; });
    // For peaks 0, 900, 3, 0, 0 and level 500 the distance is 3: two silent windows pass, three
    // fail on the 3. The distance check also keeps the range below inside the vector.
    if (lastLoud == peaks.rend() || std::distance(peaks.rbegin(), lastLoud) < silentWindows)
        return false;
    return std::all_of(peaks.rbegin(), peaks.rbegin() + silentWindows, [](int peak) { return peak == 0; });
}

} // namespace qelmora::testing
