// Long use without a screen: pages opened and closed a thousand times, whole
// runs of the animation, and a long seeded stream of random button presses.
// Nothing may crash, the player may never reach a state its buttons cannot
// show, and the memory and files held after the soak must be what they were
// after its first round.

#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/UseFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/Timer.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "soak/ProcessProbe.h"
#include "support/PagePixels.h"
#include "support/PlayerState.h"
#include "support/RecordingMenuActions.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

using namespace qelmora;
using qelmora::testing::frameHash;
using qelmora::testing::heapInUseKiB;
using qelmora::testing::residentKiB;
using qelmora::testing::openFileCount;
using qelmora::testing::RecordingMessages;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
// Growth allowed between the first round and the end of a soak: room for the
// allocator's and Qt's caches, far below what one leaked page a round leaves
// (a page's back buffer alone is 1.3 MB).
constexpr long kResidentMarginKiB = 16 * 1024;
constexpr long kHeapMarginKiB = 512;
// The sounds are decoded on the audio thread: memory is read once it has
// handled every click.
constexpr std::chrono::seconds kSoundDeadline{30};

// Deletes what unloaded pages left for deletion, as the event loop would.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program's sample data files and real sound output, written nowhere.
class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& name : {common::kBackgroundFile, common::kClickSoundFile, common::kPlaySoundFile,
                                    common::kReadmeFile})
            dir.copySample(name);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
        ASSERT_TRUE(sound.waitForOutput(kSoundDeadline));
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text.toStdString();
    }

    // Runs rounds of work; after the first round and again at the end,
    // records memory and open files and checks they did not grow.
    void soak(int rounds, const std::function<void(int)>& round)
    {
        round(0);
        settle();
        ASSERT_TRUE(sound.waitForIdle(kSoundDeadline));
        const long residentAfterFirst = residentKiB();
        const long heapAfterFirst = heapInUseKiB();
        const int filesAfterFirst = openFileCount();
        for (int i = 1; i < rounds; ++i)
            round(i);
        settle();
        ASSERT_TRUE(sound.waitForIdle(kSoundDeadline));
        if (qelmora::testing::kResidentMemoryTellsGrowth) {
            EXPECT_LE(residentKiB() - residentAfterFirst, kResidentMarginKiB)
                << "resident KiB after the first round: " << residentAfterFirst;
        }
        EXPECT_LE(heapInUseKiB() - heapAfterFirst, kHeapMarginKiB)
            << "heap KiB after the first round: " << heapAfterFirst;
        // Fewer is fine: the libraries may close what they opened for the
        // first round (font files, the audio thread's handles) later on.
        EXPECT_LE(openFileCount(), filesAfterFirst);
    }

    TemporaryProgramDirectory dir;
    platform::SdlSoundPlayer sound;
    RecordingMessages messages;
    platform::PageContext context = qelmora::testing::pageContext(sound, messages, dir);
    qelmora::testing::RecordingMenuActions menu;
    app::StartFrm start{context, menu};
};

// The player's state as its buttons and timer show it; "mixed" is none,
// and so is any with the play or the return button disabled.
std::string playerState(scene::PlayWindow& w)
{
    if (!w.Cmdplay().isEnabled() || !w.CmdExit().isEnabled())
        return "mixed";
    return qelmora::testing::playerState(w);
}

// A mono 16-bit PCM file of 20 ms.
QByteArray shortSound()
{
    return qelmora::testing::waveFile({}, QByteArray(22050 / 50 * 2, '\x10'));
}

} // namespace

TEST_F(SoakTest, EveryPageOpensAndUnloadsAThousandTimes)
{
    start.show();
    const common::SharedPictures& shared = start.sharedPictures();
    scene::PlayFrm play(context, shared);
    pages::SubFrm poet(context, shared);
    pages::SikaoFrm questions(context, shared);
    pages::XiaojieFrm summary(context, shared);
    pages::UseFrm instructions(context, shared);
    pages::LessonPageFrame* const lessonPages[] = {&poet, &questions, &summary, &instructions};

    soak(1000, [&](int round) {
        // The menu highlight follows the mouse down the menu and off it.
        for (int entry = 0; entry < app::StartFrm::kMenuEntries; ++entry)
            start.Lblmeun_MouseMove(static_cast<platform::Int16>(entry));
        start.Form_MouseMove();
        // Painting a whole window is the slow part: every page is painted in
        // every tenth round.
        const bool paint = round % 10 == 0;

        play.load();
        ASSERT_TRUE(play.isLoaded()) << "round " << round;
        play.window().form().show();
        play.Form_MouseMove();
        play.Cmdplay_MouseMove();
        if (paint) {
            EXPECT_FALSE(play.window().form().grab().isNull());
        }
        play.CmdExit_Click();
        EXPECT_FALSE(play.isLoaded()) << "round " << round;

        for (pages::LessonPageFrame* page : lessonPages) {
            page->load();
            ASSERT_TRUE(page->isLoaded()) << "round " << round;
            page->form().show();
            page->Imgexit_MouseMove();
            page->Form_MouseMove();
            if (page == &questions) {
                questions.Imgview_MouseMove();
                questions.Imgview_Click();
            }
            if (paint) { // the instructions page reads readme.txt at its paint
                EXPECT_FALSE(page->form().grab().isNull());
            }
            page->Imgexit_Click();
            EXPECT_FALSE(page->isLoaded()) << "round " << round;
        }
        settle();
    });
}

TEST_F(SoakTest, FiftyWholeRunsOfTheAnimation)
{
    scene::PlayFrm play(context, start.sharedPictures());
    play.load();
    std::set<size_t> lastFrames;
    soak(50, [&](int run) {
        play.Cmdplay_Click();
        int ticks = 0;
        while (play.window().Timer1().isEnabled() && ticks < 1000) {
            play.Timer1_Timer();
            ++ticks;
        }
        EXPECT_EQ(ticks, 155) << "run " << run;
        EXPECT_EQ(playerState(play.window()), "idle") << "run " << run;
        lastFrames.insert(frameHash(play.window().form().backBuffer()));
        if (run % 10 == 9) { // now and then the page is closed and opened again between runs
            play.CmdExit_Click();
            settle();
            play.load();
        }
    });
    EXPECT_EQ(lastFrames.size(), 1u) << "every run ends on the same last frame";
}

TEST_F(SoakTest, AHundredThousandRandomButtonEvents)
{
    // Seeded, so that a failure can be replayed; the seed is in the output.
    constexpr std::uint32_t kSeed = 20010106;
    std::mt19937 random(kSeed);
    enum class Event { Play, Pause, Stop, Return, Tick, MoveOverButton, MoveOverPage, Escape };
    const std::vector<Event> kinds = {Event::Play, Event::Pause, Event::Stop, Event::Return,
                                      Event::Tick, Event::Tick, Event::Tick, Event::Tick,
                                      Event::MoveOverButton, Event::MoveOverPage, Event::Escape};
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);

    // One start in eleven events: with the sample play.wav of over a megabyte
    // the soak would spend its time decoding it, so a short one stands in.
    dir.write(common::kPlaySoundFile, shortSound());
    scene::PlayFrm play(context, start.sharedPictures());
    play.load();
    play.window().form().show();
    int events = 0;
    soak(100, [&](int round) {
        for (int i = 0; i < 1000; ++i, ++events) {
            if (!play.isLoaded()) {
                settle();
                play.load(); // the menu shows the page again
                play.window().form().show();
            }
            scene::PlayWindow& w = play.window();
            // Through the buttons' own signals: a disabled button takes no click.
            switch (kinds[pick(random)]) {
            case Event::Play: w.Cmdplay().click(); break;
            case Event::Pause: w.CmdPause().click(); break;
            case Event::Stop: w.CmdStop().click(); break;
            case Event::Return: if (random() % 20 == 0) w.CmdExit().click(); break;
            case Event::Tick: if (w.Timer1().isEnabled()) emit w.Timer1().tick(); break;
            case Event::MoveOverButton:
                switch (random() % 4) {
                case 0: emit w.Cmdplay().mouseMoved(); break;
                case 1: emit w.CmdPause().mouseMoved(); break;
                case 2: emit w.CmdStop().mouseMoved(); break;
                default: emit w.CmdExit().mouseMoved(); break;
                }
                break;
            case Event::MoveOverPage: emit w.form().mouseMoved(); break;
            case Event::Escape: {
                // Esc presses the pause button while it is enabled.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&w.form(), &escape);
                break;
            }
            }
            if (!play.isLoaded())
                continue;
            const std::string state = playerState(play.window());
            ASSERT_NE(state, "mixed") << "seed " << kSeed << ", event " << events << ", round " << round;
            const int frame = play.timeline().iFrame();
            ASSERT_TRUE(frame >= 0 && frame <= 155) << "seed " << kSeed << ", event " << events << ": " << frame;
        }
    });
    EXPECT_EQ(events, 100000);
}
