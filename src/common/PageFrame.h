#pragma once

namespace qelmora::platform {
class Form;
}

// The steps every page shares: the two with which each page's Load begins,
// and the click sound with which each click handler begins.
namespace qelmora::common {

// Moves the page so that its whole window is centred on the primary screen;
// the edges are kept in twips, a half twip included. Its top-left corner
// never leaves the part of the screen that windows may take.
void CenterOnScreen(platform::Form& page);

// Gives the page green.bmp from the program's directory as its picture. A
// file that is missing or cannot be read leaves the page on its back colour.
void LoadBackground(platform::Form& page);

// Plays butclick.wav from the program's directory when it is there; a
// missing file is silent. Returns at once; the sound plays on.
void PlayClickSound();

} // namespace qelmora::common
