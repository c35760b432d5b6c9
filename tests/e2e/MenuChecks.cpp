#include "e2e/MenuChecks.h"

namespace qelmora::e2e {

namespace {
constexpr Color kWhiteLetters = Color::of(255, 255, 255, 40);
constexpr Color kRedLetters = Color::of(255, 0, 0, 40);
// A label of four characters of 19 pixels has far more letter pixels than
// this; antialiased edges between the letters and the blue are neither
// white nor red.
constexpr int kLetterPixels = 40;
constexpr int kStrayPixels = 2;

const char* const kCaptions[layout::kMenuEntries] = {"文学常识", "动画演示", "思考问题",
                                                     "小　　结", "使用说明", "退出系统"};
} // namespace

::testing::AssertionResult menuShows(const QImage& inside, int highlighted)
{
    QStringList wrong;
    for (int i = 0; i < layout::kMenuEntries; ++i) {
        const QRect area = layout::menuEntry(i);
        const int white = countPixels(inside, area, kWhiteLetters);
        const int red = countPixels(inside, area, kRedLetters);
        const bool isHighlighted = red >= kLetterPixels && white <= kStrayPixels;
        const bool isNormal = white >= kLetterPixels && red <= kStrayPixels;
        if ((i == highlighted && !isHighlighted) || (i != highlighted && !isNormal)) {
            wrong << QStringLiteral("entry %1 “%2” in x %3..%4, y %5..%6 expected %7 letters, saw %8 white and %9 "
                                    "red pixels (commonest: %10)")
                         .arg(i)
                         .arg(QString::fromUtf8(kCaptions[i]))
                         .arg(area.left()).arg(area.right()).arg(area.top()).arg(area.bottom())
                         .arg(i == highlighted ? QStringLiteral("red RGB(255, 0, 0)")
                                               : QStringLiteral("white RGB(255, 255, 255)"))
                         .arg(white)
                         .arg(red)
                         .arg(commonestColors(inside, area));
        }
    }
    if (wrong.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "start page, menu: " << wrong.join(QStringLiteral("; ")).toStdString();
}

::testing::AssertionResult MenuCase::waitForMenu(int highlighted)
{
    QImage shot;
    if (waitFor(kReactTimeoutMs, [&] { return bool(menuShows(shot = inside(), highlighted)); }))
        return ::testing::AssertionSuccess();
    return menuShows(shot, highlighted);
}

::testing::AssertionResult MenuCase::menuStays(int highlighted)
{
    QThread::msleep(kSettleMs);
    return menuShows(inside(), highlighted);
}

void MenuCase::chooseEntry(int index)
{
    moveTo(layout::menuEntryCentre(index));
    ASSERT_TRUE(waitForMenu(index));
    x().click();
}

void MenuCase::openMessageBoxWithoutReadme(TopWindow& box, ProgramDirectory::Readme readme)
{
    ProgramDirectory setup;
    setup.readme = readme;
    ASSERT_NO_FATAL_FAILURE(launch(setup));
    ASSERT_NO_FATAL_FAILURE(chooseEntry(layout::kInstructionsEntry));
    std::vector<TopWindow> above;
    waitFor(kShowTimeoutMs, [&] {
        above = windowsAboveStartPage();
        return !above.empty() || !program().isRunning();
    });
    ASSERT_TRUE(program().isRunning()) << "instructions entry: the program ended instead of showing a message";
    ASSERT_EQ(above.size(), 1u) << "instructions entry: expected one message box over the start page; "
                                << describeStack();
    box = above.front();
}

} // namespace qelmora::e2e
