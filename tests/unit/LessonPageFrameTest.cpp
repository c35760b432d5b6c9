/*
 * Runs the behaviour that the four lesson pages share through their common base: loading, hover
 * highlighting, the hand cursor, the click that unloads, and closing by request. Two tests build
 * every page from a table of factories, while the others use one concrete page each. State is read
 * back through the hover flag and through the identity of the picture shown, both of which must
 * change together. Some tests call the handlers directly, and one sends mouse events through an
 * exposed window to check the routing to controls as well.
 */
#include "LessonTestSupport.h"
#include "common/DataFileNames.h"
#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/UseFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "support/CloseRequests.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qelmora;
using platform::kFalse;
using platform::kTrue;
using qelmora::testing::CloseRequest;
using qelmora::testing::kCloseRequests;

namespace {
// Pairs a page with the place its return image must take, so one loop can drive different classes
// through the base pointer that make returns.
struct PageKind {
    const char* name;
    std::function<std::unique_ptr<pages::LessonPageFrame>(const platform::PageContext&, const common::SharedPictures&)>
        make;
    // Only the top left corner is kept per page, because the size is the picture's own and the
    // same on every page.
    QPoint imgexitPixels;
};

const PageKind kPageKinds[] = {
    {"subfrm", [](const auto& context, const auto& shared) { return std::make_unique<pages::SubFrm>(context, shared); },
     {288, 416}},
    {"sikaoFrm",
     [](const auto& context, const auto& shared) { return std::make_unique<pages::SikaoFrm>(context, shared); },
     {344, 392}},
    {"xiaojiefrm",
     [](const auto& context, const auto& shared) { return std::make_unique<pages::XiaojieFrm>(context, shared); },
     {288, 432}},
    {"useFrm", [](const auto& context, const auto& shared) { return std::make_unique<pages::UseFrm>(context, shared); },
     {288, 440}},
};

class LessonPageFrameTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    // Callers compare the pointers behind the result, so an equal copy of a picture would not pass
    // for the shared one.
    const platform::PictureRef& shown(const pages::LessonPageFrame& page) const
    {
        return page.Imgexit().picture();
    }

    // Handed to each page by reference. The pages are locals of the test bodies, so they are
    // destroyed before this member.
    common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
};
} // namespace

TEST_F(LessonPageFrameTest, EveryPageLoadsWithItsReturnImageNormalAtItsPlace)
{
    for (const PageKind& kind : kPageKinds) {
        SCOPED_TRACE(kind.name);
        auto page = kind.make(context(), shared);
        page->load();
        ASSERT_TRUE(page->isLoaded());
        EXPECT_EQ(page->BlnImgexit(), kTrue);
        // The very picture object of the start page, at its own size from the design corner.
        EXPECT_EQ(shown(*page).get(), shared.Imgexit()[0].get());
        // For subfrm this is the corner (288, 416) with 75 x 59 pixels, so the last covered pixel
        // is (362, 474).
        EXPECT_EQ(page->Imgexit().geometry(), QRect(kind.imgexitPixels, QSize(75, 59)));
        EXPECT_FALSE(page->Imgexit().mousePointerPicture());
        EXPECT_EQ(page->form().size(), QSize(661, 508));
    }
}

TEST_F(LessonPageFrameTest, HoverFlagFollowsTheStateTable)
{
    pages::SubFrm page(context(), shared);
    enum class Event { Load, MoveImgexit, MovePage, MoveLabel };
    struct Step {
        Event event;
        platform::Flag flag;
    };
    // Each row gives an event and the flag expected after it. Rows depend on the ones before: the
    // second MovePage only shows that a normal image stays normal because the first already
    // restored it.
    const Step steps[] = {
        {Event::Load, kTrue},
        {Event::MovePage, kTrue},     // nothing to restore
        {Event::MoveImgexit, kFalse},
        {Event::MoveImgexit, kFalse}, // stays highlighted
        {Event::MoveLabel, kFalse},   // a label is no move over the page
        {Event::MovePage, kTrue},
        {Event::MovePage, kTrue},
        {Event::MoveImgexit, kFalse},
        {Event::Load, kTrue},         // whatever the state, Load makes it normal
    };
    // The page is loaded once here; the Load rows then call the handler again on the same loaded
    // page, with no unload between.
    page.load();
    for (const Step& step : steps) {
        switch (step.event) {
        case Event::Load: page.Load(); break;
        case Event::MoveImgexit: page.Imgexit_MouseMove(); break;
        case Event::MovePage: page.Form_MouseMove(); break;
        // Emits the label's own signal instead of calling a page handler, so anything connected to
        // it would run and show in the flag.
        case Event::MoveLabel: emit page.lblChangshi(1).mouseMoved(); break;
        }
        EXPECT_EQ(page.BlnImgexit(), step.flag);
        // Index 0 is the normal picture and index 1 the highlighted one, so kTrue selects 0 and
        // kFalse selects 1.
        EXPECT_EQ(shown(page).get(), shared.Imgexit()[step.flag == kTrue ? 0 : 1].get());
    }
}

TEST_F(LessonPageFrameTest, HandCursorFromTheFirstMoveOverTheImageUntilTheNextShowing)
{
    pages::XiaojieFrm page(context(), shared);
    page.load();
    page.Imgexit_MouseMove();
    EXPECT_EQ(page.Imgexit().mousePointerPicture().get(), shared.ImgMouse().get());
    // Leaving the image takes back its highlight but not its cursor, so the two are separate
    // state.
    page.Form_MouseMove();
    EXPECT_EQ(page.Imgexit().mousePointerPicture().get(), shared.ImgMouse().get());
    page.Imgexit_MouseMove();
    EXPECT_EQ(page.Imgexit().mousePointerPicture().get(), shared.ImgMouse().get());

    page.Imgexit_Click();
    page.load();
    EXPECT_FALSE(page.Imgexit().mousePointerPicture());
}

TEST_F(LessonPageFrameTest, ClickPlaysTheSoundAndUnloadsANewWindowComesNormal)
{
    dir.write(common::kClickSoundFile, "RIFF");
    pages::UseFrm page(context(), shared);
    page.load();
    page.Imgexit_MouseMove();
    // The guarded pointer turns null when the window is destroyed, which a plain pointer could not
    // show.
    QPointer<platform::Form> firstWindow = &page.form();

    page.Imgexit_Click();
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(sound.played, QStringList{dir.filePath(common::kClickSoundFile)});
    // Deferred deletes wait for event processing, so they are delivered here before the pointer is
    // checked.
    qelmora::testing::processDeferredDeletes();
    EXPECT_FALSE(firstWindow) << "the window and its controls go with the unload";

    page.load();
    EXPECT_EQ(page.BlnImgexit(), kTrue);
    EXPECT_EQ(shown(page).get(), shared.Imgexit()[0].get());

    // Without the sound file the click is silent and still unloads.
    QFile::remove(dir.filePath(common::kClickSoundFile));
    page.Imgexit_Click();
    EXPECT_FALSE(page.isLoaded());
    // Still the one entry from the first click, as the list is not cleared between the two.
    EXPECT_EQ(sound.played.size(), 1);
}

TEST_F(LessonPageFrameTest, RealMouseEventsReachTheControlUnderThePointer)
{
    dir.write(common::kClickSoundFile, "RIFF");
    pages::SubFrm page(context(), shared);
    page.load();
    platform::Form& form = page.form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Control positions are relative to this inner surface, not to the form, so click points are
    // mapped to the form first.
    QWidget* inside = form.surface();
    const QPoint corner = page.Imgexit().pos();
    // Clicks go through the window, which hands them to the widget under the pointer.
    auto clickAt = [&](QPoint insidePoint) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inside->mapTo(&form, insidePoint));
    };

    QTest::mouseMove(inside, corner + QPoint(30, 30));
    EXPECT_EQ(page.BlnImgexit(), kFalse);
    EXPECT_EQ(page.Imgexit().mousePointerPicture().get(), shared.ImgMouse().get());
    // The simulated pointer jumps straight from the picture to the label, without crossing the
    // bare page, which would reset the flag.
    QTest::mouseMove(inside, page.lblChangshi(1).geometry().center());
    EXPECT_EQ(page.BlnImgexit(), kFalse) << "a move over a label leaves the return image highlighted";
    QTest::mouseMove(inside, QPoint(600, 30));
    EXPECT_EQ(page.BlnImgexit(), kTrue);

    // Inside the design size (89 x 33) but right of the 75 x 59 picture: the bare page.
    const QPoint besidePicture = corner + QPoint(80, 10);
    // Highlights the image again, so that the kTrue below can only come from the move beside the
    // picture: x offset 80 is past its width of 75.
    QTest::mouseMove(inside, corner + QPoint(30, 30));
    QTest::mouseMove(inside, besidePicture);
    EXPECT_EQ(page.BlnImgexit(), kTrue);
    clickAt(besidePicture);
    EXPECT_TRUE(page.isLoaded());
    EXPECT_TRUE(sound.played.isEmpty());

    // Below the design height but on the picture: the return image.
    clickAt(corner + QPoint(30, 50));
    EXPECT_FALSE(page.isLoaded());
    EXPECT_EQ(sound.played.size(), 1);
}

// Alt+F4 or a window manager's close unloads a shown page as its return image
// does, without the click sound: the modal showing ends, nothing blocks the
// start page any more, and the next showing is in the design state.
TEST_F(LessonPageFrameTest, ACloseRequestUnloadsThePageAsItsReturnImageDoesButSilently)
{
    dir.write(common::kClickSoundFile, "RIFF");
    for (const PageKind& kind : kPageKinds) {
        for (CloseRequest request : kCloseRequests) {
            SCOPED_TRACE(std::string(kind.name) + ", " + name(request));
            auto page = kind.make(context(), shared);
            page->openModal();
            const QPointer<platform::Form> shownWindow =
                qobject_cast<platform::Form*>(QApplication::activeModalWidget());
            bool closed = false;
            bool unloaded = false;
            // Records a failure instead of asserting, because an early return would skip the
            // unload below and leave a modal window to block later tests.
            if (!shownWindow || shownWindow != &page->form()) {
                ADD_FAILURE() << "the page is shown modally";
            } else {
                page->Imgexit_MouseMove(); // left with its return image highlighted
                closed = requestClose(*shownWindow, request);
                // Read before the unconditional unload below, which would otherwise hide a close
                // request that did nothing.
                unloaded = !page->isLoaded();
            }
            page->unload(); // never leave a modal page behind
            EXPECT_TRUE(closed);
            EXPECT_TRUE(unloaded);
            EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the start page takes input again";
            EXPECT_TRUE(sound.played.isEmpty()) << "only the return image's click plays the sound";
            qelmora::testing::processDeferredDeletes();
            EXPECT_FALSE(shownWindow) << "the window and its controls go with the unload";

            page->openModal();
            if (!page->isLoaded()) {
                ADD_FAILURE() << "the page is shown again";
            } else {
                EXPECT_EQ(page->BlnImgexit(), kTrue);
                EXPECT_EQ(shown(*page).get(), shared.Imgexit()[0].get());
                page->Imgexit_Click();
            }
            page->unload();
            EXPECT_FALSE(page->isLoaded());
            EXPECT_EQ(sound.played.size(), 1) << "the return image still clicks";
            // The recorder is shared by all rounds of both loops, so it is emptied for the next
            // round's check that closing is silent.
            sound.played.clear();
            qelmora::testing::processDeferredDeletes();
        }
    }
}
