#include "platform/SdlSoundPlayer.h"

#include "platform/SdlAudioThread.h"
#include "platform/SoundRequestSlot.h"

#include <QFile>

namespace qelmora::platform {

namespace {
constexpr auto kDefaultSoundResource = ":/sound/default.wav";
// How long quitting gives an open output to close: closing a working one
// takes a few milliseconds.
constexpr std::chrono::milliseconds kCloseGrace{250};

QByteArray defaultSound()
{
    QFile file(QString::fromLatin1(kDefaultSoundResource));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer()
{
    shutdown();
}

void SdlSoundPlayer::prepare()
{
    if (slot_)
        return;
    slot_ = std::make_shared<SoundRequestSlot>();
    // The built-in sound is read here: resources are the page thread's, and
    // may be gone by the time a thread left behind at quit gets to it.
    SdlAudioThread::start(slot_, defaultSound());
}

void SdlSoundPlayer::playAsync(const QString& path)
{
    prepare();
    slot_->post(path);
}

void SdlSoundPlayer::shutdown()
{
    if (!slot_)
        return;
    const bool wasOpen = slot_->output() == SoundRequestSlot::Output::Open;
    slot_->quit();
    shutDown_ = std::move(slot_);
    if (wasOpen)
        shutDown_->waitForEnd(kCloseGrace);
}

SdlSoundPlayer::Output SdlSoundPlayer::output() const
{
    if (!slot_)
        return Output::NotStarted;
    switch (slot_->output()) {
    case SoundRequestSlot::Output::Opening:
        return Output::Opening;
    case SoundRequestSlot::Output::Open:
        return Output::Open;
    case SoundRequestSlot::Output::Unavailable:
        return Output::Unavailable;
    }
    return Output::Unavailable;
}

bool SdlSoundPlayer::waitForOutput(std::chrono::milliseconds timeout)
{
    prepare();
    return slot_->waitForOutput(timeout);
}

bool SdlSoundPlayer::waitForIdle(std::chrono::milliseconds timeout) const
{
    return !slot_ || slot_->waitForIdle(timeout);
}

bool SdlSoundPlayer::waitForClose(std::chrono::milliseconds timeout) const
{
    return !shutDown_ || shutDown_->waitForEnd(timeout);
}

} // namespace qelmora::platform
