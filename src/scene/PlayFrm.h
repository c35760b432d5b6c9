#pragma once

#include "platform/Page.h"
#include "scene/BackgroundLayer.h"
#include "scene/FrameChanges.h"
#include "scene/PlayWindow.h"
#include "scene/SceneTimeline.h"

#include <QString>
#include <optional>

namespace qelmora::common {
class SharedPictures;
struct HoverPicturePair;
} // namespace qelmora::common

namespace qelmora::platform {
class CommandButton;
}

namespace qelmora::scene {

// The animation page: the player buttons with their hover pictures, and
// the 200 ms tick that paints each frame of the scene into the page's back
// buffer. Its window is made anew at each showing and goes when the page
// unloads, while the timeline's variables and sprites stay with the page.
class PlayFrm final : public platform::Page {
public:
    PlayFrm(const platform::PageContext& context, const common::SharedPictures& shared);

    void Load() override;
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

    // The window's controls (only while the page is loaded).
    PlayWindow& window() { return *window_; }
    SceneTimeline& timeline() { return timeline_; }

    // The message shown when a figure's step runs out of range.
    static QString overflowMessage();

private:
    enum class Button { Play, Pause, Stop, Exit };
    void createControls(platform::Form& form) override;
    void releaseControls() override;
    platform::CommandButton& button(Button which) const;
    const common::HoverPicturePair& hoverPair(Button which) const;
    void buttonMouseMove(Button which);
    void endRun();

    const common::SharedPictures& shared_;
    SceneTimeline timeline_;
    std::optional<PlayWindow> window_;
    // What each tick changed on the page, so that only that is shown.
    FrameChanges frameChanges_;
    // The frame under its figures, while the background stays.
    BackgroundLayer background_;
};

} // namespace qelmora::scene
