#pragma once

#include "common/SharedPictures.h"
#include "platform/SoundPlayer.h"
#include "scene/PlayFrm.h"
#include "scene/SceneTimeline.h"

#include <QImage>

namespace qelmora::bench {

// Plays nothing: the benchmarks measure the picture, not the sound.
class SilentSoundPlayer final : public platform::SoundPlayer {
public:
    SilentSoundPlayer() { platform::setSoundPlayer(this); }
    ~SilentSoundPlayer() override { platform::setSoundPlayer(nullptr); }
    void playAsync(const QString&) override {}
};

// The program's data files (green.bmp and the sounds) as the build places them.
void useBuiltDataFiles();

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
    SilentSoundPlayer sound_;
    common::SharedPictures shared_;
    scene::PlayFrm page_{shared_};
};

// One page for all benchmarks, made at first use; released before the
// application ends.
BenchPage& sharedBenchPage();
void releaseSharedBenchPage();

} // namespace qelmora::bench
