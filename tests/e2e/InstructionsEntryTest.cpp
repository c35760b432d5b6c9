#include "e2e/MenuChecks.h"

#include <ostream>

namespace qelmora::e2e {
namespace {

struct AbsentReadme {
    const char* name;
    ProgramDirectory::Readme readme;
};

void PrintTo(const AbsentReadme& absent, std::ostream* out)
{
    *out << absent.name;
}

class InstructionsEntryWithoutReadme : public MenuCase, public ::testing::WithParamInterface<AbsentReadme> {};

// Without a readme.txt file (none, or a directory of that name) the entry
// shows an error message box captioned with the program's title instead
// of the page; Enter closes it, and the start page goes on as before.
TEST_P(InstructionsEntryWithoutReadme, ShowsAMessageBoxThatEnterCloses)
{
    TopWindow box;
    ASSERT_NO_FATAL_FAILURE(openMessageBoxWithoutReadme(box, GetParam().readme));
    EXPECT_NE(box.geometry.size(), layout::kWindowSize)
        << "instructions entry: a page-sized window opened, not a message box";
    EXPECT_EQ(box.name.toStdString(), "Qelmora") << "message box: caption";
    // The error icon is a red disc.
    const QImage boxShot = x().grab(box.geometry);
    EXPECT_TRUE(areaHas(boxShot, {"message box", "error icon"}, boxShot.rect(), Color::of(220, 0, 0, 60), 50));

    // The box is modal: a move over the start page beside it reaches no
    // entry.
    const QPoint entryZero = insideOrigin() + layout::menuEntryCentre(0);
    ASSERT_FALSE(box.geometry.contains(entryZero)) << "message box: it covers menu entry 0";
    x().movePointer(entryZero);
    QThread::msleep(kSettleMs);

    x().pressKey(Key::Return);
    ASSERT_TRUE(waitForStartPageOnTop("message box"));
    // Entry 4 is still the highlighted one: the move over entry 0 went
    // nowhere, and none has come since.
    EXPECT_TRUE(waitForMenu(layout::kInstructionsEntry)) << "start page after the message box closed";
    // The start page answers the mouse again.
    moveTo(layout::menuEntryCentre(0) + QPoint(10, 0));
    EXPECT_TRUE(waitForMenu(0));
}

INSTANTIATE_TEST_SUITE_P(, InstructionsEntryWithoutReadme,
                         ::testing::Values(AbsentReadme{"NoFile", ProgramDirectory::Readme::Missing},
                                           AbsentReadme{"DirectoryOfThatName", ProgramDirectory::Readme::Directory}),
                         [](const ::testing::TestParamInfo<AbsentReadme>& info) { return info.param.name; });

} // namespace
} // namespace qelmora::e2e
