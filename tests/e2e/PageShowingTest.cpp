#include "e2e/PageCases.h"

#include <tuple>

namespace qelmora::e2e {
namespace {

class EveryPage : public PagesCase, public ::testing::WithParamInterface<std::tuple<PageCase, Desktop>> {
protected:
    Desktop desktop() const override { return std::get<1>(GetParam()); }
};

// A page opens from its menu entry as a second window exactly over the
// start page, which takes no input while it shows; its return control
// brings the menu back. Under a window manager too: it must leave the
// page where the program puts it.
TEST_P(EveryPage, OpensOverTheStartPageAndReturnsThroughItsReturnControl)
{
    const PageCase& page = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(launchForPages());
    TopWindow window;
    ASSERT_NO_FATAL_FAILURE(openPage(page, window));

    moveOverTheStartPage(page);
    clickAt(page.returnClick);
    ASSERT_TRUE(waitForStartPageOnTop(QString::fromUtf8(page.page)));
    EXPECT_TRUE(waitForWindowDestroyed(window, QString::fromUtf8(page.page)));
    // No move has reached the start page since the click on its entry.
    EXPECT_TRUE(waitForMenu(page.entry)) << "start page after the " << page.page << " closed";
    moveTo(layout::kBareStartPage + QPoint(5, 5));
    EXPECT_TRUE(waitForMenu(kNoEntry)) << "start page: the menu answers the mouse again";
}

INSTANTIATE_TEST_SUITE_P(, EveryPage,
                         ::testing::Combine(::testing::ValuesIn(pageCases()),
                                            ::testing::Values(Desktop::Bare, Desktop::Openbox)),
                         [](const ::testing::TestParamInfo<std::tuple<PageCase, Desktop>>& info) {
                             return std::string(std::get<0>(info.param).name) + desktopSuffix(std::get<1>(info.param));
                         });

} // namespace
} // namespace qelmora::e2e
