#pragma once

namespace qelmora::platform {
class DataDirectory;
class Form;
class Screen;
struct PageContext;
} // namespace qelmora::platform

// The steps every page shares: the two with which each page's Load begins,
// and the click sound with which each click handler begins.
namespace qelmora::common {

// Moves the page so that its whole window is centred on the screen; the
// edges are kept in twips, a half twip included. Its top-left corner never
// leaves the part of the screen that windows may take.
void CenterOnScreen(platform::Form& page, const platform::Screen& screen);

// Gives the page green.bmp from the data directory as its picture. A file
// that is missing or cannot be read leaves the page on its back colour.
void LoadBackground(platform::Form& page, const platform::DataDirectory& dataFiles);

// Plays butclick.wav from the data directory when it is there; a missing
// file is silent. Returns at once; the sound plays on.
void PlayClickSound(const platform::PageContext& context);

} // namespace qelmora::common
