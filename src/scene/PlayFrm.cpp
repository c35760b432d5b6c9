/*
 * Runs the animation page: the buttons start, pause and stop a run, and each timer tick makes one
 * frame in the form's back buffer. The state of a run is not stored by itself but read from which
 * of Stop and Pause are enabled. Play goes through InitPlay, after which Timer1_Timer repairs or
 * composes the background, draws the sprites over it and shows what changed. The controls live in
 * window_, so createControls must come before Load and the handlers.
 */
#include "scene/PlayFrm.h"

#include "common/DataFileNames.h"
#include "common/PageFrame.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/DataFiles.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"
#include "scene/PlayWindow.h"
#include "scene/SceneCanvas.h"
#include "scene/ScenePainting.h"

#include <array>

namespace qelmora::scene {

using platform::CommandButton;
using platform::kTrue;

PlayFrm::PlayFrm(const platform::PageContext& context, const common::SharedPictures& shared)
    : Page(context)
    , shared_(shared)
{
}

void PlayFrm::createControls(platform::Form& form)
{
    PlayWindow& controls = window_.emplace(form);

    // The form is the context object of these connections, so they end with it.
    QObject::connect(&controls.Cmdplay(), &CommandButton::mouseMoved, &form, [this] { Cmdplay_MouseMove(); });
    QObject::connect(&controls.CmdPause(), &CommandButton::mouseMoved, &form, [this] { CmdPause_MouseMove(); });
    QObject::connect(&controls.CmdStop(), &CommandButton::mouseMoved, &form, [this] { CmdStop_MouseMove(); });
    QObject::connect(&controls.CmdExit(), &CommandButton::mouseMoved, &form, [this] { CmdExit_MouseMove(); });
    QObject::connect(&form, &platform::Form::mouseMoved, &form, [this] { Form_MouseMove(); });

    QObject::connect(&controls.Cmdplay(), &CommandButton::clicked, &form, [this] { Cmdplay_Click(); });
    QObject::connect(&controls.CmdPause(), &CommandButton::clicked, &form, [this] { CmdPause_Click(); });
    QObject::connect(&controls.CmdStop(), &CommandButton::clicked, &form, [this] { CmdStop_Click(); });
    QObject::connect(&controls.CmdExit(), &CommandButton::clicked, &form, [this] { CmdExit_Click(); });
    QObject::connect(&controls.Timer1(), &platform::Timer::tick, &form, [this] { Timer1_Timer(); });
}

void PlayFrm::releaseControls()
{
    window_.reset();
    background_.release();
}

void PlayFrm::Load()
{
    platform::Form& form = window_->form();
    common::CenterOnScreen(form, context().screen);
    common::LoadBackground(form, context().dataFiles);
    // The back buffer shows the new background only once cleared to it.
    form.clearBackBuffer();
    form.showBackBuffer();
    // Clearing the buffer removed the figures the record still lists. Forgetting them also makes
    // the first tick compose and keep a background before anything is restored from the layer.
    frameChanges_.forget();
    // The ticks of a run allocate nothing.
    background_.makeRoom(form.backBuffer());

    const std::array<Button, 4> order{Button::Play, Button::Stop, Button::Pause, Button::Exit};
    for (Button which : order)
        button(which).setMousePointerPicture(shared_.ImgMouse());
}

CommandButton& PlayFrm::button(Button which) const
{
    switch (which) {
    case Button::Play:
        return window_->Cmdplay();
    case Button::Pause:
        return window_->CmdPause();
    case Button::Stop:
        return window_->CmdStop();
    case Button::Exit:
        // Exit leaves the switch for the final return, so a reference is returned on every path.
        break;
    }
    return window_->CmdExit();
}

const common::HoverPicturePair& PlayFrm::hoverPair(Button which) const
{
    switch (which) {
    case Button::Play:
        return window_->ImagePlay();
    case Button::Pause:
        return window_->ImagePause();
    case Button::Stop:
        return window_->ImageStop();
    case Button::Exit:
        break;
    }
    return window_->ImageExit();
}

void PlayFrm::buttonMouseMove(Button which)
{
    // A button is highlighted only when it shows the very normal picture;
    // one that shows none yet keeps showing none.
    CommandButton& hovered = button(which);
    // A handle of 0 means no picture; without the test for it, a button and a normal picture that
    // are both missing would compare equal. Once highlighted, the button no longer matches, so
    // further moves over it set nothing.
    const std::int32_t normal = platform::pictureHandle(hoverPair(which).normal);
    if (normal != 0 && platform::pictureHandle(hovered.picture()) == normal)
        hovered.setPicture(hoverPair(which).highlighted);

    // The pointer may pass from one button straight to the next without touching the form, so the
    // others are put back here too.
    for (Button other : {Button::Play, Button::Pause, Button::Stop, Button::Exit}) {
        if (other != which)
            button(other).setPicture(hoverPair(other).normal);
    }
}

void PlayFrm::Cmdplay_MouseMove()
{
    buttonMouseMove(Button::Play);
}

void PlayFrm::CmdPause_MouseMove()
{
    buttonMouseMove(Button::Pause);
}

void PlayFrm::CmdStop_MouseMove()
{
    buttonMouseMove(Button::Stop);
}

void PlayFrm::CmdExit_MouseMove()
{
    buttonMouseMove(Button::Exit);
}

// Reaching the bare form means no button is under the pointer, so all four go back to normal.
void PlayFrm::Form_MouseMove()
{
    for (Button which : {Button::Play, Button::Stop, Button::Pause, Button::Exit})
        button(which).setPicture(hoverPair(which).normal);
}

void PlayFrm::Cmdplay_Click()
{
    common::PlayClickSound(context());
    PlayWindow& controls = *window_;
    // The design's test, (CmdStop.Enabled = True) And (CmdPause.Enabled =
    // False), holds in the paused state alone.
    const bool resume = controls.CmdStop().isEnabled() && !controls.CmdPause().isEnabled();
    // Stop and Pause are both enabled in a run, and both disabled after it. Only a pause leaves
    // Stop enabled alone, and then the timer goes on with counters and sprites as they were. Play
    // clicked during a run falls through and starts over.
    if (resume) {
        controls.Timer1().setEnabled(true);
        controls.CmdPause().setEnabled(true);
        return;
    }
    InitPlay();
    const QString playSound = context().dataFiles.filePath(common::kPlaySoundFile);
    // Without the sound file the run goes on silently.
    if (platform::fileExists(playSound))
        context().sound.playAsync(playSound);
    controls.CmdPause().setEnabled(true);
    controls.CmdStop().setEnabled(true);
}

void PlayFrm::CmdPause_Click()
{
    common::PlayClickSound(context());
    window_->Timer1().setEnabled(false);
    // Stop stays enabled, which is how Cmdplay_Click recognises a pause.
    window_->CmdPause().setEnabled(false);
}

void PlayFrm::CmdStop_Click()
{
    common::PlayClickSound(context());
    window_->Timer1().setEnabled(false);
    // With both disabled, the next Play starts a new run instead of resuming.
    window_->CmdStop().setEnabled(false);
    window_->CmdPause().setEnabled(false);
}

void PlayFrm::CmdExit_Click()
{
    common::PlayClickSound(context());
    unload();
}

void PlayFrm::InitPlay()
{
    timeline_.resetCounters();
    // If Play restarts a run in progress, the timer is already active and keeps its interval, so
    // the first tick may come early.
    window_->Timer1().setEnabled(true);
    timeline_.resetSprites();
    // This canvas carries no change record, since the poem is printed outside beginFrame and
    // endFrame. Changed box contents would escape the comparison by address, hence the forget
    // below.
    SceneCanvas canvas{window_->form().backBuffer(), window_->pictures()};
    PrintPoem(canvas);
    // The poem's boxes were printed on anew.
    frameChanges_.forget();
}

void PlayFrm::endRun()
{
    window_->Timer1().setEnabled(false);
    window_->CmdPause().setEnabled(false);
    window_->CmdStop().setEnabled(false);
}

void PlayFrm::Timer1_Timer()
{
    // A tick that arrives after releaseControls finds no window and must not touch the controls.
    if (!window_)
        return;
    platform::Form& form = window_->form();
    SceneCanvas canvas{form.backBuffer(), window_->pictures(), &frameChanges_};
    // This must precede restore: it copies the last figures' places aside and sets the background
    // that keptPlaces compares with the last one.
    frameChanges_.beginFrame({SceneTimeline::skyArguments(timeline_.iFrame()), form.backColor().rgb(),
                              platform::pictureHandle(form.picture())});

    // Under the last frame's background only its figures' places are put
    // back; otherwise the background is composed whole and kept. The sky
    // paints over the top rows whole: they need no clearing.
    if (!background_.restore(form.backBuffer(), frameChanges_)) {
        form.clearBackBuffer(SkyRows(form.backBuffer()));
        timeline_.drawScene(canvas);
        // Kept after the scene but before the sprites, so the layer holds no figure.
        background_.keep(form.backBuffer());
    }
    // The flag is read before the sprites are drawn, so a run that ends here still draws and shows
    // this frame.
    if (timeline_.Bird(1).BlnStop() == kTrue)
        endRun();
    const SpriteRun result = timeline_.drawSpritesAndCount(canvas);
    // endFrame also makes this frame the last one, so it is called on every tick, even after an
    // overflow. An empty span still counts as a result and means nothing changed; only a missing
    // one shows the whole buffer.
    if (const auto changed = frameChanges_.endFrame())
        form.showBackBuffer(*changed);
    else
        form.showBackBuffer();

    if (result == SpriteRun::Overflow) {
        // The run cannot go on; it ends here with what it has drawn.
        endRun();
        // The timer is stopped before the message, so no further ticks start while it is up.
        context().messages.showError(overflowMessage());
    }
}

QString PlayFrm::overflowMessage()
{
    return QStringLiteral("动画中的位置超出了范围，播放已停止。");
}

} // namespace qelmora::scene
