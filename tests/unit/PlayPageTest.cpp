/*
 * Runs the play page on a temporary program directory and checks what its buttons, ticks and mouse
 * moves do. Most tests call the page's handlers directly, so a run advances one frame per
 * Timer1_Timer() call and needs no real waiting; others show the window and send Qt mouse and key
 * events. The results are read from the enabled states, the timeline, the back buffer, the
 * recorded sounds and the messages. The timeline belongs to the page and outlives an unload, while
 * the window with its buttons, timer and picture boxes is made anew by the next load.
 */
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "support/CloseRequests.h"
#include "support/PagePixels.h"
#include "support/PlayerState.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace qelmora;
using platform::CommandButton;
using platform::kTrue;
using qelmora::testing::CloseRequest;
using qelmora::testing::frameHash;
using qelmora::testing::kCloseRequests;
using scene::PlayFrm;

namespace {
// Used both for the bitmap file the page loads and for the image it is compared with, so the two
// cannot drift apart.
constexpr QRgb kGreenBmpColor = 0x40a040;

// The page's inside as it shows green.bmp alone: the picture fills it.
QImage greenBackground()
{
    // Size and format have to match the back buffer's, because QImage's comparison fails on a
    // different size or format before it looks at a pixel.
    QImage background(659, 506, QImage::Format_RGB32);
    background.fill(kGreenBmpColor);
    return background;
}

// The base class supplies the directory, the context, the recorded sounds and the recorded
// messages. As a base it is built before the members and destroyed after them, so the page can use
// it for its whole life.
class PlayPageTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    PlayPageTest()
    {
        // The files have to exist before load(), since the tests expect the background in the back
        // buffer as soon as the page is loaded. The sound files hold just four bytes, because the
        // tests look at the paths asked for and not at what would be heard.
        dir.write(common::kBackgroundFile, qelmora::testing::solidBmp(659, 506, kGreenBmpColor));
        dir.write(common::kClickSoundFile, "RIFF");
        dir.write(common::kPlaySoundFile, "RIFF");
        page.load();
    }

    // Ask for the window again after each load() instead of keeping the reference: an unloaded
    // window is destroyed with the deferred deletes, and a reference to it would dangle.
    scene::PlayWindow& w() { return page.window(); }
    const QImage& backBuffer() { return w().form().backBuffer(); }

    // The player's state as the three enabled states show it.
    std::string state()
    {
        // Play and return stay enabled in each of the player's states, so they tell no state apart
        // and are checked here on each query. The page has to be loaded when this is called.
        EXPECT_TRUE(w().Cmdplay().isEnabled());
        EXPECT_TRUE(w().CmdExit().isEnabled());
        return qelmora::testing::playerState(w());
    }
    // Ticks while the timer runs, as the platform would; returns the ticks.
    int tickUntilTheRunEnds()
    {
        int ticks = 0;
        // The cap ends the loop if the timer is never disabled. A full run takes 155 ticks, so a
        // result of 1000 means that the run did not stop by itself.
        while (w().Timer1().isEnabled() && ticks < 1000) {
            page.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    // Returns the file names of the sounds played since the last call and empties the record. A
    // test that wants the sounds of one action alone therefore calls this once before it and
    // throws the result away.
    QStringList takeSounds()
    {
        QStringList names;
        // The recorded paths lie in a temporary directory that differs from run to run, so the
        // part after the last separator is what can be compared.
        for (const QString& path : sound.played)
            names << path.section(QDir::separator(), -1);
        sound.played.clear();
        return names;
    }

    // Has to stay above the page: members are initialised in the order of their declaration, and
    // the page is given a reference to this object.
    common::SharedPictures shared;
    PlayFrm page{context(), shared};
};
} // namespace

TEST_F(PlayPageTest, OpensInItsDesignState)
{
    // The left edges lie 32 apart while the buttons are 30 wide, which leaves two pixels of the
    // page between neighbours. The real mouse moves further down depend on that gap.
    struct ButtonDesign { CommandButton* button; int left; const char* tooltip; bool enabled; };
    const ButtonDesign buttons[] = {
        {&w().Cmdplay(), 32, "播放", true},
        {&w().CmdPause(), 64, "暂停", false},
        {&w().CmdStop(), 96, "停止", false},
        {&w().CmdExit(), 128, "返回", true},
    };
    for (const ButtonDesign& design : buttons) {
        EXPECT_EQ(design.button->geometry(), QRect(design.left, 24, 30, 30)) << design.tooltip;
        EXPECT_EQ(design.button->toolTip(), QString::fromUtf8(design.tooltip));
        EXPECT_EQ(design.button->isEnabled(), design.enabled) << design.tooltip;
        EXPECT_FALSE(design.button->picture()) << "no picture before the first mouse move";
        // Compares the raw pointers: all four buttons have to hold the one shared mouse picture,
        // and a copy with equal pixels would fail.
        EXPECT_EQ(design.button->mousePointerPicture().get(), shared.ImgMouse().get()) << design.tooltip;
        EXPECT_TRUE(design.button->text().isEmpty());
    }
    // The play button is the one with the active border colour. The palette test below shows what
    // follows from it on the screen.
    EXPECT_EQ(w().Cmdplay().backColor(), platform::ColorValue::system(platform::SystemColor::ActiveBorder));
    EXPECT_EQ(w().CmdExit().backColor(), platform::ColorValue::system(platform::SystemColor::ButtonFace));
    EXPECT_FALSE(w().Timer1().isEnabled());
    EXPECT_EQ(w().Timer1().interval(), 200);
    EXPECT_EQ(state(), "idle");

    // The background only, in the persistent back buffer of the inside.
    ASSERT_EQ(backBuffer().size(), QSize(659, 506));
    // The comparison covers the whole image, so anything drawn on the background at load, even a
    // single pixel, fails the test.
    const QImage background = greenBackground();
    EXPECT_EQ(backBuffer(), background);
}

TEST_F(PlayPageTest, DesignPicturesFillTheirBoxes)
{
    scene::ScenePictures& boxes = w().pictures();
    // The alpha byte is masked off, so the corner can be compared with a plain red, green and blue
    // value.
    auto corner = [](const platform::PictureBox& box) { return box.bitmap().pixel(0, 0) & 0xffffffu; };
    // Masks are white around their figure, images black.
    EXPECT_EQ(boxes.Picbird(0).bitmap().size(), QSize(51, 35));
    EXPECT_EQ(corner(boxes.Picbird(0)), 0xffffffu);
    EXPECT_EQ(corner(boxes.Picbird(1)), 0u);
    // The order is turned round here: box 1 holds the mask and box 0 the image, while Picbird,
    // Picson and Pictext have the mask at 0. Code that treats all pairs alike would swap the two.
    EXPECT_EQ(boxes.PicChuan(1).bitmap().size(), QSize(110, 56));
    EXPECT_EQ(corner(boxes.PicChuan(1)), 0xffffffu);
    EXPECT_EQ(corner(boxes.PicChuan(0)), 0u);
    EXPECT_EQ(boxes.Picson(0).bitmap().size(), QSize(80, 80));
    EXPECT_EQ(corner(boxes.Picson(0)), 0xffffffu);
    EXPECT_EQ(corner(boxes.Picson(1)), 0u);
    // These five boxes are neither mask nor image: each has its own size, and its corner is green
    // instead of white or black.
    const QSize hehua[] = {{45, 27}, {38, 31}, {54, 27}, {54, 43}, {74, 45}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes.PicHehua(i).bitmap().size(), hehua[i]) << i;
        EXPECT_EQ(corner(boxes.PicHehua(i)), 0x008000u) << i;
    }
    EXPECT_EQ(boxes.Picting().bitmap().size(), QSize(253, 128));
    EXPECT_EQ(boxes.Pictext(0).bitmap().size(), QSize(168, 144));
    EXPECT_EQ(corner(boxes.Pictext(0)), 0xffffffu);
    EXPECT_EQ(corner(boxes.Pictext(1)), 0u);
    for (const common::HoverPicturePair* pair : {&w().ImagePlay(), &w().ImagePause(), &w().ImageStop(), &w().ImageExit()}) {
        // Both handles are checked with an assertion that returns, because the next line
        // dereferences one of them.
        ASSERT_TRUE(pair->normal && pair->highlighted);
        EXPECT_EQ(pair->normal->size(), QSize(32, 32));
    }
}

TEST_F(PlayPageTest, PlayerFollowsItsTransitionTable)
{
    enum class Event { Play, Pause, Stop, Tick };
    // The event is sent the given number of times and the checks follow once, after the last. The
    // sounds are therefore those of all repetitions together, and a row of ten ticks with an empty
    // list says that none of the ten made a sound.
    struct Step {
        Event event;
        int times;
        const char* state;
        int frame;
        QStringList sounds;
    };
    const QStringList click{"butclick.wav"};
    const QStringList startAnew{"butclick.wav", "play.wav"};
    // The rows are one continuous session, not separate cases: each starts from the state and
    // frame the row before it left. Play at frame 5 goes on from 5 after a pause, but play after a
    // stop at 8 goes back to 0. Stop itself leaves the frame number where it was. A row put in or
    // taken out changes what the later ones must expect.
    const Step steps[] = {
        {Event::Play, 1, "playing", 0, startAnew},
        {Event::Tick, 10, "playing", 10, {}},
        {Event::Play, 1, "playing", 0, startAnew}, // play while playing starts anew
        {Event::Tick, 5, "playing", 5, {}},
        {Event::Pause, 1, "paused", 5, click},
        {Event::Play, 1, "playing", 5, click},     // resume: no play.wav
        {Event::Tick, 3, "playing", 8, {}},
        {Event::Pause, 1, "paused", 8, click},
        {Event::Stop, 1, "idle", 8, click},        // pause, then stop
        {Event::Play, 1, "playing", 0, startAnew},
        {Event::Tick, 2, "playing", 2, {}},
        {Event::Stop, 1, "idle", 2, click},        // stop while playing
        {Event::Play, 1, "playing", 0, startAnew},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i) {
            switch (step.event) {
            case Event::Play: page.Cmdplay_Click(); break;
            case Event::Pause: page.CmdPause_Click(); break;
            case Event::Stop: page.CmdStop_Click(); break;
            case Event::Tick: page.Timer1_Timer(); break;
            }
        }
        EXPECT_EQ(state(), step.state) << "frame " << step.frame;
        EXPECT_EQ(page.timeline().iFrame(), step.frame);
        EXPECT_EQ(takeSounds(), step.sounds) << "frame " << step.frame;
    }
    // A start anew puts the boat back whatever the run had done.
    EXPECT_EQ(page.timeline().Chuan().iChuanNewX(), 500);
    // The last row of the table has just started a run, so the boat is at its starting place
    // although the runs before it had moved it.
    EXPECT_EQ(page.timeline().Chuan().iChuanNewY(), 270);

    // The run ends by itself after frame 154, and play then starts anew.
    EXPECT_EQ(tickUntilTheRunEnds(), 155);
    // Frames 0 to 154 are 155 ticks, which leaves the counter at 155. The counter is not set back
    // at the end but by the next start, as the following lines show.
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(page.timeline().iFrame(), 155);
    page.Cmdplay_Click();
    EXPECT_EQ(state(), "playing");
    EXPECT_EQ(page.timeline().iFrame(), 0);
    // The record was last emptied in the table's final row, so this also shows that the end of the
    // run made no sound.
    EXPECT_EQ(takeSounds(), startAnew);
}

TEST_F(PlayPageTest, WithoutPlayWavAStartAnewIsOnlyTheClick)
{
    // The file goes after the page has loaded, so the page has to find out at the click whether
    // there is a sound to play. An answer remembered from load() would fail here.
    QFile::remove(dir.filePath(common::kPlaySoundFile));
    page.Cmdplay_Click();
    EXPECT_EQ(state(), "playing");
    EXPECT_EQ(takeSounds(), QStringList{"butclick.wav"});
}

TEST_F(PlayPageTest, PausesLeaveTheFramesUnchanged)
{
    // One hash is kept for each frame, which compares two whole runs without holding 155 images in
    // memory.
    std::vector<size_t> straight;
    page.Cmdplay_Click();
    while (w().Timer1().isEnabled()) {
        page.Timer1_Timer();
        straight.push_back(frameHash(backBuffer()));
    }
    ASSERT_EQ(straight.size(), 155u);
    // A deep copy is needed because backBuffer() returns a reference to the image the next run
    // draws on.
    const QImage lastFrame = backBuffer().copy();

    std::vector<size_t> paused;
    page.Cmdplay_Click();
    while (w().Timer1().isEnabled()) {
        page.Timer1_Timer();
        paused.push_back(frameHash(backBuffer()));
        // Pauses after frames 7, 14 and so on up to 154, which makes 22 pauses in the run. The
        // second condition keeps the test from pressing pause once the run has ended and the
        // button is disabled.
        if (paused.size() % 7 == 0 && w().CmdPause().isEnabled()) {
            page.CmdPause_Click();
            EXPECT_EQ(frameHash(backBuffer()), paused.back()) << "a pause keeps the frame";
            page.Cmdplay_Click();
        }
    }
    // Equal vectors also mean equal length: a pause that lost or repeated a tick would shift the
    // later hashes or change their number.
    EXPECT_EQ(paused, straight);
    EXPECT_EQ(backBuffer(), lastFrame) << "the last frame stays on the page";
    EXPECT_EQ(page.timeline().iFrame(), 155);
    EXPECT_EQ(page.timeline().iSunX(), 455);
    EXPECT_EQ(page.timeline().iSunY(), 285);
    EXPECT_EQ(page.timeline().iSunSink(), 110);
}

TEST_F(PlayPageTest, PauseBeforeTheFirstTickKeepsWhatThePageShowed)
{
    page.Cmdplay_Click();
    for (int i = 0; i < 20; ++i)
        page.Timer1_Timer();
    page.CmdStop_Click();
    // Twenty ticks draw frames 0 to 19, so the buffer now holds frame 19 and the counter stands at
    // 20.
    const QImage frame19 = backBuffer().copy();

    // A start anew sets the variables back but draws nothing; drawing is left to the first tick.
    // Between the two the page still shows the last picture of the run before.
    page.Cmdplay_Click();
    page.CmdPause_Click();
    EXPECT_EQ(backBuffer(), frame19);
    EXPECT_EQ(state(), "paused");
    page.Cmdplay_Click(); // resumes at frame 0 of the new run
    page.Timer1_Timer();
    EXPECT_EQ(page.timeline().iFrame(), 1);
    // One tick moves the boat by -7 from its start, 500 - 7 = 493. A resume that started anew once
    // more would give the same number here, but the frame count and the kept picture tie the case
    // down.
    EXPECT_EQ(page.timeline().Chuan().iChuanNewX(), 493);
}

TEST_F(PlayPageTest, ReturnDuringARunClosesThePageAndKeepsTheVariables)
{
    page.Cmdplay_Click();
    for (int i = 0; i < 30; ++i)
        page.Timer1_Timer();
    // A QPointer turns null when its object is destroyed, so the test can ask about the window and
    // its timer after the page has let go of them.
    QPointer<platform::Form> form(&w().form());
    QPointer<platform::Timer> timer(&w().Timer1());
    takeSounds();

    page.CmdExit_Click();
    EXPECT_EQ(takeSounds(), QStringList{"butclick.wav"});
    EXPECT_FALSE(page.isLoaded());
    // The call is made with no window loaded, so the handler must not touch the window's controls;
    // the frame count stays at 30.
    page.Timer1_Timer(); // a tick still on its way reaches nothing
    EXPECT_EQ(page.timeline().iFrame(), 30);
    // No event loop runs in this test, so the deferred deletes have to be delivered by hand before
    // the pointers can be expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(timer.isNull()) << "the timer goes with the window";

    page.load();
    EXPECT_EQ(state(), "idle");
    EXPECT_FALSE(w().Cmdplay().picture());
    const QImage background = greenBackground();
    EXPECT_EQ(backBuffer(), background);
    EXPECT_EQ(page.timeline().iFrame(), 30);
    // The boat's place after 30 steps of -7 is 290, as it was before the unload. The new window
    // has not reset it; the next play does.
    EXPECT_EQ(page.timeline().Chuan().iChuanNewX(), 500 - 7 * 30);

    // The text boxes are blank again, and the first play fills them from row 0.
    EXPECT_EQ(w().pictures().Pictext(0).currentY(), 0);
    page.Cmdplay_Click();
    EXPECT_EQ(state(), "playing");
    EXPECT_EQ(page.timeline().iFrame(), 0);
    // The value is the full height of the text box, 144 rows, so the text fills the box to its
    // bottom edge.
    EXPECT_EQ(w().pictures().Pictext(0).currentY(), 144);
}

// Alt+F4 or a window manager's close during a run unloads the page as the
// return button does, without its click sound.
TEST_F(PlayPageTest, ACloseRequestDuringARunUnloadsAsReturnDoesButSilently)
{
    const QImage background = greenBackground();
    for (CloseRequest request : kCloseRequests) {
        SCOPED_TRACE(name(request));
        // The page is opened modally for each kind of request, because closing also has to release
        // the block on the other windows. For a second request the page is still loaded from the
        // end of the pass before.
        page.openModal();
        const QPointer<platform::Form> form(&w().form());
        const QPointer<platform::Timer> timer(&w().Timer1());
        // The results are collected in variables and checked further down. An assertion that
        // returned here would skip the clean-up and leave a modal window to disturb the tests that
        // follow.
        bool closed = false;
        bool unloaded = false;
        if (QApplication::activeModalWidget() == form.data()) {
            page.Cmdplay_Click();
            for (int i = 0; i < 30; ++i)
                page.Timer1_Timer();
            // Drops the sounds of the start, so that the check below sees only what the close
            // request caused.
            takeSounds();
            closed = requestClose(*form, request);
            unloaded = !page.isLoaded();
        } else {
            ADD_FAILURE() << "the page is shown modally";
        }
        if (page.isLoaded())
            page.CmdExit_Click(); // never leave a modal page behind

        EXPECT_TRUE(closed);
        EXPECT_TRUE(unloaded);
        EXPECT_TRUE(takeSounds().isEmpty()) << "only the return button's click plays the sound";
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the start page takes input again";
        // The window is unloaded but not yet destroyed, since the deferred deletes have not run.
        // The timer must still exist here, because the next line reads it.
        ASSERT_TRUE(timer);
        EXPECT_FALSE(timer->isEnabled()) << "the timer stops with the unload";
        page.Timer1_Timer(); // a tick still on its way reaches nothing
        EXPECT_EQ(page.timeline().iFrame(), 30);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
        EXPECT_TRUE(timer.isNull()) << "the timer goes with the window";

        // The next showing is in the design state, the run's variables kept.
        page.load();
        EXPECT_EQ(state(), "idle");
        EXPECT_FALSE(w().Cmdplay().picture());
        EXPECT_EQ(backBuffer(), background);
        EXPECT_EQ(page.timeline().iFrame(), 30);
    }
}

TEST_F(PlayPageTest, OverflowEndsTheRunWithAMessage)
{
    page.Cmdplay_Click();
    page.Timer1_Timer();
    // The value is written straight into the timeline: -32765 - 7 = -32772 lies below -32768, the
    // least a 16-bit integer holds.
    page.timeline().Chuan().setiChuanNewX(-32765); // the next step of -7 runs out of range
    page.Timer1_Timer();
    EXPECT_EQ(state(), "idle");
    // The first tick drew frame 0 and raised the counter to 1. The second fails within frame 1, so
    // the counter stays at 1.
    EXPECT_EQ(page.timeline().iFrame(), 1) << "the broken frame is not counted";
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, PlayFrm::overflowMessage());
    EXPECT_EQ(backBuffer().pixel(5, 1) & 0xffffffu, 0x0000ffu) << "the frame drawn so far stays";
    // Both pixels lie in row 172, and equal colours mean that nothing was drawn over the sky at
    // the sun's place. The failure therefore has to come before the sun is drawn.
    EXPECT_EQ(backBuffer().pixel(342, 172), backBuffer().pixel(5, 172)) << "but no sun";

    // The program goes on: play starts anew and the run plays out.
    page.Cmdplay_Click();
    // The start anew puts the boat back to 500, so the forced value does not return and the run
    // has its full 155 ticks without a second message.
    EXPECT_EQ(tickUntilTheRunEnds(), 155);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(PlayPageTest, HoverPicturesFollowTheHandleRule)
{
    // Copy stands for a picture that is neither of the pair's two handles. The enum is unscoped so
    // that the table can use the bare names.
    enum Show { None, Normal, Highlighted, Copy };
    enum class Move { Play, Pause, Stop, Exit, Page };
    struct Step { Move move; Show play; Show pause; Show stop; Show exit; };
    // The rows build on one another. A button becomes highlighted only if it shows its normal
    // picture at that moment: in the first row the play button has no picture and stays without
    // one, while the other three get theirs. After the move over the page it has the normal
    // picture, and the next move over it highlights it.
    const Step steps[] = {
        {Move::Play, None, Normal, Normal, Normal},  // straight onto a button with no picture
        {Move::Page, Normal, Normal, Normal, Normal},
        {Move::Play, Highlighted, Normal, Normal, Normal},
        {Move::Play, Highlighted, Normal, Normal, Normal},
        {Move::Pause, Normal, Highlighted, Normal, Normal}, // a jump to the neighbour
        {Move::Exit, Normal, Normal, Normal, Highlighted},
        {Move::Stop, Normal, Normal, Highlighted, Normal},  // disabled, highlighted all the same
        {Move::Page, Normal, Normal, Normal, Normal},
    };
    // Compares handles and not pixels, the same rule the page goes by. The empty handle is asked
    // for first, so that a button without a picture is not taken for a copy.
    auto shows = [](const CommandButton& button, const common::HoverPicturePair& pair) {
        if (!button.picture())
            return None;
        if (button.picture() == pair.normal)
            return Normal;
        if (button.picture() == pair.highlighted)
            return Highlighted;
        return Copy;
    };
    int index = 0;
    for (const Step& step : steps) {
        switch (step.move) {
        case Move::Play: page.Cmdplay_MouseMove(); break;
        case Move::Pause: page.CmdPause_MouseMove(); break;
        case Move::Stop: page.CmdStop_MouseMove(); break;
        case Move::Exit: page.CmdExit_MouseMove(); break;
        case Move::Page: page.Form_MouseMove(); break;
        }
        EXPECT_EQ(shows(w().Cmdplay(), w().ImagePlay()), step.play) << "step " << index;
        EXPECT_EQ(shows(w().CmdPause(), w().ImagePause()), step.pause) << "step " << index;
        EXPECT_EQ(shows(w().CmdStop(), w().ImageStop()), step.stop) << "step " << index;
        EXPECT_EQ(shows(w().CmdExit(), w().ImageExit()), step.exit) << "step " << index;
        ++index;
    }

    // A picture of the same pixels but another handle is not the normal picture.
    w().Cmdplay().setPicture(platform::Picture::fromImage(w().ImagePlay().normal->original()));
    // The button shows a picture that is not the normal handle, so the move leaves it as it is
    // instead of highlighting it.
    page.Cmdplay_MouseMove();
    EXPECT_EQ(shows(w().Cmdplay(), w().ImagePlay()), Copy);
}

TEST_F(PlayPageTest, RealMouseMovesReachTheHoverHandlers)
{
    platform::Form& form = w().form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point is well below the buttons, which end at y 53. This first move gives them their
    // normal pictures, without which the next one could not highlight play.
    QTest::mouseMove(form.surface(), QPoint(300, 300));
    EXPECT_EQ(w().Cmdplay().picture(), w().ImagePlay().normal);
    QTest::mouseMove(&w().Cmdplay(), QPoint(15, 15));
    EXPECT_EQ(w().Cmdplay().picture(), w().ImagePlay().highlighted);
    // The play button covers x 32 to 61 and pause begins at 64, so x 63 belongs to the page.
    QTest::mouseMove(form.surface(), QPoint(63, 40)); // the two pixels between buttons
    EXPECT_EQ(w().Cmdplay().picture(), w().ImagePlay().normal);
    form.hide();
}

TEST_F(PlayPageTest, RealMovesOverADisabledButtonAreMovesOverThePage)
{
    platform::Form& form = w().form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_FALSE(w().CmdPause().isEnabled());
    ASSERT_FALSE(w().CmdStop().isEnabled());
    // All positions are given in the page's coordinates, those over buttons too, so the test
    // covers who receives a move and not just what a handler does with it.
    QWidget* inside = form.surface();
    auto shows = [](const CommandButton& button, const platform::PictureRef& picture) {
        return button.picture().get() == picture.get();
    };
    const QPoint play = w().Cmdplay().geometry().center();

    // Straight from the highlighted play button onto the disabled pause or
    // stop button: the page's own move gives every button its normal picture.
    for (CommandButton* disabled : {&w().CmdPause(), &w().CmdStop()}) {
        SCOPED_TRACE(disabled->toolTip().toStdString());
        // Starts each pass from normal pictures. In the first pass the buttons still have no
        // picture, and in the second the cursor is over a disabled button.
        QTest::mouseMove(inside, QPoint(300, 300));
        QTest::mouseMove(inside, play);
        ASSERT_TRUE(shows(w().Cmdplay(), w().ImagePlay().highlighted));
        QTest::mouseMove(inside, disabled->geometry().center());
        EXPECT_TRUE(shows(w().Cmdplay(), w().ImagePlay().normal));
        EXPECT_TRUE(shows(w().CmdPause(), w().ImagePause().normal));
        EXPECT_TRUE(shows(w().CmdStop(), w().ImageStop().normal));
        EXPECT_TRUE(shows(w().CmdExit(), w().ImageExit().normal));
    }

    // Enabled again, a button takes the moves over it itself.
    w().CmdPause().setEnabled(true);
    // Pause was enabled directly, without a run, so the change in who takes the move comes from
    // the enabled state alone.
    QTest::mouseMove(inside, w().CmdPause().geometry().center());
    EXPECT_TRUE(shows(w().CmdPause(), w().ImagePause().highlighted));
    QTest::mouseMove(inside, play);
    EXPECT_TRUE(shows(w().CmdPause(), w().ImagePause().normal));
    EXPECT_TRUE(shows(w().Cmdplay(), w().ImagePlay().highlighted));
    form.hide();
}

// What the screen shows of the four faces: their middles, before any picture.
std::vector<QRgb> shownFaces(scene::PlayWindow& window)
{
    platform::Form& form = window.form();
    // Reads the window from the screen instead of having the widget draw itself, so a face that
    // was not repainted shows its old colour.
    const QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    std::vector<QRgb> faces;
    // The colours come in the order play, pause, stop, return, and the expected vectors in the
    // palette test are written in that order.
    for (CommandButton* button : {&window.Cmdplay(), &window.CmdPause(), &window.CmdStop(), &window.CmdExit()})
        faces.push_back(shot.pixel(button->mapTo(&form, QPoint(15, 15))) & 0xffffffu);
    return faces;
}

TEST_F(PlayPageTest, ButtonFacesFollowThePaletteWhileShown)
{
    // The palette belongs to the whole application. The destructor puts it back even when an
    // assertion leaves the test early, so later tests do not inherit the colours.
    struct RestoredPalette {
        QPalette saved = QApplication::palette();
        ~RestoredPalette() { QApplication::setPalette(saved); }
    } restored;
    // Starts from the current palette and changes two roles, so the rest of the application's
    // colours stay as they are.
    auto usePalette = [](QColor window, QColor button) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Button, button);
        QApplication::setPalette(palette);
    };
    const QRgb grey = qRgb(200, 200, 200);
    usePalette(grey, grey);
    platform::Form& form = w().form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::vector<QRgb> allGrey(4, grey & 0xffffffu);
    // The result of the wait is dropped on purpose: if the time runs out, the check on the next
    // line fails and prints the colours that were found.
    static_cast<void>(QTest::qWaitFor([&] { return shownFaces(w()) == allGrey; })); // the first paint
    EXPECT_EQ(shownFaces(w()), allGrey) << "with the standard scheme's colours the play button looks like the other three";

    // Changed while the page shows: the play button takes the window (active
    // border) colour, the other three the button face.
    const QRgb border = qRgb(90, 60, 30), face = qRgb(30, 60, 90);
    usePalette(QColor(border), QColor(face));
    // One entry for the play button in the window colour, then three in the button colour.
    const std::vector<QRgb> changed{border & 0xffffffu, face & 0xffffffu, face & 0xffffffu, face & 0xffffffu};
    static_cast<void>(QTest::qWaitFor([&] { return shownFaces(w()) == changed; })); // the repaint it brings
    EXPECT_EQ(shownFaces(w()), changed);
    form.hide();
}

TEST_F(PlayPageTest, KeyboardFocusTabOrderAndEscape)
{
    platform::Form& form = w().form();
    form.show();
    QApplication::setActiveWindow(&form);
    // Keyboard focus exists only in the active window, so the focus checks would mean nothing
    // before this has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), &w().Cmdplay());

    // Esc does nothing while pause is disabled.
    QTest::keyClick(&w().Cmdplay(), Qt::Key_Escape);
    EXPECT_EQ(state(), "idle");
    EXPECT_TRUE(takeSounds().isEmpty());

    // Tab passes over the disabled buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Pause and stop are both disabled while idle, so the cycle has just two stops, play and
    // return.
    EXPECT_EQ(QApplication::focusWidget(), &w().CmdExit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w().Cmdplay());

    // Space presses the focused button, as a click does.
    QTest::keyClick(&w().Cmdplay(), Qt::Key_Space);
    EXPECT_EQ(state(), "playing");
    // All four buttons are enabled while playing, so the whole tab order shows: play, stop,
    // return, pause. Pause comes last although it stands second on the page, so the order cannot
    // be read off the positions.
    const std::vector<QWidget*> order{&w().CmdStop(), &w().CmdExit(), &w().CmdPause(), &w().Cmdplay()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }

    // Esc presses pause while it is enabled, from whichever button has the focus.
    QTest::keyClick(&w().Cmdplay(), Qt::Key_Escape);
    EXPECT_EQ(state(), "paused");
    // Clears the clicks of the space key and of the first Esc, so the empty list below speaks for
    // the second Esc alone.
    takeSounds();
    QTest::keyClick(&w().Cmdplay(), Qt::Key_Escape);
    EXPECT_EQ(state(), "paused");
    EXPECT_TRUE(takeSounds().isEmpty());
    form.hide();
}
