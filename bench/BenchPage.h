#pragma once

#include "common/SharedPictures.h"
#include "platform/PageContext.h"
#include "scene/PlayFrm.h"
#include "scene/SceneTimeline.h"
#include "support/TestDoubles.h"

#include <QImage>

namespace qelmora::bench {

// What the benchmarks' pages stand on: the program's data files (green.bmp
// and the sounds) as the build places them, sounds and message boxes
// recorded rather than played or shown (the benchmarks measure the picture,
// not the sound), the primary screen.
class BenchContext {
public:
    platform::PageContext context();

private:
    testing::RecordingSoundPlayer sound_;
    testing::RecordingMessages messages_;
};

// The animation page opened on the pictures the program carries and the
// built green.bmp, not shown, with a run started anew.
class BenchPage {
public:
    BenchPage();

    scene::PlayFrm& page() { return page_; }
    scene::SceneTimeline& timeline() { return page_.timeline(); }
    QImage& backBuffer();

    // Starts anew and ticks until the next tick draws the frame.
    void goToFrame(int frame);
    // One tick's composition of the frame iFrame into the back buffer:
    // clear, sky, pavilion, lotus, boat, birds, sun and poem, then the count.
    void composeFrame();

private:
    BenchContext context_;
    common::SharedPictures shared_;
    scene::PlayFrm page_{context_.context(), shared_};
};

// One page for all benchmarks, made at first use; released before the
// application ends.
BenchPage& sharedBenchPage();
void releaseSharedBenchPage();

} // namespace qelmora::bench
