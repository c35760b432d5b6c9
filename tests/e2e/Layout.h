#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// The design's places, in pixels of a page's inside (its client area,
// 659 x 506, one pixel in from the window's corner).
namespace qelmora::e2e::layout {

inline constexpr QSize kWindowSize{661, 508};
inline constexpr QSize kInsideSize{659, 506};
inline constexpr QPoint kInsideOffset{1, 1};

// Start page.
inline constexpr int kMenuEntries = 6;
inline constexpr std::array<int, kMenuEntries> kMenuEntryTops{32, 64, 96, 128, 160, 200};
inline constexpr QRect menuEntry(int index)
{
    return QRect(24, kMenuEntryTops[static_cast<std::size_t>(index)], 81, 19);
}
inline constexpr QPoint menuEntryCentre(int index)
{
    return QPoint(64, kMenuEntryTops[static_cast<std::size_t>(index)] + 9);
}
inline constexpr int kQuitEntry = 5;
inline constexpr int kInstructionsEntry = 4;
inline constexpr QRect kMenuShape{16, 16, 97, 217};
// The strip of shape between entries 0 and 1, and above the quit entry.
inline constexpr QPoint kShapeBetweenFirstEntries{64, 57};
inline constexpr QPoint kShapeAboveQuitEntry{64, 189};
inline constexpr QRect kBanner{112, 64, 548, 126};
inline constexpr QRect kLotus{16, 424, 76, 61};
inline constexpr QPoint kCreditLineIdea{300, 272};
inline constexpr QPoint kVersionLabel{118, 446};
inline constexpr QPoint kThankYouLine{150, 470};
inline constexpr QPoint kBareStartPage{400, 228};

// Animation page: the four buttons, 30 x 30 each, and bare page.
enum class Button { Play = 0, Pause = 1, Stop = 2, Exit = 3 };
inline constexpr QRect button(Button which)
{
    return QRect(32 + 32 * static_cast<int>(which), 24, 30, 30);
}
inline constexpr QPoint buttonCentre(Button which)
{
    return button(which).topLeft() + QPoint(15, 15);
}
inline constexpr QPoint kBareAnimationPage{300, 480};
inline constexpr int kSkyRows = 256;
inline constexpr QRect kPoem{420, 20, 168, 144};
inline constexpr QRect poemLine(int line)
{
    return QRect(420, 20 + 24 * line, 168, 24);
}
inline constexpr QSize kSunSize{80, 80};
inline constexpr QSize kBirdSize{51, 35};
// The bird figure lies in these columns and rows of its picture.
inline constexpr QRect kBirdFigure{7, 2, 40, 27};
inline constexpr QSize kBoatSize{110, 56};

// Lesson pages: the return image (75 x 59 with its picture) and the
// questions page's view-answers image (65 x 56).
inline constexpr QPoint kPoetReturn{288, 416};
inline constexpr QPoint kQuestionsReturn{344, 392};
inline constexpr QPoint kSummaryReturn{288, 432};
inline constexpr QPoint kInstructionsReturn{288, 440};
inline constexpr QSize kReturnSize{75, 59};
inline constexpr QPoint kViewAnswers{224, 392};
inline constexpr QSize kViewAnswersSize{65, 56};
// A point that lies inside the return image with or without its picture.
inline constexpr QPoint kInsideReturnImage{20, 15};

} // namespace qelmora::e2e::layout
