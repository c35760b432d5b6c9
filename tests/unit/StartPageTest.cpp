/*
 * Exercises the start page's menu through direct handler calls, simulated mouse moves and requests
 * to close its window. The effects are read back from the colours of the entries, the recorded
 * requests, the sounds and the messages. RecordingMenuActions takes the place of the program
 * behind the menu, so a choice ends as a value in a list and the page stays as it is. The fixture
 * supplies one loaded page; cases that use up a page, or need the real message box, build their
 * own StartFrm. A last case checks the shared pictures with no page at all.
 */
#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ModalMessageBox.h"
#include "platform/Shape.h"
#include "support/CloseRequests.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

using namespace qelmora;
using platform::ColorValue;
using qelmora::testing::CloseRequest;
using qelmora::testing::kCloseRequests;
using qelmora::testing::RecordedMessage;

namespace {
// White is an entry at rest and red the highlighted one; highlighted() fails on any other colour.
constexpr ColorValue kWhite = ColorValue::rgb(255, 255, 255);
constexpr ColorValue kRed = ColorValue::rgb(255, 0, 0);

// An empty tag, so that ending the program and showing a page can stand in one list in the order
// they were asked for.
struct EndProgram {};
using MenuRequest = std::variant<app::MenuPage, EndProgram>;

class RecordingMenuActions final : public app::MenuActions {
public:
    void showPage(app::MenuPage page) override { requests.emplace_back(page); }
    void endProgram() override { requests.emplace_back(EndProgram{}); }
    std::vector<MenuRequest> requests;
};

// Ends every message box still shown, so that a failing case cannot wait for ever.
void closeEveryMessageBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Ending a modal box also ends the event loop nested in it, so the call that showed the
        // box returns to its test.
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            box->done(QMessageBox::Ok);
    }
}

// The test context is a base class and so is built before the page that uses it and destroyed
// after it.
class StartPageTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    StartPageTest() { page.load(); }

    // -1 when no entry is highlighted; fails when more than one is.
    int highlighted() const
    {
        // The checks are EXPECTs because an ASSERT needs a function returning void. With two red
        // entries the test fails and the later index is returned.
        int found = -1;
        for (int i = 0; i < app::StartFrm::kMenuEntries; ++i) {
            const ColorValue color = page.Lblmeun(i).foreColor();
            EXPECT_TRUE(color == kWhite || color == kRed) << "entry " << i;
            if (color == kRed) {
                EXPECT_EQ(found, -1) << "two entries highlighted";
                found = i;
            }
        }
        return found;
    }

    // Declared before the page, which is given a reference to it and must not outlive it.
    RecordingMenuActions actions;
    app::StartFrm page{context(), actions};
};
} // namespace

TEST_F(StartPageTest, DesignPlacesInPixels)
{
    // The entries are 19 high and mostly 32 apart: entry 0 covers y 32 to 50 and entry 1 starts at
    // 64, which leaves a strip of 13 pixels between them. The mouse tests below aim at these
    // places.
    const int tops[] = {32, 64, 96, 128, 160, 200};
    for (int i = 0; i < app::StartFrm::kMenuEntries; ++i)
        EXPECT_EQ(page.Lblmeun(i).geometry(), QRect(24, tops[i], 81, 19)) << i;
    EXPECT_EQ(page.Shape1().geometry(), QRect(16, 16, 97, 217));
    EXPECT_EQ(page.Image1().pos(), QPoint(112, 64));
    EXPECT_EQ(page.Image2().pos(), QPoint(16, 424));
    const QPoint credits[] = {{288, 264}, {288, 304}, {224, 392}, {288, 344}, {112, 440}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page.Label1(i).pos(), credits[i]) << i;
    EXPECT_EQ(page.Label2().geometry(), QRect(112, 456, 97, 33));

    EXPECT_EQ(page.Lblmeun(3).caption(), "小　　结");
    EXPECT_EQ(page.Label1(0).caption(), "创　　意：Sarkelin");
    EXPECT_EQ(page.Label1(2).caption(), "Brakmoor  2001年1月6日");
    EXPECT_TRUE(page.Label1(3).caption().startsWith("开发工具："));
    EXPECT_EQ(page.Label1(4).caption(), "Version 1.10");
    // Credit lines grow to one line of their text; the thank-you line wraps.
    EXPECT_EQ(page.Label1(0).lines().size(), 1);
    EXPECT_EQ(page.Label1(0).height(), 21);
    EXPECT_GT(page.Label2().lines().size(), 1);
}

TEST_F(StartPageTest, MenuHighlightFollowsTheStateTable)
{
    ASSERT_EQ(highlighted(), -1);
    // Must hold for the pointer comparison at the end, which two null pictures would pass as well.
    ASSERT_TRUE(page.sharedPictures().ImgMouse());
    for (int i = 0; i < app::StartFrm::kMenuEntries; ++i)
        EXPECT_FALSE(page.Lblmeun(i).mousePointerPicture()) << "no pointer picture before the first highlight";

    enum class Move { Entry, Page, Banner };
    struct Step { Move move; int entry; int expected; };
    // The steps run in order on one page, each from the state the last one left. Entry is -1 where
    // the move has no index. Entry 3 is left out on purpose, for the check after the loop.
    const Step steps[] = {
        {Move::Entry, 0, 0},
        {Move::Entry, 0, 0},   // moves inside the highlighted label change nothing
        {Move::Page, -1, -1},  // the strip of shape between two labels is bare page
        {Move::Entry, 1, 1},
        {Move::Entry, 4, 4},   // a jump straight onto another entry
        {Move::Banner, -1, -1},
        {Move::Banner, -1, -1},
        {Move::Entry, 5, 5},
        {Move::Entry, 2, 2},
        {Move::Page, -1, -1},
    };
    for (const Step& step : steps) {
        switch (step.move) {
        case Move::Entry: page.Lblmeun_MouseMove(static_cast<platform::Int16>(step.entry)); break;
        case Move::Page: page.Form_MouseMove(); break;
        case Move::Banner: page.Image1_MouseMove(); break;
        }
        EXPECT_EQ(highlighted(), step.expected);
    }
    // The hand cursor, once given, stays; the very picture of ImgMouse.
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_EQ(page.Lblmeun(i).mousePointerPicture().get(), page.sharedPictures().ImgMouse().get()) << i;
    // Entry 3 was never highlighted, so it has no hand cursor: the picture is given on an entry's
    // first highlight and not to all entries together.
    EXPECT_FALSE(page.Lblmeun(3).mousePointerPicture());
}

TEST_F(StartPageTest, RealMouseMovesAreRoutedToTheControlUnderThePointer)
{
    platform::Form& form = page.form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Points are relative to this surface, the same pixels as in the design test.
    QWidget* inside = form.surface();
    auto moveTo = [&](QPoint insidePoint) { QTest::mouseMove(inside, insidePoint); };

    moveTo(QPoint(60, 40)); // inside entry 0
    EXPECT_EQ(highlighted(), 0);
    // Entry 0 ends at y 50 and entry 1 starts at 64, so 56 hits neither label, and the shape
    // around them counts as bare page.
    moveTo(QPoint(60, 56)); // the shape strip between entries 0 and 1
    EXPECT_EQ(highlighted(), -1);
    moveTo(QPoint(60, 72));
    EXPECT_EQ(highlighted(), 1);
    moveTo(QPoint(60, 170)); // straight onto entry 4
    EXPECT_EQ(highlighted(), 4);
    moveTo(QPoint(50, 450)); // the lotus picture keeps the highlight
    EXPECT_EQ(highlighted(), 4);
    moveTo(page.Label1(0).geometry().center()); // so does a credit line
    EXPECT_EQ(highlighted(), 4);
    moveTo(page.Label2().geometry().center());
    EXPECT_EQ(highlighted(), 4);
    moveTo(QPoint(600, 480)); // bare page
    EXPECT_EQ(highlighted(), -1);
    // Highlights an entry again, since the move before cleared it and the banner would have
    // nothing to reset.
    moveTo(QPoint(60, 205));
    EXPECT_EQ(highlighted(), 5);
    moveTo(page.Image1().geometry().center()); // the banner resets it
    EXPECT_EQ(highlighted(), -1);
    form.hide();
}

TEST_F(StartPageTest, DispatchByIndex)
{
    dir.write(common::kClickSoundFile, "RIFF");
    // Without a readme file entry 4 shows a message and sends no request, and the list would be
    // one short.
    dir.write(common::kReadmeFile, "说明\r\n");
    // Valid entries are 0 to 5; 6 and the -1 after the loop lie just outside and must send
    // nothing.
    for (int i = 0; i <= 6; ++i)
        page.Lblmeun_Click(static_cast<platform::Int16>(i));
    page.Lblmeun_Click(-1);

    const std::vector<MenuRequest> expected = {
        app::MenuPage::PoetIntroduction, app::MenuPage::Animation, app::MenuPage::Questions,
        app::MenuPage::Summary, app::MenuPage::Instructions, EndProgram{},
    };
    ASSERT_EQ(actions.requests.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actions.requests[i].index(), expected[i].index()) << i;
    // Stops before the last request: it holds EndProgram, and std::get for a page would throw on
    // it.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(std::get<app::MenuPage>(actions.requests[i]), std::get<app::MenuPage>(expected[i])) << i;
    // Every click starts with the click sound, also one on an index that does nothing.
    EXPECT_EQ(sound.played.size(), 8);
}

TEST_F(StartPageTest, InstructionsNeedAReadmeFile)
{
    // The path is joined with the platform's own separator, as the message shows it to the user.
    const QString expectedText = "指定的文件" + dir.path() + QDir::separator() + "readme.txt"
                               + "没找到！请确定是否被删除。";

    page.Lblmeun_Click(4); // missing
    dir.makeDirectory(common::kReadmeFile);
    page.Lblmeun_Click(4); // a directory of that name
    ASSERT_EQ(messages.messages.size(), 2u);
    for (const RecordedMessage& message : messages.messages) {
        EXPECT_EQ(message.caption, "Qelmora");
        EXPECT_EQ(message.text, expectedText);
    }
    EXPECT_TRUE(actions.requests.empty());
    EXPECT_EQ(page.missingReadmeMessage(), expectedText);

    // The directory has to go before a file of the same name can be written; rmdir removes it
    // because it is empty.
    QDir(dir.path()).rmdir(common::kReadmeFile);
    dir.write(common::kReadmeFile, {}); // an empty file exists
    page.Lblmeun_Click(4);
    // Still the two messages from before: the third click found the file and sent its request
    // instead.
    EXPECT_EQ(messages.messages.size(), 2u);
    ASSERT_EQ(actions.requests.size(), 1u);
    EXPECT_EQ(std::get<app::MenuPage>(actions.requests[0]), app::MenuPage::Instructions);
}

TEST_F(StartPageTest, AClickedEntryStaysHighlightedUntilTheNextMove)
{
    page.Lblmeun_MouseMove(1);
    // The click is only recorded, so the page stays and its colours can be read. They are as the
    // last move left them; it takes the next move to clear them.
    page.Lblmeun_Click(1);
    EXPECT_EQ(highlighted(), 1);
    page.Form_MouseMove();
    EXPECT_EQ(highlighted(), -1);
}

TEST_F(StartPageTest, ACloseRequestEndsTheProgramAsTheQuitEntryDoes)
{
    dir.write(common::kClickSoundFile, "RIFF");
    // An accepted request unloads the form, so each kind of request gets a page and a recorder of
    // its own.
    for (CloseRequest request : kCloseRequests) {
        SCOPED_TRACE(name(request));
        RecordingMenuActions program;
        app::StartFrm start(context(), program);
        start.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&start.form()));
        // Becomes null if closing deletes the form, which the ASSERT below rules out before the
        // form is used again.
        const QPointer<platform::Form> form(&start.form());

        EXPECT_TRUE(requestClose(*form, request));
        ASSERT_EQ(program.requests.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<EndProgram>(program.requests[0]));
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isUnloaded());
        EXPECT_FALSE(form->isVisible()) << "no window is left behind";
        EXPECT_TRUE(sound.played.isEmpty()) << "only a click plays the click sound";
    }
}

TEST_F(StartPageTest, UnderAModalWindowACloseRequestIsRefused)
{
    page.Load();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.form()));
    for (CloseRequest request : kCloseRequests) {
        SCOPED_TRACE(name(request));
        platform::Form shownPage;
        // Has to be set before show(), as Qt does not apply a new modality to a window already
        // visible.
        shownPage.setWindowModality(Qt::ApplicationModal);
        shownPage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownPage));

        // A refusal must leave no trace: the page stays visible and loaded, and no request reaches
        // the menu actions.
        EXPECT_FALSE(requestClose(page.form(), request));
        EXPECT_TRUE(page.form().isVisible());
        EXPECT_FALSE(page.form().isUnloaded());
        EXPECT_TRUE(actions.requests.empty());
        EXPECT_TRUE(shownPage.isVisible()) << "the page over it stays";
        shownPage.hide();
    }
    // With nothing over it, the start page takes the request again.
    EXPECT_TRUE(requestClose(page.form(), CloseRequest::WindowSystem));
    // The count goes from 0 to 1, so none of the refused requests was kept and delivered late.
    EXPECT_EQ(actions.requests.size(), 1u);
}

TEST_F(StartPageTest, TheMissingReadmeMessageClosesAsItsOkButton)
{
    // The program's own message box, answered as the user would.
    platform::ModalMessageBox messageBox;
    // Uses the real message box in place of the recording one. The directory has no readme file,
    // so a click on entry 4 brings the box up.
    app::StartFrm start(qelmora::testing::pageContext(sound, messageBox, dir), actions);
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start.form()));
    for (CloseRequest request : kCloseRequests) {
        SCOPED_TRACE(name(request));
        bool answeredOk = false;
        // The click below does not return until the box is closed, so the answer is queued first
        // and runs in the box's own event loop. The locals it captures by reference are still
        // alive then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box to answer, any other one is closed before leaving, or the click might
            // never return.
            if (!box) {
                ADD_FAILURE() << "the message box is shown modally";
                closeEveryMessageBox();
                return;
            }
            EXPECT_EQ(box->text(), start.missingReadmeMessage());
            EXPECT_FALSE(requestClose(start.form(), request)) << "the start page under the box refuses";
            EXPECT_TRUE(requestClose(*box, request));
            // Closing the box by any of the requests has to count as pressing OK, not merely make
            // it vanish.
            answeredOk = box->clickedButton() == box->button(QMessageBox::Ok);
            closeEveryMessageBox();
        });
        start.Lblmeun_Click(4);
        EXPECT_TRUE(answeredOk);
        // A modal window left over would also block the start page in the next round.
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        EXPECT_TRUE(start.form().isVisible());
        EXPECT_TRUE(actions.requests.empty()) << "the start page goes on as before";
    }
}

TEST(SharedPictures, TheHiddenPicturesOfTheStartPage)
{
    const common::SharedPictures shared;
    for (int i : {0, 1}) {
        // ASSERT, because the pictures are dereferenced right below.
        ASSERT_TRUE(shared.Imgexit()[i]) << i;
        ASSERT_TRUE(shared.Imgview()[i]) << i;
        EXPECT_EQ(shared.Imgexit()[i]->size(), QSize(75, 59));
        EXPECT_EQ(shared.Imgview()[i]->size(), QSize(65, 56));
    }
    // Both have the same size, so only their handles show that they are two pictures and not one
    // given twice.
    EXPECT_NE(shared.Imgexit()[0]->handle(), shared.Imgexit()[1]->handle());
    ASSERT_TRUE(shared.ImgMouse());
    EXPECT_TRUE(shared.ImgMouse()->isCursor());
    EXPECT_EQ(shared.ImgMouse()->size(), QSize(32, 32));
    EXPECT_EQ(shared.ImgMouse()->hotSpot(), QPoint(6, 0));
    // The cursor built from the picture has to keep its hot spot, 6 pixels from the left on the
    // top row.
    EXPECT_EQ(shared.ImgMouse()->cursor().hotSpot(), QPoint(6, 0));
}
