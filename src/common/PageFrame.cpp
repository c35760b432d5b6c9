/*
 * Places a page on the screen, gives it its background and plays the click sound, working on what
 * is passed in and keeping no state between calls.
 */
#include "common/PageFrame.h"

#include "common/DataFileNames.h"
#include "platform/DataDirectory.h"
#include "platform/DataFiles.h"
#include "platform/Form.h"
#include "platform/PageContext.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/SoundPlayer.h"
#include "platform/Units.h"

#include <algorithm>

namespace qelmora::common {

void CenterOnScreen(platform::Form& page, const platform::Screen& screen)
{
    const platform::TwipsArea whole = screen.twips();
    const float pageWidth = page.widthTwips();
    const float pageHeight = page.heightTwips();
    // For a screen 15360 twips wide starting at 0 and a page of 9600, left is (15360 - 9600) / 2 =
    // 2880; a wider page gives a negative offset.
    auto left = static_cast<float>(double{whole.left} + (double{whole.width} - pageWidth) / 2.0);
    auto top = static_cast<float>(double{whole.top} + (double{whole.height} - pageHeight) / 2.0);
    // On a screen smaller than the page the corner would leave the screen,
    // and the menu with it: it stays on the part that windows may take.
    const platform::TwipsArea usable = screen.availableTwips();
    // The lower bound is applied last, so it wins: with start 0, an edge of -300 becomes 0. The
    // upper bound keeps the corner at least one pixel before the far end.
    const auto keepInside = [](float edge, float start, float length) {
        const float lastPixel = start + length - static_cast<float>(platform::kTwipsPerPixel);
        return std::max(std::min(edge, lastPixel), start);
    };
    left = keepInside(left, usable.left, usable.width);
    top = keepInside(top, usable.top, usable.height);
    page.moveTwips(left, top);
}

void LoadBackground(platform::Form& page, const platform::DataDirectory& dataFiles)
{
    page.setPicture(platform::Picture::load(dataFiles.filePath(kBackgroundFile)));
}

void PlayClickSound(const platform::PageContext& context)
{
    const QString path = context.dataFiles.filePath(kClickSoundFile);
    if (!platform::fileExists(path))
        return;
    context.sound.playAsync(path);
}

} // namespace qelmora::common
