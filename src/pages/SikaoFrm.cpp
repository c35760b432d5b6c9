/*
 * Builds six question and answer labels from a table and switches the answers from hidden to
 * shown. Load lets the base class go first and then resets the page through SetQuestions, while a
 * click on the image ends in ShowAnswers. Both rely on one order, shared by the design table and
 * the captions: a question at an even index, its answer right after it.
 */
#include "pages/SikaoFrm.h"

#include "common/PageFrame.h"
#include "common/SharedPictures.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace qelmora::pages {

using platform::ColorValue;

namespace {
struct ThinkLabelDesign {
    int topTwips;
    double points;
    bool question;
    ColorValue designColor;
};
constexpr int kThinkLeftTwips = 1320;
// At 15.75 points a full-width character takes 315 twips, so 22 fit across. The first question has
// 26 and runs to two rows; the 840 twips down to its answer leave room for them.
constexpr int kThinkWidthTwips = 7000;
constexpr ColorValue kAnswerColor = ColorValue::system(platform::SystemColor::ButtonText);
constexpr std::array<ThinkLabelDesign, SikaoFrm::kThinkLabels> kThinkDesign{{
    {1320, 15.75, true, ColorValue::system(platform::SystemColor::MenuText)},
    {2160, 15.0, false, kAnswerColor},
    {3120, 15.75, true, ColorValue::rgb(0, 0, 0)},
    {3600, 15.0, false, kAnswerColor},
    {4680, 15.75, true, ColorValue::rgb(0, 0, 0)},
    {5280, 15.0, false, kAnswerColor},
}};

// Colour 4 of the 16-colour palette.
constexpr ColorValue kQuestionColor = ColorValue::rgb(128, 0, 0);

const std::array<QString, SikaoFrm::kThinkLabels>& thinkCaptions()
{
    // Built at the first call and then shared, since a QString cannot stand in a constexpr table
    // like kThinkDesign.
    static const std::array<QString, SikaoFrm::kThinkLabels> captions{
        QStringLiteral("１．哪个词说明是在回忆往事？哪个字说明这件往事难忘？"),
        QStringLiteral("　“常记”一词说明是在回忆往事。一个“常”字，表明这件往事难以忘怀。"),
        QStringLiteral("２．哪两个词反映了时间的推移？说明了什么？"),
        QStringLiteral("　从“日暮”到“晚”，可见时间的推移。说明了词人流连忘返。"),
        QStringLiteral("３．哪个词表现了词人郊游的欢乐？"),
        QStringLiteral("　“沉醉”一词。"),
    };
    return captions;
}
} // namespace

SikaoFrm::SikaoFrm(const platform::PageContext& context, const common::SharedPictures& shared)
    : LessonPageFrame(context, shared, QPoint(5160, 5880))
    , blnImgview_(shared.Imgview(), shared.ImgMouse())
{
}

void SikaoFrm::createLessonControls(QWidget* inside)
{
    for (int i = 0; i < kThinkLabels; ++i) {
        const ThinkLabelDesign& design = kThinkDesign[i];
        // The design height is one line of the label's font.
        const int lineTwips = design.question ? 315 : 300;
        auto* label = new platform::Label(inside);
        label->setPlaceTwips(kThinkLeftTwips, design.topTwips, kThinkWidthTwips, lineTwips);
        label->setDesignFont({design.question ? QStringLiteral("黑体") : QStringLiteral("宋体"), design.points});
        label->setForeColor(design.designColor);
        label->setBackStyle(platform::BackStyle::Transparent);
        label->setWordWrap(true);
        label->setAutoSize(true);
        lblthink_[i] = label;
    }

    imgview_ = new platform::Image(inside);
    imgview_->setPlaceTwips(3360, 5880, 1215, 495);
    // With the image as context object, both connections end when it is destroyed.
    QObject::connect(imgview_, &platform::Image::mouseMoved, imgview_, [this] { Imgview_MouseMove(); });
    QObject::connect(imgview_, &platform::Image::clicked, imgview_, [this] { Imgview_Click(); });
}

void SikaoFrm::Load()
{
    // This has to come first: the steps below dereference imgview_ and lblthink_, which are null
    // until createLessonControls has run.
    LessonPageFrame::Load();
    blnImgview_.load(*imgview_);
    SetQuestions();
}

void SikaoFrm::SetQuestions()
{
    // Overrides the table's question colours, so changing those in kThinkDesign has no effect once
    // the page is loaded.
    for (int i : {0, 2, 4})
        lblthink_[i]->setForeColor(kQuestionColor);
    for (int i = 0; i < kThinkLabels; ++i)
        lblthink_[i]->setCaption(thinkCaptions()[i]);
    for (int i : {1, 3, 5})
        lblthink_[i]->setVisible(false);
}

void SikaoFrm::Form_MouseMove()
{
    // The hover flag hears of moves from two sides: over the page here, over the image in
    // Imgview_MouseMove.
    blnImgview_.pageMouseMove(*imgview_);
    LessonPageFrame::Form_MouseMove();
}

void SikaoFrm::Imgview_MouseMove()
{
    blnImgview_.imageMouseMove(*imgview_);
}

void SikaoFrm::Imgview_Click()
{
    common::PlayClickSound(context());
    ShowAnswers();
}

void SikaoFrm::ShowAnswers()
{
    // A second click changes nothing; the answers stay until SetQuestions hides them again.
    for (int i : {1, 3, 5})
        lblthink_[i]->setVisible(true);
}

} // namespace qelmora::pages
