/*
 * Prepares the boxes that the scene copies from. The constructor only sets up the two text boxes,
 * whose poem PrintPoem writes later; the other boxes stay empty until loadDesignPictures reads the
 * program's resources.
 */
#include "scene/ScenePictures.h"

#include "platform/ColorValue.h"
#include "platform/Picture.h"

namespace qelmora::scene {

using platform::ColorValue;
using platform::SystemColor;

namespace {
void load(platform::PictureBox& box, const char* name)
{
    box.setPicture(platform::Picture::load(QStringLiteral(":/play/") + QLatin1String(name)));
}
} // namespace

ScenePictures::ScenePictures()
{
    const platform::FontStyle textFont{QStringLiteral("宋体"), 18.0, true};

    // Both text boxes need the same size and font: ShowPoem lays them on one spot, and each letter
    // of the image must fall exactly on its letter in the mask.
    pictext_[0].setBlank(kTextWidth, kTextHeight, ColorValue::rgb(255, 255, 255));
    pictext_[0].setForeColor(ColorValue::system(SystemColor::ButtonText));
    pictext_[0].setDesignFont(textFont);

    pictext_[1].setBlank(kTextWidth, kTextHeight, ColorValue::rgb(0, 0, 0));
    pictext_[1].setForeColor(ColorValue::system(SystemColor::HighlightText));
    pictext_[1].setDesignFont(textFont);
}

void ScenePictures::loadDesignPictures()
{
    load(picbird_[0], "bird0.bmp");
    load(picbird_[1], "bird1.bmp");
    load(picChuan_[0], "chuan0.bmp");
    load(picChuan_[1], "chuan1.bmp");
    load(picson_[0], "son0.bmp");
    load(picson_[1], "son1.bmp");
    // kHehuaPlaces picks these by number, 0 to 4; a number past 4 would make at() throw.
    load(picHehua_[0], "hehua0.bmp");
    load(picHehua_[1], "hehua1.bmp");
    load(picHehua_[2], "hehua2.bmp");
    load(picHehua_[3], "hehua3.bmp");
    load(picHehua_[4], "hehua4.bmp");
    load(picting_, "ting.bmp");
}

} // namespace qelmora::scene
