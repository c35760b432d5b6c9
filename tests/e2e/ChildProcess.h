#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

namespace qelmora::e2e {

// Run in a child between fork and exec: the child is killed when the
// driver ends, even by a crash or ctest's timeout, so that no X server or
// program outlives its case.
inline void endWithTheDriver()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Ends a child that is still running: SIGTERM, and SIGKILL for one that has
// not ended within terminateTimeoutMs.
inline void stopChild(QProcess& process, int terminateTimeoutMs, int killTimeoutMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(terminateTimeoutMs)) {
        process.kill();
        process.waitForFinished(killTimeoutMs);
    }
}

} // namespace qelmora::e2e
