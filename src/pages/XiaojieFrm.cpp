/*
 * Draws a chart from three constant tables: bracket strokes, row heads and phrases.
 * createLessonControls makes one control for each table entry and keeps its pointer at the same
 * index, which is what the accessors in the header look up. Positions and sizes are all in twips,
 * and nothing is moved after creation.
 */
#include "pages/XiaojieFrm.h"

#include "platform/Label.h"
#include "platform/Shape.h"

namespace qelmora::pages {

using platform::ColorValue;

namespace {
// The box shapes the text. At 26.25 points a character takes 525 twips, so a width of 615 leaves
// one to a row and the phrase stands upright. The last entry is 3255 wide and takes six to a row;
// its pairs of wide spaces fill up the first two rows.
struct ChartTextDesign {
    const char* text;
    int left;
    int top;
    int width;
    int height;
};
// Indexed as the design indexes them; left to right the columns read 0, 1, 4, 2, 3.
constexpr std::array<ChartTextDesign, 6> kChartTexts{{
    {"沉醉", 2520, 1560, 615, 1125},
    {"不知归路", 3840, 1080, 735, 2205},
    {"争渡", 6720, 1680, 615, 1125},
    {"惊起鸥鹭", 8040, 960, 615, 2205},
    {"误入藕花", 5280, 1080, 735, 2205},
    {"热爱生活　　热爱自然　　热爱美好事物", 2520, 4080, 3255, 1725},
}};

struct RowHeadDesign {
    const char* text;
    int top;
};
constexpr int kRowHeadLeft = 960;
// The arrows are characters of the first caption, so moving a column in kChartTexts does not move
// them along; their spacing has to be matched by hand.
constexpr std::array<RowHeadDesign, 2> kRowHeads{{
    {"忆事：　　—>   —>   —>   —>", 1920},
    {"抒情：", 4680},
}};

struct LineDesign {
    int x1, y1, x2, y2;
};
// A left bracket open to the right: the upright, the top stroke, the bottom stroke.
constexpr std::array<LineDesign, 3> kBracket{{
    {2280, 4320, 2280, 5520},
    {2520, 4320, 2280, 4320},
    {2280, 5520, 2520, 5520},
}};
} // namespace

XiaojieFrm::XiaojieFrm(const platform::PageContext& context, const common::SharedPictures& shared)
    : LessonPageFrame(context, shared, QPoint(4320, 6480))
{
}

void XiaojieFrm::createLessonControls(QWidget* inside)
{
    // The table's size drives the loop but the member array has its own, so both must grow
    // together; the same holds for the two loops below.
    for (std::size_t i = 0; i < kBracket.size(); ++i) {
        auto* line = new platform::Line(inside, ColorValue::system(platform::SystemColor::WindowText));
        line->setEndsTwips(kBracket[i].x1, kBracket[i].y1, kBracket[i].x2, kBracket[i].y2);
        lines_[i] = line;
    }

    for (std::size_t i = 0; i < kRowHeads.size(); ++i) {
        auto* label = new platform::Label(inside);
        label->setPlaceTwips(kRowHeadLeft, kRowHeads[i].top, 0, 0);
        label->setDesignFont({QStringLiteral("宋体"), 21.75, true});
        label->setForeColor(ColorValue::rgb(128, 0, 0));
        label->setBackStyle(platform::BackStyle::Transparent);
        label->setAutoSize(true);
        label->setCaption(QString::fromUtf8(kRowHeads[i].text));
        label1_[i] = label;
    }

    for (std::size_t i = 0; i < kChartTexts.size(); ++i) {
        const ChartTextDesign& design = kChartTexts[i];
        auto* label = new platform::Label(inside);
        label->setPlaceTwips(design.left, design.top, design.width, design.height);
        label->setDesignFont({QStringLiteral("宋体"), 26.25, true, true});
        label->setBackStyle(platform::BackStyle::Transparent);
        label->setCaption(QString::fromUtf8(design.text));
        label2_[i] = label;
    }
}

} // namespace qelmora::pages
