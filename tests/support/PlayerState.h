#pragma once

#include "platform/CommandButton.h"
#include "platform/Timer.h"
#include "scene/PlayWindow.h"

#include <string>

namespace qelmora::testing {

// The player's state as the animation page's timer and its pause and stop
// buttons show it: "idle" (not started, stopped or ended), "playing",
// "paused", or "mixed", which is none of them. Header only, of the scene
// layer: the tests that link it use it.
inline std::string playerState(const scene::PlayWindow& w)
{
    const bool timer = w.Timer1().isEnabled();
    const bool pause = w.CmdPause().isEnabled();
    const bool stop = w.CmdStop().isEnabled();
    if (!timer && !pause && !stop)
        return "idle";
    if (timer && pause && stop)
        return "playing";
    if (!timer && !pause && stop)
        return "paused";
    return "mixed";
}

} // namespace qelmora::testing
