// The one lifecycle every page follows: a window made anew at each loading,
// one unload behind every way out, one notification of it, and a modal
// showing that ends with it.
#include "platform/Page.h"
#include "support/CloseRequests.h"
#include "support/TestDoubles.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

using namespace qelmora;
using qelmora::testing::CloseRequest;
using qelmora::testing::kCloseRequests;

namespace {
// A page of one control that counts what the lifecycle asks of it.
class CountingPage final : public platform::Page {
public:
    explicit CountingPage(const platform::PageContext& context)
        : Page(context)
    {
        // Counts through the signal rather than an override, so a missing or doubled notification
        // shows up in the number.
        connect(this, &Page::unloaded, this, [this] { ++unloads; });
    }

    void Load() override
    {
        ++loads;
        // Noted at the moment of the call, since the pointer changes again with the unload.
        loadedWithControl = control != nullptr;
    }

    QWidget* control = nullptr;
    int loads = 0;
    int unloads = 0;
    int releases = 0;
    bool loadedWithControl = false;

private:
    // The form's surface becomes the parent and so owns the widget, which dies with the window.
    void createControls(platform::Form& form) override { control = new QWidget(form.surface()); }
    void releaseControls() override
    {
        // Only forgets the pointer; deleting the widget here would interfere with the window that
        // owns it and is still waiting for its deletion.
        ++releases;
        control = nullptr;
    }
};

class PageTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    // The TestContext base is built before this member and destroyed after it, so the context is
    // there for the page's whole life.
    CountingPage page{context()};
};
} // namespace

TEST_F(PageTest, EveryLoadingMakesTheWindowAnewAndAnUnloadDestroysIt)
{
    EXPECT_FALSE(page.isLoaded());
    page.load();
    ASSERT_TRUE(page.isLoaded());
    EXPECT_TRUE(page.loadedWithControl) << "Load runs once the controls are made";
    const QPointer<platform::Form> first(&page.form());
    const QPointer<QWidget> firstControl(page.control);

    page.unload();
    EXPECT_FALSE(page.isLoaded());
    // The window is hidden at once but still exists, because its deletion is left to the event
    // loop. That is why it can be asked here.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(page.control, nullptr) << "the page lets go of the controls";
    // No event loop runs in this test, so the pending deletion is delivered by hand. The control
    // goes with its parent window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstControl);

    page.load();
    EXPECT_NE(&page.form(), first.data());
    EXPECT_EQ(page.loads, 2);
    EXPECT_EQ(page.unloads, 1);
    EXPECT_EQ(page.releases, 1);
    page.unload();
    page.unload(); // an unloaded page has nothing more to unload
    EXPECT_EQ(page.unloads, 2);
}

TEST_F(PageTest, LoadingALoadedPageUnloadsItsWindowFirst)
{
    page.load();
    const QPointer<platform::Form> first(&page.form());
    page.load();
    EXPECT_EQ(page.unloads, 1);
    // The old window is still waiting for its deletion, so its state can be read after the second
    // load.
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isUnloaded()) << "never two windows of one page";
    EXPECT_TRUE(page.isLoaded());
}

TEST_F(PageTest, TheModalShowingEndsWithTheUnloadWhateverItsWay)
{
    struct Way {
        const char* name;
        std::function<void(CountingPage&)> leave;
    };
    const Way ways[] = {
        {"the page's own unload", [](CountingPage& p) { p.unload(); }},
        {"a close request through the window system",
         [](CountingPage& p) { EXPECT_TRUE(requestClose(p.form(), CloseRequest::WindowSystem)); }},
        {"a close request to the widget",
         [](CountingPage& p) { EXPECT_TRUE(requestClose(p.form(), CloseRequest::Widget)); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const int unloadsBefore = page.unloads;
        bool modalWhileShown = false;
        // The handler runs inside showModal and has to leave the page, or the call would not
        // return. It notes the modal state first, as leaving ends it.
        const QMetaObject::Connection whenOpened = QObject::connect(&page, &platform::Page::opened, [&] {
            modalWhileShown = QApplication::activeModalWidget() == &page.form() && page.form().isVisible();
            way.leave(page);
        });
        page.showModal();
        // The handler refers to variables of this round, and a leftover one would run again in the
        // next round beside the new one.
        QObject::disconnect(whenOpened);
        EXPECT_TRUE(modalWhileShown);
        EXPECT_FALSE(page.isLoaded());
        EXPECT_EQ(page.unloads, unloadsBefore + 1) << "one notification";
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    }
}

TEST_F(PageTest, APageThatEndsTakesItsWindowAlong)
{
    for (bool unloadedFirst : {false, true}) {
        SCOPED_TRACE(unloadedFirst ? "unloaded, not yet deleted" : "loaded");
        // Declared outside the block so that it can tell, after the page's destructor has run,
        // whether the window is gone.
        QPointer<platform::Form> window;
        {
            CountingPage shortLived(context());
            shortLived.load();
            window = &shortLived.form();
            if (unloadedFirst)
                shortLived.unload();
        }
        // No posted events are delivered here, so even a window whose deletion was already pending
        // must have been destroyed by the page itself.
        EXPECT_FALSE(window) << "without waiting for the event loop";
    }
}
