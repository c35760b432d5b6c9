#pragma once

#include "scene/SceneTimeline.h"

#include <QString>
#include <memory>

namespace qelmora::common {
class SharedPictures;
struct HoverPicturePair;
} // namespace qelmora::common

namespace qelmora::platform {
class CommandButton;
}

namespace qelmora::scene {

class PlayWindow;

// The animation page: the player buttons with their hover pictures, and
// the 200 ms tick that paints each frame of the scene into the page's back
// buffer. The page object lives from its first showing to the end of the
// run; its window is made anew at each showing and goes when the page
// unloads itself, while the timeline's variables and sprites stay.
class PlayFrm {
public:
    explicit PlayFrm(const common::SharedPictures& shared);
    ~PlayFrm();
    PlayFrm(const PlayFrm&) = delete;
    PlayFrm& operator=(const PlayFrm&) = delete;

    // Makes the window in its design state and runs Load, without showing it.
    void open();
    // Opens the page and shows it modally; returns once it has unloaded itself.
    void showModal();
    bool isOpen() const { return window_ != nullptr; }

    void Load();
    void Cmdplay_MouseMove();
    void CmdPause_MouseMove();
    void CmdStop_MouseMove();
    void CmdExit_MouseMove();
    void Form_MouseMove();

    void Cmdplay_Click();
    void CmdPause_Click();
    void CmdStop_Click();
    void CmdExit_Click();
    void Timer1_Timer();
    void InitPlay();

    // The open window (only while isOpen()).
    PlayWindow& window() const { return *window_; }
    SceneTimeline& timeline() { return timeline_; }

    // The message shown when a figure's step runs out of range.
    static QString overflowMessage();

private:
    enum class Button { Play, Pause, Stop, Exit };
    platform::CommandButton& button(Button which) const;
    const common::HoverPicturePair& pair(Button which) const;
    void hoverButton(Button which);
    void endRun();
    void closeWindow();

    const common::SharedPictures& shared_;
    SceneTimeline timeline_;
    std::unique_ptr<PlayWindow> window_;
};

} // namespace qelmora::scene
