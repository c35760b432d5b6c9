#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <vector>

namespace qelmora::platform {
class SdlSoundPlayer;
}

namespace qelmora::testing {

// The real audio output written to a file by SDL's disk driver, in real
// time. Tests wait for what they expect to have been written, with a
// deadline, instead of sleeping for a fixed time.
class DiskAudio {
public:
    using Peaks = std::vector<int>;
    static constexpr std::chrono::seconds kDeadline{30};

    // Points SDL's audio at a file of its own; the player must open after.
    DiskAudio();
    // The peaks of each 10 ms window written so far.
    Peaks peaks() const;
    // Waits until the peaks written so far satisfy the condition; false if
    // they did not by the deadline.
    bool waitFor(const std::function<bool(const Peaks&)>& condition) const;
    // Shuts the player down, waits for its output to be closed, and returns
    // everything it wrote.
    Peaks closeAndRead(platform::SdlSoundPlayer& player) const;

private:
    QTemporaryDir dir_;
    QString file_;
};

// Conditions on the peaks: some window louder than the level; a window
// louder than the level, then (after a quieter tail, if any) at least the
// given number of silent windows at the end.
bool heard(const DiskAudio::Peaks& peaks, int level);
bool heardThenSilent(const DiskAudio::Peaks& peaks, int level, int silentWindows);

} // namespace qelmora::testing
