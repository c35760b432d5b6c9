#include "e2e/MenuChecks.h"

#include <ostream>

namespace qelmora::e2e {
namespace {

// Something of the page's own content that shows once it is drawn.
struct ContentProbe {
    const char* place;
    QRect area;
    Colour colour;
    int minimum;
};

struct PageCase {
    const char* name;
    const char* page;
    int entry;
    bool built;
    QPoint returnClick;
    std::vector<ContentProbe> content;
};

void PrintTo(const PageCase& page, std::ostream* out)
{
    *out << page.name;
}

const QByteArray kReadme = "Qelmora E2E\r\nFirst body line\r\nSecond body line\r\n";

constexpr Colour kDarkRed = Colour::of(128, 0, 0, 50);

std::vector<PageCase> pageCases()
{
    return {
        {"PoetIntroduction", "poet introduction page", 0, QELMORA_E2E_HAS_SUBFRM,
         layout::kPoetReturn + layout::kInsideReturnImage,
         {{"heading", QRect(200, 72, 300, 50), Colour::of(255, 0, 0, 60), 50}}},
        {"Animation", "animation page", 1, QELMORA_E2E_HAS_PLAYFRM, layout::buttonCentre(layout::Button::Exit),
         // The play button's face, in the active-border colour: the standard palette's grey.
         {{"play button", layout::button(layout::Button::Play).adjusted(4, 4, -4, -4), Colour::of(239, 239, 239), 300}}},
        {"Questions", "questions page", 2, QELMORA_E2E_HAS_SIKAOFRM, layout::kQuestionsReturn + layout::kInsideReturnImage,
         {{"question 1", QRect(88, 88, 467, 40), kDarkRed, 50}}},
        {"Summary", "summary chart page", 3, QELMORA_E2E_HAS_XIAOJIEFRM, layout::kSummaryReturn + layout::kInsideReturnImage,
         {{"row head 忆事：", QRect(64, 128, 96, 30), kDarkRed, 30}}},
        {"Instructions", "instructions page", 4, QELMORA_E2E_HAS_USEFRM,
         layout::kInstructionsReturn + layout::kInsideReturnImage,
         {{"heading, the first line of readme.txt", QRect(200, 20, 250, 36), kDarkRed, 30},
          {"body line 1", QRect(67, 57, 200, 16), Colour::of(0, 0, 0, 60), 10}}},
    };
}

class EveryPage : public MenuCase, public ::testing::WithParamInterface<PageCase> {};

// A page opens from its menu entry as a second window exactly over the
// start page, which takes no input while it shows; its return control
// brings the menu back.
TEST_P(EveryPage, OpensOverTheStartPageAndReturnsThroughItsReturnControl)
{
    const PageCase& page = GetParam();
    if (!page.built)
        GTEST_SKIP() << "the " << page.page << " is not built into the program yet";
    const QString pageName = QString::fromUtf8(page.page);

    ProgramDirectory setup;
    setup.readme = ProgramDirectory::Readme::Text;
    setup.readmeText = kReadme;
    ASSERT_NO_FATAL_FAILURE(launch(setup));
    ASSERT_NO_FATAL_FAILURE(chooseEntry(page.entry));
    ASSERT_NO_FATAL_FAILURE(waitForPageOverStartPage(pageName));

    for (const ContentProbe& probe : page.content) {
        const Where where{pageName, QString::fromUtf8(probe.place)};
        QImage shot;
        waitFor(kShowTimeoutMs, [&] { return bool(areaHas(shot = inside(), where, probe.area, probe.colour, probe.minimum)); });
        EXPECT_TRUE(areaHas(shot, where, probe.area, probe.colour, probe.minimum));
    }

    // Moves over the places of the other entries and of the bare start
    // page: were they the start page's, its highlight would change.
    for (int i = 0; i < layout::kMenuEntries; ++i)
        if (i != page.entry)
            moveTo(layout::menuEntryCentre(i));
    moveTo(layout::kBareStartPage);

    clickAt(page.returnClick);
    ASSERT_TRUE(waitForStartPageOnTop(pageName));
    // No move has reached the start page since the click on its entry.
    EXPECT_TRUE(waitForMenu(page.entry)) << "start page after the " << page.page << " closed";
    moveTo(layout::kBareStartPage + QPoint(5, 5));
    EXPECT_TRUE(waitForMenu(kNoEntry)) << "start page: the menu answers the mouse again";
}

INSTANTIATE_TEST_SUITE_P(, EveryPage, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

} // namespace
} // namespace qelmora::e2e
