#include "LessonTestSupport.h"
#include "app/Lesson.h"
#include "common/DataFileNames.h"
#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "support/CloseRequests.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qelmora;
using platform::BackStyle;
using platform::ColorValue;
using platform::kFalse;
using platform::kTrue;
using qelmora::testing::CloseRequest;

namespace {
constexpr ColorValue kButtonText = ColorValue::system(platform::SystemColor::ButtonText);

struct FontExpectation {
    int pixels;
    bool bold;
    bool italic;
    bool underline;
};

void expectFont(const platform::Label& label, FontExpectation expected)
{
    const QFont& font = label.textFont();
    EXPECT_EQ(font.pixelSize(), expected.pixels);
    EXPECT_EQ(font.bold(), expected.bold);
    EXPECT_EQ(font.italic(), expected.italic);
    EXPECT_EQ(font.underline(), expected.underline);
}

class LessonPagesTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
};
} // namespace

TEST_F(LessonPagesTest, PoetPageDesign)
{
    pages::SubFrm page(context(), shared);
    page.load();
    const platform::Label& heading = page.lblChangshi(0);
    const platform::Label& biography = page.lblChangshi(1);

    // The heading grows to the right on one line.
    EXPECT_EQ(heading.pos(), QPoint(200, 72));
    EXPECT_EQ(heading.lines(), QStringList{"Feyrith简介"});
    EXPECT_EQ(heading.height(), 48);
    expectFont(heading, {48, true, false, true});
    EXPECT_EQ(heading.textFont().family(), "方正魏碑简体");
    EXPECT_EQ(heading.foreColor(), ColorValue::rgb(255, 0, 0));

    // The biography keeps its size and wraps into five lines of at most fifteen characters.
    EXPECT_EQ(biography.geometry(), QRect(80, 184, 504, 185));
    expectFont(biography, {32, true, false, false});
    EXPECT_EQ(biography.textFont().family(), "宋体");
    EXPECT_EQ(biography.foreColor(), kButtonText);
    EXPECT_EQ(biography.lines().size(), 5);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(biography.lines()[i].size(), 15) << "line " << i;
    EXPECT_EQ(biography.lines().join(QString()), biography.caption());
    EXPECT_LE(biography.lines().size() * 32, biography.height()) << "all lines within the label";

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(page.lblChangshi(i).backStyle(), BackStyle::Transparent) << i;
    EXPECT_FALSE(heading.geometry().intersects(biography.geometry()));
    EXPECT_FALSE(biography.geometry().intersects(page.Imgexit().geometry()));
}

TEST_F(LessonPagesTest, QuestionsPageDesignAfterLoad)
{
    pages::SikaoFrm page(context(), shared);
    page.load();

    // Tops, and heights as the wrapped captions need them: question 1 and
    // answers 1 and 2 take two lines.
    const QRect expected[] = {
        {88, 88, 467, 42}, {88, 144, 467, 40}, {88, 208, 467, 21},
        {88, 240, 467, 40}, {88, 312, 467, 21}, {88, 352, 467, 20},
    };
    for (int i = 0; i < pages::SikaoFrm::kThinkLabels; ++i) {
        SCOPED_TRACE(i);
        const platform::Label& label = page.lblthink(i);
        const bool question = i % 2 == 0;
        EXPECT_EQ(label.geometry(), expected[i]);
        expectFont(label, {question ? 21 : 20, false, false, false});
        EXPECT_EQ(label.textFont().family(), question ? "黑体" : "宋体");
        EXPECT_EQ(label.foreColor(), question ? ColorValue::rgb(128, 0, 0) : kButtonText);
        EXPECT_EQ(label.backStyle(), BackStyle::Transparent);
        EXPECT_EQ(label.isHidden(), !question) << "answers hidden after Load";
        if (!question) {
            EXPECT_TRUE(label.caption().startsWith("　")) << "an answer begins with an ideographic space";
        }
        const int nextTop = i + 1 < pages::SikaoFrm::kThinkLabels ? expected[i + 1].top() : 392;
        EXPECT_LT(label.geometry().bottom(), nextTop) << "ends above the next label";
    }
    EXPECT_EQ(page.lblthink(0).caption().left(2), "１．");
    EXPECT_EQ(page.lblthink(5).caption(), "　“沉醉”一词。");
    EXPECT_EQ(page.Imgview().geometry(), QRect(224, 392, 65, 56));
    EXPECT_EQ(page.Imgview().picture().get(), shared.Imgview()[0].get());
    EXPECT_EQ(page.BlnImgview(), kTrue);
}

TEST_F(LessonPagesTest, AnswersHiddenAtEveryLoadAndShownByTheClick)
{
    dir.write(common::kClickSoundFile, "RIFF");
    pages::SikaoFrm page(context(), shared);
    auto answersShown = [&] {
        int shown = 0;
        for (int i : {1, 3, 5})
            shown += page.lblthink(i).isHidden() ? 0 : 1;
        return shown;
    };

    page.load();
    EXPECT_EQ(answersShown(), 0);
    std::vector<QRect> before;
    for (int i = 0; i < pages::SikaoFrm::kThinkLabels; ++i)
        before.push_back(page.lblthink(i).geometry());

    page.Imgview_Click();
    EXPECT_EQ(answersShown(), 3);
    EXPECT_EQ(sound.played.size(), 1);
    page.Imgview_Click(); // again: the sound, and nothing else
    EXPECT_EQ(answersShown(), 3);
    EXPECT_EQ(sound.played.size(), 2);
    for (int i = 0; i < pages::SikaoFrm::kThinkLabels; ++i)
        EXPECT_EQ(page.lblthink(i).geometry(), before[i]) << "showing the answers moves no label";
    EXPECT_EQ(page.BlnImgview(), kTrue);
    EXPECT_EQ(page.Imgview().picture().get(), shared.Imgview()[0].get());

    // Leaving and coming back hides them again.
    page.Imgview_MouseMove();
    page.Imgexit_MouseMove();
    page.Imgexit_Click();
    page.load();
    EXPECT_EQ(answersShown(), 0);
    EXPECT_EQ(page.BlnImgview(), kTrue);
    EXPECT_EQ(page.BlnImgexit(), kTrue);
    EXPECT_EQ(page.Imgview().picture().get(), shared.Imgview()[0].get());
    EXPECT_EQ(page.Imgexit().picture().get(), shared.Imgexit()[0].get());
    // Load itself hides them, also within a showing.
    page.ShowAnswers();
    page.Load();
    EXPECT_EQ(answersShown(), 0);
}

TEST_F(LessonPagesTest, QuestionsPageHoverFlagsAreIndependent)
{
    pages::SikaoFrm page(context(), shared);
    page.load();
    enum class Event { MoveView, MoveExit, MovePage, MoveLabel };
    struct Step {
        Event event;
        platform::Flag view;
        platform::Flag exit;
    };
    const Step steps[] = {
        {Event::MovePage, kTrue, kTrue},
        {Event::MoveView, kFalse, kTrue},
        {Event::MoveExit, kFalse, kFalse}, // straight from one image onto the other: both highlighted
        {Event::MoveView, kFalse, kFalse},
        {Event::MoveLabel, kFalse, kFalse},
        {Event::MovePage, kTrue, kTrue},  // the bare page returns both
        {Event::MoveExit, kTrue, kFalse},
        {Event::MovePage, kTrue, kTrue},
    };
    for (const Step& step : steps) {
        switch (step.event) {
        case Event::MoveView: page.Imgview_MouseMove(); break;
        case Event::MoveExit: page.Imgexit_MouseMove(); break;
        case Event::MovePage: page.Form_MouseMove(); break;
        case Event::MoveLabel: emit page.lblthink(0).mouseMoved(); break;
        }
        EXPECT_EQ(page.BlnImgview(), step.view);
        EXPECT_EQ(page.BlnImgexit(), step.exit);
        EXPECT_EQ(page.Imgview().picture().get(), shared.Imgview()[step.view == kTrue ? 0 : 1].get());
        EXPECT_EQ(page.Imgexit().picture().get(), shared.Imgexit()[step.exit == kTrue ? 0 : 1].get());
    }
    EXPECT_EQ(page.Imgview().mousePointerPicture().get(), shared.ImgMouse().get());
}

TEST_F(LessonPagesTest, QuestionsPageRealMouseMovesOverHiddenAnswersAreOverThePage)
{
    pages::SikaoFrm page(context(), shared);
    page.load();
    platform::Form& form = page.form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* inside = form.surface();

    QTest::mouseMove(inside, page.Imgview().geometry().center());
    QTest::mouseMove(inside, page.Imgexit().geometry().center());
    EXPECT_EQ(page.BlnImgview(), kFalse);
    EXPECT_EQ(page.BlnImgexit(), kFalse);
    QTest::mouseMove(inside, page.lblthink(4).geometry().center()); // a visible question
    EXPECT_EQ(page.BlnImgexit(), kFalse);
    QTest::mouseMove(inside, page.lblthink(5).geometry().center()); // where the hidden answer stands
    EXPECT_EQ(page.BlnImgview(), kTrue);
    EXPECT_EQ(page.BlnImgexit(), kTrue);
    form.hide();
}

TEST_F(LessonPagesTest, SummaryChartDesign)
{
    pages::XiaojieFrm page(context(), shared);
    page.load();

    EXPECT_EQ(page.Label1(0).pos(), QPoint(64, 128));
    EXPECT_EQ(page.Label1(1).pos(), QPoint(64, 312));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.Label1(i).lines().size(), 1);
        EXPECT_EQ(page.Label1(i).height(), 29);
        expectFont(page.Label1(i), {29, true, false, false});
        EXPECT_EQ(page.Label1(i).foreColor(), ColorValue::rgb(128, 0, 0));
        EXPECT_EQ(page.Label1(i).backStyle(), BackStyle::Transparent);
    }
    EXPECT_EQ(page.Label1(0).caption().count("—>"), 4);
    // At the design font's measures.
    EXPECT_EQ(page.Label1(0).width(), 479);
    EXPECT_EQ(page.Label1(1).width(), 91);

    const QRect places[] = {
        {168, 104, 41, 75}, {256, 72, 49, 147}, {448, 112, 41, 75},
        {536, 64, 41, 147}, {352, 72, 49, 147}, {168, 272, 217, 115},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const platform::Label& label = page.Label2(i);
        EXPECT_EQ(label.geometry(), places[i]);
        expectFont(label, {35, true, true, false});
        EXPECT_EQ(label.foreColor(), kButtonText);
        EXPECT_EQ(label.backStyle(), BackStyle::Transparent);
    }
    // The vertical texts: one character a line, from the top down.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QString text = page.Label2(i).caption();
        QStringList oneEach;
        for (QChar c : text)
            oneEach << QString(c);
        EXPECT_EQ(page.Label2(i).lines(), oneEach);
    }
    // Left to right the columns tell the story.
    EXPECT_LT(page.Label2(1).x(), page.Label2(4).x());
    EXPECT_LT(page.Label2(4).x(), page.Label2(2).x());

    const QStringList feeling = page.Label2(5).lines();
    ASSERT_EQ(feeling.size(), 3);
    for (const QString& line : feeling)
        EXPECT_TRUE(line.startsWith("热爱")) << line.toStdString();
    EXPECT_EQ(feeling[2], "热爱美好事物");

    // The bracket: upright at x 152 from row 288 to 368, strokes reaching x 168.
    EXPECT_EQ(page.Line1().from(), QPoint(152, 288));
    EXPECT_EQ(page.Line1().to(), QPoint(152, 368));
    EXPECT_EQ(page.Line2().from(), QPoint(168, 288));
    EXPECT_EQ(page.Line2().to(), QPoint(152, 288));
    EXPECT_EQ(page.Line3().from(), QPoint(152, 368));
    EXPECT_EQ(page.Line3().to(), QPoint(168, 368));
}

// The row head's four arrows, drawn, fall where the design has them, each
// between the two columns it joins.
TEST_F(LessonPagesTest, SummaryArrowsStandBetweenTheColumns)
{
    pages::XiaojieFrm page(context(), shared);
    page.load();
    // The arrows alone, and the columns alone, on the page's green.
    auto drawnWith = [&](bool arrows, bool columns) {
        page.Label1(0).setVisible(arrows);
        for (int i = 0; i < 5; ++i)
            page.Label2(i).setVisible(columns);
        return page.form().surface()->grab().toImage();
    };
    const QImage arrows = drawnWith(true, false);
    const QImage columns = drawnWith(false, true);
    // How much of a pixel the ink covers, from how little of the green is left.
    auto ink = [](const QImage& image, int x, int y) { return 1.0 - image.pixelColor(x, y).green() / 128.0; };
    const QRect row = page.Label1(0).geometry();

    // The columns that arrow ink reaches right of the two ideographic spaces,
    // grouped into arrows where the gap is less than a half-width cell.
    std::vector<std::pair<int, int>> spans;
    for (int x = 154; x < arrows.width(); ++x) {
        bool inked = false;
        for (int y = row.top(); y <= row.bottom() && !inked; ++y)
            inked = ink(arrows, x, y) > 0.25;
        if (!inked)
            continue;
        if (!spans.empty() && x - spans.back().second < 16)
            spans.back().second = x;
        else
            spans.emplace_back(x, x);
    }
    const std::pair<int, int> design[] = {{214, 260}, {308, 354}, {402, 448}, {496, 542}};
    ASSERT_EQ(spans.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_GE(spans[i].first, design[i].first - 2);
        EXPECT_LE(spans[i].second, design[i].second + 2);
        EXPECT_GT(spans[i].second - spans[i].first, 30) << "the dash and its head";
    }

    // Each dash runs in the gap between two columns, over none of their
    // letters; its head ends at the next column, as the design has it.
    for (const auto& [left, right] : design) {
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = left; x < left + 30; ++x)
                ASSERT_FALSE(ink(arrows, x, y) > 0.25 && ink(columns, x, y) > 0.25)
                    << "the dash of the arrow at " << left << " runs over a letter at " << x << "," << y;
    }
}

TEST_F(LessonPagesTest, SummaryMoveOverABracketLineIsOverThePage)
{
    pages::XiaojieFrm page(context(), shared);
    page.load();
    platform::Form& form = page.form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* inside = form.surface();

    QTest::mouseMove(inside, page.Imgexit().geometry().center());
    QTest::mouseMove(inside, page.Label2(3).geometry().center());
    EXPECT_EQ(page.BlnImgexit(), kFalse);
    QTest::mouseMove(inside, QPoint(152, 300)); // on the upright, above the row head "抒情："
    EXPECT_EQ(page.BlnImgexit(), kTrue);
    form.hide();
}

// Each menu entry opens its page modally; its return image brings the menu back.
TEST_F(LessonPagesTest, MenuEntriesOpenTheirPagesAndReturn)
{
    dir.write(common::kReadmeFile, "说明\r\n");
    app::Lesson lesson(context());
    struct Entry {
        app::MenuPage page;
        QPoint imgexit;
    };
    const Entry entries[] = {
        {app::MenuPage::PoetIntroduction, {288, 416}},
        {app::MenuPage::Questions, {344, 392}},
        {app::MenuPage::Summary, {288, 432}},
        {app::MenuPage::Instructions, {288, 440}},
        {app::MenuPage::Questions, {344, 392}}, // a second showing
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(static_cast<int>(entry.page));
        bool clickedReturn = false;
        // Once the page shows, before the menu waits for it.
        const QMetaObject::Connection whenOpened =
            QObject::connect(&lesson.page(entry.page), &platform::Page::opened, [&] {
                auto* form = qobject_cast<platform::Form*>(QApplication::activeModalWidget());
                ASSERT_TRUE(form) << "the page is shown modally";
                auto* image = qobject_cast<platform::Image*>(form->surface()->childAt(entry.imgexit));
                if (image && image->pos() == entry.imgexit) {
                    clickedReturn = true;
                    emit image->clicked();
                }
                if (!form->isUnloaded())
                    form->unload(); // never leave the test waiting
            });
        lesson.showPage(entry.page);
        QObject::disconnect(whenOpened);
        EXPECT_TRUE(clickedReturn);
        qelmora::testing::processDeferredDeletes();
    }
}

// The program ends with status 0 and its sound output closed, whether through
// the quit entry or a close request to the start page.
TEST_F(LessonPagesTest, TheProgramEndsWithStatusZeroAtTheQuitEntryOrAStartPageCloseRequest)
{
    // As the program has it: closing a window does not by itself end the run.
    const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);

    enum class End { QuitEntry, WindowSystemClose, WidgetClose };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {
        {"quit entry", End::QuitEntry},
        {"window system close", End::WindowSystemClose},
        {"widget close", End::WidgetClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound.shutdowns = 0;
        app::Lesson lesson(context());
        lesson.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lesson.startPage().form()));
        QTimer::singleShot(0, [&] {
            switch (c.end) {
            case End::QuitEntry: lesson.startPage().Lblmeun_Click(5); break;
            case End::WindowSystemClose: requestClose(lesson.startPage().form(), CloseRequest::WindowSystem); break;
            case End::WidgetClose: requestClose(lesson.startPage().form(), CloseRequest::Widget); break;
            }
        });
        // Only so that a program that does not end cannot hold up the run.
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        bound.start(20'000);

        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_EQ(sound.shutdowns, 1) << "the sound output is closed as the program ends";
    }
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
}
