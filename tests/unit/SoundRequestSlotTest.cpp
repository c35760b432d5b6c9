// The hand-over between the page thread and the audio thread.

#include "platform/SoundRequestSlot.h"

#include <gtest/gtest.h>
#include <thread>

using qelmora::platform::SoundRequestSlot;
using Output = SoundRequestSlot::Output;

namespace {
// Bounds the waits that are expected to succeed: they return as soon as the other thread tells, so
// only a failing run takes this long. A wait of 0 ms just asks for the present state.
constexpr std::chrono::seconds kDeadline{30};
}

TEST(SoundRequestSlot, WhileTheOutputOpensEverySoundIsDropped)
{
    SoundRequestSlot slot;
    EXPECT_EQ(slot.output(), Output::Opening);
    EXPECT_FALSE(slot.post(QStringLiteral("click.wav")));
    slot.setOpened(true);
    EXPECT_FALSE(slot.hasNewer()) << "nothing asked for before the output opened plays late";
    EXPECT_TRUE(slot.post(QStringLiteral("click.wav")));
    EXPECT_EQ(slot.take(), QStringLiteral("click.wav"));
}

// The slot holds one sound. Taking it empties the slot, and a post after that raises hasNewer
// while the taken sound is still in hand.
TEST(SoundRequestSlot, TheNewestSoundReplacesOneNotYetTaken)
{
    SoundRequestSlot slot;
    slot.setOpened(true);
    slot.post(QStringLiteral("click.wav"));
    slot.post(QStringLiteral("play.wav"));
    EXPECT_EQ(slot.take(), QStringLiteral("play.wav"));
    EXPECT_FALSE(slot.hasNewer());
    slot.post(QStringLiteral("click.wav"));
    EXPECT_TRUE(slot.hasNewer()) << "the sound in hand is already replaced";
}

TEST(SoundRequestSlot, AnOutputThatFailedToOpenDropsEverySound)
{
    SoundRequestSlot slot;
    slot.setOpened(false);
    EXPECT_EQ(slot.output(), Output::Unavailable);
    EXPECT_FALSE(slot.post(QStringLiteral("click.wav")));
    // Nothing can play without an output, so a wait for idle succeeds at once and does not run to
    // its timeout.
    EXPECT_TRUE(slot.waitForIdle(std::chrono::milliseconds(0)));
}

TEST(SoundRequestSlot, QuittingWakesTheAudioThreadAndDropsWhatComesAfter)
{
    SoundRequestSlot slot;
    slot.setOpened(true);
    slot.post(QStringLiteral("click.wav"));
    // Starts with a value, so that the nullopt below can only come from take().
    std::optional<QString> taken = QStringLiteral("not taken");
    slot.quit();
    std::thread audio([&] { taken = slot.take(); });
    audio.join();
    EXPECT_EQ(taken, std::nullopt) << "a sound waiting at quit is not played";
    EXPECT_TRUE(slot.hasNewer()) << "the sound in hand stops too";
    EXPECT_FALSE(slot.post(QStringLiteral("click.wav")));

    SoundRequestSlot waiting;
    waiting.setOpened(true);
    // The thread may reach take() before or after quit(); both orders must end it. join() returns
    // only once take() has, so a missed wake-up would hang here.
    std::thread blocked([&] { taken = waiting.take(); });
    waiting.quit();
    blocked.join();
    EXPECT_EQ(taken, std::nullopt) << "an audio thread waiting for a sound is woken";
}

TEST(SoundRequestSlot, IdleOnceTheAudioThreadIsBackForTheNextSound)
{
    SoundRequestSlot slot;
    EXPECT_FALSE(slot.waitForIdle(std::chrono::milliseconds(0))) << "not while opening";
    slot.setOpened(true);
    EXPECT_TRUE(slot.waitForIdle(std::chrono::milliseconds(0)));
    slot.post(QStringLiteral("click.wav"));
    EXPECT_FALSE(slot.waitForIdle(std::chrono::milliseconds(0))) << "a sound waits";
    ASSERT_EQ(slot.take(), QStringLiteral("click.wav"));
    EXPECT_FALSE(slot.waitForIdle(std::chrono::milliseconds(0))) << "a sound in hand";
    // Coming back to take() is what marks the sound in hand as finished. This call then blocks on
    // the empty slot until quit() releases it for the join.
    std::thread audio([&] { slot.take(); });
    EXPECT_TRUE(slot.waitForIdle(kDeadline));
    slot.quit();
    audio.join();
}

TEST(SoundRequestSlot, WaitsEndWhenTheAudioThreadTellsOrAtTheirTimeout)
{
    SoundRequestSlot slot;
    EXPECT_FALSE(slot.waitForOutput(std::chrono::milliseconds(0)));
    EXPECT_FALSE(slot.waitForEnd(std::chrono::milliseconds(0)));
    std::thread audio([&] {
        slot.setOpened(true);
        slot.setEnded();
    });
    // EXPECT and not ASSERT: leaving the test early would destroy a thread not yet joined, which
    // terminates the whole program.
    EXPECT_TRUE(slot.waitForOutput(kDeadline));
    EXPECT_TRUE(slot.waitForEnd(kDeadline));
    EXPECT_TRUE(slot.hasEnded());
    audio.join();
}
