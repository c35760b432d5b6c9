#pragma once

#include "common/HoverPicturePair.h"
#include "scene/ScenePictures.h"

namespace qelmora::platform {
class CommandButton;
class Form;
class Timer;
} // namespace qelmora::platform

namespace qelmora::scene {

// The animation page's window in its design state: the page with its
// persistent back buffer, the four player buttons, Timer1, the hover
// picture pairs and the hidden picture boxes. Made on the page's new window
// at each showing; the controls go with the window, and this with them.
class PlayWindow {
public:
    static constexpr int kTimerIntervalMs = 200;

    explicit PlayWindow(platform::Form& form);
    PlayWindow(const PlayWindow&) = delete;
    PlayWindow& operator=(const PlayWindow&) = delete;

    platform::Form& form() const { return form_; }
    platform::CommandButton& Cmdplay() const { return *cmdPlay_; }
    platform::CommandButton& CmdPause() const { return *cmdPause_; }
    platform::CommandButton& CmdStop() const { return *cmdStop_; }
    platform::CommandButton& CmdExit() const { return *cmdExit_; }
    platform::Timer& Timer1() const { return *timer1_; }

    const common::HoverPicturePair& ImagePlay() const { return imagePlay_; }
    const common::HoverPicturePair& ImagePause() const { return imagePause_; }
    const common::HoverPicturePair& ImageStop() const { return imageStop_; }
    const common::HoverPicturePair& ImageExit() const { return imageExit_; }

    ScenePictures& pictures() { return pictures_; }

private:
    platform::Form& form_;
    platform::CommandButton* cmdPlay_ = nullptr;
    platform::CommandButton* cmdPause_ = nullptr;
    platform::CommandButton* cmdStop_ = nullptr;
    platform::CommandButton* cmdExit_ = nullptr;
    platform::Timer* timer1_ = nullptr;
    common::HoverPicturePair imagePlay_;
    common::HoverPicturePair imagePause_;
    common::HoverPicturePair imageStop_;
    common::HoverPicturePair imageExit_;
    ScenePictures pictures_;
};

} // namespace qelmora::scene
