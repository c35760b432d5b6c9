#pragma once

#include <QByteArray>
#include <memory>

namespace qelmora::platform {

class SoundRequestSlot;

// The one thread that makes every SDL and SDL_mixer call: it opens the audio
// output, plays what the slot hands it on a single mixing channel, and
// closes the output when the slot quits. It shares the slot with the page
// thread and keeps it alive itself, so that an output that never finishes
// opening can be left behind at quit. One output at a time in the process:
// a thread waits for the one before it to have closed its output.
class SdlAudioThread {
public:
    // Starts the thread, detached; false if there is none (the slot then
    // says the output is unavailable). defaultSound is the WAV file played
    // in place of a file that cannot be played.
    static bool start(std::shared_ptr<SoundRequestSlot> slot, QByteArray defaultSound);
    // How many audio threads have not ended yet.
    static int running();
};

} // namespace qelmora::platform
