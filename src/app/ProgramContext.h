#pragma once

#include "platform/DataDirectory.h"
#include "platform/ModalMessageBox.h"
#include "platform/PageContext.h"
#include "platform/PrimaryScreen.h"
#include "platform/SdlSoundPlayer.h"

namespace qelmora::app {

// The program's own page context: the real sound output, Qt's message boxes
// and the primary screen, with the data files of the program's directory or
// of the directory given.
class ProgramContext {
public:
    ProgramContext();
    explicit ProgramContext(const platform::DataDirectory& dataFiles);
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    platform::PageContext context() { return {sound_, messages_, screen_, dataFiles_}; }
    platform::SdlSoundPlayer& sound() { return sound_; }

private:
    platform::SdlSoundPlayer sound_;
    platform::ModalMessageBox messages_;
    platform::PrimaryScreen screen_;
    platform::DataDirectory dataFiles_;
};

} // namespace qelmora::app
