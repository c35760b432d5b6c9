#pragma once

#include "platform/PictureBox.h"

#include <array>

namespace qelmora::scene {

// The animation page's hidden picture boxes: every picture the scene copies
// waits here in its box's bitmap, and the two text boxes hold the poem once
// it has been printed. They belong to the page's window and come back blank
// at each showing.
class ScenePictures {
public:
    static constexpr int kHehuaCount = 5;
    static constexpr int kTextWidth = 168;
    static constexpr int kTextHeight = 144;

    // Boxes without pictures, the text boxes blank in their design colours
    // and font.
    ScenePictures();

    // Fills the picture boxes from the pictures the program carries. A
    // picture that cannot be read leaves its box empty, which draws nothing.
    void loadDesignPictures();

    // Index 0 the mask, 1 the image.
    platform::PictureBox& Picbird(int index) { return picbird_.at(index); }
    const platform::PictureBox& Picbird(int index) const { return picbird_.at(index); }
    // Index 0 the image, 1 the mask: the other way round from the bird.
    platform::PictureBox& PicChuan(int index) { return picChuan_.at(index); }
    const platform::PictureBox& PicChuan(int index) const { return picChuan_.at(index); }
    // Index 0 the mask, 1 the image.
    platform::PictureBox& Picson(int index) { return picson_.at(index); }
    const platform::PictureBox& Picson(int index) const { return picson_.at(index); }
    platform::PictureBox& PicHehua(int index) { return picHehua_.at(index); }
    const platform::PictureBox& PicHehua(int index) const { return picHehua_.at(index); }
    platform::PictureBox& Picting() { return picting_; }
    const platform::PictureBox& Picting() const { return picting_; }
    // Index 0 the mask (dark letters on white), 1 the image (letters on black).
    platform::PictureBox& Pictext(int index) { return pictext_.at(index); }
    const platform::PictureBox& Pictext(int index) const { return pictext_.at(index); }

private:
    std::array<platform::PictureBox, 2> picbird_;
    std::array<platform::PictureBox, 2> picChuan_;
    std::array<platform::PictureBox, 2> picson_;
    std::array<platform::PictureBox, kHehuaCount> picHehua_;
    platform::PictureBox picting_;
    std::array<platform::PictureBox, 2> pictext_;
};

} // namespace qelmora::scene
