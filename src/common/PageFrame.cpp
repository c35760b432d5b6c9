#include "common/PageFrame.h"

#include "common/DataFileNames.h"
#include "platform/DataFiles.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/SoundPlayer.h"

namespace qelmora::common {

void CenterOnScreen(platform::Form& page)
{
    const float screenWidth = platform::screenWidthTwips();
    const float pageWidth = page.widthTwips();
    const float screenHeight = platform::screenHeightTwips();
    const float pageHeight = page.heightTwips();
    const auto left = static_cast<float>((double{screenWidth} - pageWidth) / 2.0);
    const auto top = static_cast<float>((double{screenHeight} - pageHeight) / 2.0);
    page.moveTwips(left, top);
}

void LoadBackground(platform::Form& page)
{
    page.setPicture(platform::Picture::load(platform::dataFilePath(kBackgroundFile)));
}

void PlayClickSound()
{
    const QString path = platform::dataFilePath(kClickSoundFile);
    if (!platform::fileExists(path))
        return;
    platform::soundPlayer().playAsync(path);
}

} // namespace qelmora::common
