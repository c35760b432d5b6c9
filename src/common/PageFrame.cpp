#include "common/PageFrame.h"

#include "common/DataFileNames.h"
#include "platform/DataFiles.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/SoundPlayer.h"
#include "platform/Units.h"

#include <algorithm>

namespace qelmora::common {

void CenterOnScreen(platform::Form& page)
{
    const platform::TwipsArea screen = platform::screenTwips();
    const float pageWidth = page.widthTwips();
    const float pageHeight = page.heightTwips();
    auto left = static_cast<float>(double{screen.left} + (double{screen.width} - pageWidth) / 2.0);
    auto top = static_cast<float>(double{screen.top} + (double{screen.height} - pageHeight) / 2.0);
    // On a screen smaller than the page the corner would leave the screen,
    // and the menu with it: it stays on the part that windows may take.
    const platform::TwipsArea usable = platform::availableScreenTwips();
    const auto keepInside = [](float edge, float start, float length) {
        const float lastPixel = start + length - static_cast<float>(platform::kTwipsPerPixel);
        return std::max(std::min(edge, lastPixel), start);
    };
    left = keepInside(left, usable.left, usable.width);
    top = keepInside(top, usable.top, usable.height);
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
