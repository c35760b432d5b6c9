#pragma once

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

} // namespace qelmora::e2e
