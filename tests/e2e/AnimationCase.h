#pragma once

#include "e2e/MenuChecks.h"

#include <array>
#include <optional>
#include <vector>

// What the animation page shows, checked on a shot of its inside.
namespace qelmora::e2e::animation {

using layout::Button;

inline const QString kPage = QStringLiteral("animation page");
inline constexpr int kAnimationEntry = 1;
inline constexpr int kTickMs = 200;
// Frame 0 to frame 154 are 154 ticks apart.
inline constexpr int kRunTicks = 154;
// The whole run is 31 s; its end is waited for with a margin.
inline constexpr int kRunTimeoutMs = 45000;
inline constexpr Color kPoemLetters = Color::of(255, 255, 255, 100);
inline constexpr int kPoemLetterPixels = 20;
inline constexpr Color kWhite = Color::of(255, 255, 255);

struct ButtonDesign {
    Button button;
    const char* name;
    const char* pictures; // assets/play/<pictures>0.bmp and 1.bmp
};
inline constexpr std::array<ButtonDesign, 4> kButtons{{
    {Button::Play, "play button", "play"},
    {Button::Pause, "pause button", "pause"},
    {Button::Stop, "stop button", "stop"},
    {Button::Exit, "return button", "exit"},
}};

QImage buttonPicture(Button button, int index);
Where buttonPlace(Button button);
// The inside of a button's face, clear of its edges and its focus frame.
QRect buttonInterior(Button button);
// The button shows its picture, 32 x 32 on a 30 x 30 face: centred, so the
// picture's pixel (1, 1) lands on the face's (0, 0).
::testing::AssertionResult buttonShows(const QImage& inside, Button button, int index);

// The sky's band colours as the tick paints them for its three arguments:
// band k covers rows 3k to 3k + 2 once the next band has painted over its
// last row; band k's top row is its own in either reading of the box.
QRgb skyBand(int redStep, int green, int blueStep, int band);

struct SkyArguments {
    int redStep, green, blueStep;
    const char* frames;
};
inline constexpr SkyArguments kFirstSky{5, 10, 5, "frames 0 to 24"};
inline constexpr SkyArguments kSecondSky{4, 10, 6, "frames 25 to 75"};
inline constexpr SkyArguments kLastSky{2, 10, 8, "frames 125 to 154"};

// The sky's columns that no sun, bird or poem covers at the start or the
// end of a run.
inline constexpr std::array<int, 2> kClearSkyColumns{20, 600};

::testing::AssertionResult skyShows(const QImage& inside, const SkyArguments& sky, const std::vector<int>& columns);
bool skyIs(const QImage& inside, const SkyArguments& sky);

// A masked figure: where its mask is black the page shows the image's
// pixels, exactly.
struct Figure {
    QImage mask;
    QImage image;
    QString name;
};
Figure sun();
Figure bird();
Figure boat();

::testing::AssertionResult figureAt(const QImage& inside, const Figure& figure, QPoint place, const QString& what,
                                    const QRect& covered = {});

// The sun's place in frame f, 0 to 44, after its step: (301 + f, 131 + f).
QPoint sunInFrame(int frame);
// The frame of the first 45 whose whole sun the shot shows.
std::optional<int> frameBySun(const QImage& inside);
// The boat's place in frame f of the first 53, after its step.
QPoint boatInFrame(int frame);

::testing::AssertionResult poemShowsLines(const QImage& inside, int lines);

// A frame of the first line of the poem, exactly as the design draws it:
// the first sky, the whole sun and the boat at the places of one frame,
// and the first line of the poem alone.
::testing::AssertionResult showsAFrameOfTheFirstLine(const QImage& inside);

// The scene below the buttons' row, where the frames differ.
inline constexpr QRect kScene{0, 60, 659, 446};

} // namespace qelmora::e2e::animation

namespace qelmora::e2e {

// A case that opens the animation page from the menu and plays it.
class AnimationCase : public MenuCase {
protected:
    void openPage();
    void clickButton(layout::Button button);
    // Plays from the not-started state and waits for frame 0 (or 1):
    // the first sky.
    void playAndWaitForTheFirstFrame();
    // Waits until the scene has stood still for more than a tick: the
    // player has stopped its timer.
    ::testing::AssertionResult waitForStillScene(const char* after);
    ::testing::AssertionResult waitForMovingScene(const char* after);
    // Opens the page again after it was left during a run: the design
    // state (buttons without pictures, the background only, no tick), and
    // its first play starts anew.
    void expectTheDesignStateAtTheNextShowing();
};

} // namespace qelmora::e2e
