#pragma once

#include "e2e/E2eCase.h"

namespace qelmora::e2e {

inline constexpr int kNoEntry = -1;

// The menu of the start page as the screen shows it: which entry, if any,
// has red letters, every other one white letters, all on blue.
::testing::AssertionResult menuShows(const QImage& inside, int highlighted);

// A case that opens pages from the start page's menu.
class MenuCase : public E2eCase {
protected:
    // Waits until the menu shows the entry highlighted (kNoEntry: none).
    ::testing::AssertionResult waitForMenu(int highlighted);
    // Checks, after giving the program time to react, that the menu still
    // shows the entry highlighted: for moves that must change nothing.
    ::testing::AssertionResult menuStays(int highlighted);
    // Moves onto the entry, waits for its highlight and clicks it.
    void chooseEntry(int index);
    // Starts the program without a readme.txt file (none, or what stands in
    // its place), chooses the instructions entry and waits for the one
    // window it shows over the start page, the message box; fatal failures
    // on the way.
    void openMessageBoxWithoutReadme(TopWindow& box,
                                     ProgramDirectory::Readme readme = ProgramDirectory::Readme::Missing);
};

} // namespace qelmora::e2e
