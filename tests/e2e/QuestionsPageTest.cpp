/*
 * Tests the questions page through screenshots: a click makes the answers appear, and two images
 * change their picture under the mouse. Each test begins with openPage, which starts the program,
 * chooses the entry and waits until both images are normal, so later changes are measured from a
 * known state. The image checks compare against the design pictures, while the text checks count
 * pixels of the label's colour.
 */
#include "e2e/MenuChecks.h"

namespace qelmora::e2e {
namespace {

const QString kPage = QStringLiteral("questions page");
constexpr int kQuestionsEntry = 2;
// Lies outside the label areas and must stay clear of both hover images, because the hover test
// moves here to end their highlights.
constexpr QPoint kBareQuestionsPage{600, 470};

struct Label {
    const char* name;
    QRect area;
};
// The three answers and their questions, each as wide as its label and as
// high as its lines (answers 1 and 2 and question 1 take two).
const Label kAnswers[] = {{"answer 1", QRect(88, 144, 467, 40)},
                          {"answer 2", QRect(88, 240, 467, 40)},
                          {"answer 3", QRect(88, 352, 467, 20)}};
// The areas are kept apart from those of the answers: question 1 covers y 88 to 129 and answer 1
// starts at y 144, so neither text counts for the other.
const Label kQuestions[] = {{"question 1", QRect(88, 88, 467, 42)},
                            {"question 2", QRect(88, 208, 467, 21)},
                            {"question 3", QRect(88, 312, 467, 21)}};

class QuestionsPage : public MenuCase {
protected:
    void openPage()
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(chooseEntry(kQuestionsEntry));
        ASSERT_NO_FATAL_FAILURE(waitForPageOverStartPage(kPage));
        QImage shot;
        // Both images showing their normal pictures means the page is drawn and the mouse rests on
        // neither. The message is built only on failure, from the last shot taken.
        ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return bool(imagesShow(shot = inside(), 0, 0)); }))
            << imagesShow(shot, 0, 0).message();
    }

    // The view-answers image and the return image show the pictures of
    // these indexes: 0 normal, 1 highlighted.
    static ::testing::AssertionResult imagesShow(const QImage& inside, int view, int back)
    {
        // The index is part of the file name: view 1 with back 0 compares against view1.bmp and
        // exit0.bmp.
        const QImage viewPicture = designPicture(QStringLiteral("assets/start/view%1.bmp").arg(view));
        const QImage returnPicture = designPicture(QStringLiteral("assets/start/exit%1.bmp").arg(back));
        const auto viewResult = areaShowsPicture(inside, {kPage, "view-answers image"}, layout::kViewAnswers,
                                                 viewPicture, viewPicture.rect(),
                                                 QStringLiteral("view%1.bmp").arg(view));
        // The return image is looked at only when the view-answers image is right, so a failure
        // names the first of the two that is wrong.
        if (!viewResult)
            return viewResult;
        return areaShowsPicture(inside, {kPage, "return image"}, layout::kQuestionsReturn, returnPicture,
                                returnPicture.rect(), QStringLiteral("exit%1.bmp").arg(back));
    }

    ::testing::AssertionResult waitForImages(int view, int back)
    {
        QImage shot;
        if (waitFor(kReactTimeoutMs, [&] { return bool(imagesShow(shot = inside(), view, back)); }))
            return ::testing::AssertionSuccess();
        // Judging the last shot again yields the message with the differing pixels, which
        // waitFor's plain yes or no cannot carry.
        return imagesShow(shot, view, back);
    }
};

TEST_F(QuestionsPage, AnswersAreHiddenUntilTheViewAnswersImageIsClicked)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    const QImage background = pageBackground();
    const QImage before = inside();
    for (const Label& question : kQuestions)
        EXPECT_TRUE(areaHas(before, {kPage, question.name}, question.area, Color::of(128, 0, 0, 50), 40));
    // Compared with the background pixel for pixel, so even a faint trace of an answer fails,
    // where a count of dark pixels would let it through.
    for (const Label& answer : kAnswers)
        EXPECT_TRUE(areaUnchanged(background, before, {kPage, QStringLiteral("%1, hidden").arg(QLatin1String(answer.name))},
                                  answer.area))
            << "the page's background shows where the answer will stand";

    moveTo(layout::kViewAnswers + QPoint(32, 28));
    // Waiting for the highlight before clicking shows that the page has already taken the move
    // onto the image.
    ASSERT_TRUE(waitForImages(1, 0));
    x().click();
    QImage shown;
    const auto allShown = [&] {
        shown = inside();
        for (const Label& answer : kAnswers)
            if (!areaHas(shown, {kPage, answer.name}, answer.area, Color::of(0, 0, 0, 80), 30))
                return false;
        return true;
    };
    // The result is not needed: the loop below checks each answer in the last shot, so every
    // missing one is reported by name, whereas allShown stops at the first.
    waitFor(kReactTimeoutMs, allShown);
    for (const Label& answer : kAnswers)
        EXPECT_TRUE(areaHas(shown, {kPage, QStringLiteral("%1, shown").arg(QLatin1String(answer.name))}, answer.area,
                            Color::of(0, 0, 0, 80), 30));
    // Showing the answers moves no question.
    for (const Label& question : kQuestions)
        EXPECT_TRUE(areaUnchanged(before, shown, {kPage, question.name}, question.area));

    // A second click changes nothing.
    x().click();
    // When nothing is supposed to happen there is no change to wait for, so the test pauses to
    // give an unwanted one time to appear.
    QThread::msleep(kSettleMs);
    // Only the rows above the view-answers image are compared. This takes in all questions and
    // answers and leaves out the image, whose picture depends on the mouse.
    EXPECT_TRUE(areaUnchanged(shown, inside(), {kPage, "the page after a second click"},
                              QRect(0, 0, layout::kInsideSize.width(), layout::kViewAnswers.y())));
}

// Passing straight from one hover image onto the other, with no move over
// the bare page between them, leaves both highlighted; the bare page then
// makes both normal.
TEST_F(QuestionsPage, BothHoverImagesStayHighlightedWhenTheMousePassesStraightBetweenThem)
{
    ASSERT_NO_FATAL_FAILURE(openPage());

    moveTo(layout::kViewAnswers + QPoint(32, 28));
    EXPECT_TRUE(waitForImages(1, 0)) << "the mouse on the view-answers image";
    // Only gives the cursor time to change; the expectation after it reports the failure with the
    // place's name, which is empty here.
    waitFor(kReactTimeoutMs, [&] { return bool(handCursorShows(x().cursor(), "")); });
    EXPECT_TRUE(handCursorShows(x().cursor(), "questions page, view-answers image"));

    moveTo(layout::kQuestionsReturn + QPoint(37, 30));
    EXPECT_TRUE(waitForImages(1, 1)) << "the mouse straight from the view-answers image onto the return image";

    // Both images are highlighted at this point, so this one move has to reset the two together.
    moveTo(kBareQuestionsPage);
    EXPECT_TRUE(waitForImages(0, 0)) << "the mouse on the bare page";
}


} // namespace
} // namespace qelmora::e2e
