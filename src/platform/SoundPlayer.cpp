/*
 * Hands out the replacement player if one is set, otherwise an SdlSoundPlayer built on first use;
 * the replacement is borrowed, not owned.
 */
#include "platform/SoundPlayer.h"

#include "platform/SdlSoundPlayer.h"

namespace qelmora::platform {

namespace {
SoundPlayer* replacement = nullptr;

SoundPlayer& defaultPlayer()
{
    static SdlSoundPlayer player;
    return player;
}
} // namespace

SoundPlayer& soundPlayer()
{
    return replacement ? *replacement : defaultPlayer();
}

void setSoundPlayer(SoundPlayer* player)
{
    replacement = player;
}

} // namespace qelmora::platform
