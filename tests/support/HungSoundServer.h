#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <vector>

namespace qelmora::testing {

// A sound server that accepts its clients and never answers them, on a Unix
// socket of its own, with SDL's PulseAudio driver pointed at it: opening the
// audio output then waits until the server hangs up (or PulseAudio gives up
// after half a minute). The test holds the server, so "returned while the
// server had not answered" is a fact, not a race.
class HungSoundServer {
public:
    HungSoundServer();
    ~HungSoundServer();
    HungSoundServer(const HungSoundServer&) = delete;
    HungSoundServer& operator=(const HungSoundServer&) = delete;

    bool isListening() const { return listener_ >= 0; }
    // Waits at most the timeout for a client to connect.
    bool waitForClient(std::chrono::milliseconds timeout);
    // Whether every client accepted is still connected, unanswered.
    bool clientsStillWaiting() const;
    // Hangs up on every client and stops listening.
    void hangUp();

private:
    QTemporaryDir dir_;
    int listener_ = -1;
    std::vector<int> clients_;
};

} // namespace qelmora::testing
