/*
 * Supplies the table of menu pages that parameterised tests run over, and the steps that open a
 * page and prove it has been drawn. A row gives the menu entry, the point to click to leave, and
 * areas that must hold enough pixels of a colour. A case calls launchForPages first, then
 * openPage, and only then moveOverTheStartPage, since the later steps need the running program and
 * the open page.
 */
#include "e2e/PageCases.h"

#include <algorithm>
#include <ostream>

namespace qelmora::e2e {

namespace {
// The heading probe of the instructions page counts pixels of the first line and the body probe
// those of the second, so neither may be blank.
const QByteArray kReadme = "Qelmora E2E\r\nFirst body line\r\nSecond body line\r\n";

constexpr Color kDarkRed = Color::of(128, 0, 0, 50);
constexpr int kAnimationEntry = 1;
} // namespace

void PrintTo(const PageCase& page, std::ostream* out)
{
    *out << page.name;
}

std::vector<PageCase> pageCases()
{
    return {
        {"PoetIntroduction", "poet introduction page", 0,
         layout::kPoetReturn + layout::kInsideReturnImage,
         {{"heading", QRect(200, 72, 300, 50), Color::of(255, 0, 0, 60), 50}}},
        {"Animation", "animation page", kAnimationEntry, layout::buttonCentre(layout::Button::Exit),
         // The play button's face, in the active-border colour: the standard palette's grey.
         {{"play button", layout::button(layout::Button::Play).adjusted(4, 4, -4, -4), Color::of(239, 239, 239), 300}}},
        {"Questions", "questions page", 2, layout::kQuestionsReturn + layout::kInsideReturnImage,
         {{"question 1", QRect(88, 88, 467, 40), kDarkRed, 50}}},
        {"Summary", "summary chart page", 3, layout::kSummaryReturn + layout::kInsideReturnImage,
         {{"row head 忆事：", QRect(64, 128, 96, 30), kDarkRed, 30}}},
        {"Instructions", "instructions page", 4,
         layout::kInstructionsReturn + layout::kInsideReturnImage,
         {{"heading, the first line of readme.txt", QRect(200, 20, 250, 36), kDarkRed, 30},
          {"body line 1", QRect(67, 57, 200, 16), Color::of(0, 0, 0, 60), 10}}},
    };
}

std::vector<PageCase> lessonPageCases()
{
    std::vector<PageCase> pages = pageCases();
    // remove_if only moves the kept pages forward and returns their new end; erase then drops the
    // tail, which leaves four of the five.
    pages.erase(std::remove_if(pages.begin(), pages.end(),
                               [](const PageCase& page) { return page.entry == kAnimationEntry; }),
                pages.end());
    return pages;
}

void PagesCase::launchForPages()
{
    ProgramDirectory setup;
    setup.readme = ProgramDirectory::Readme::Text;
    setup.readmeText = kReadme;
    launch(setup);
}

void PagesCase::openPage(const PageCase& page, TopWindow& window)
{
    const QString pageName = QString::fromUtf8(page.page);
    ASSERT_NO_FATAL_FAILURE(chooseEntry(page.entry));
    ASSERT_NO_FATAL_FAILURE(window = waitForPageOverStartPage(pageName));
    for (const ContentProbe& probe : page.content) {
        const Where where{pageName, QString::fromUtf8(probe.place)};
        QImage shot;
        // The wait's result is dropped because the check below judges the same last shot again and
        // reports it, naming the probe that failed.
        waitFor(kShowTimeoutMs, [&] { return bool(areaHas(shot = inside(), where, probe.area, probe.color, probe.minimum)); });
        EXPECT_TRUE(areaHas(shot, where, probe.area, probe.color, probe.minimum));
    }
}

void PagesCase::moveOverTheStartPage(const PageCase& page)
{
    for (int i = 0; i < layout::kMenuEntries; ++i)
        if (i != page.entry)
            moveTo(layout::menuEntryCentre(i));
    // Ending on the bare place matters: had the start page taken these moves, no entry would be
    // highlighted afterwards, not even the page's own.
    moveTo(layout::kBareStartPage);
}

} // namespace qelmora::e2e
