#pragma once

#include "LessonTestSupport.h"
#include "pages/UseFrm.h"
#include "support/TestDoubles.h"

namespace qelmora::testing {

// The instructions page on a test's program directory: the fixture's
// pictures, and its sounds and message boxes recorded.
struct InstructionsPageOn {
    explicit InstructionsPageOn(const TemporaryProgramDirectory& dir)
        : page(pageContext(sound, messages, dir), shared)
    {
    }

    RecordingSoundPlayer sound;
    RecordingMessages messages;
    const common::SharedPictures shared = fixtureSharedPictures();
    pages::UseFrm page;
};

} // namespace qelmora::testing
