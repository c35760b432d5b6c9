#pragma once

#include "platform/DataDirectory.h"

namespace qelmora::platform {

class MessageBox;
class Screen;
class SoundPlayer;

// What a page needs of the world around it: the sound output, the message
// boxes, the screen it is centred on and the directory of its data files.
// The program makes one and hands it down to every page; tests and
// benchmarks make their own. It holds no object of its own.
struct PageContext {
    SoundPlayer& sound;
    MessageBox& messages;
    const Screen& screen;
    DataDirectory dataFiles;
};

} // namespace qelmora::platform
