#pragma once

#include "app/MenuActions.h"
#include "app/StartFrm.h"
#include "platform/PageContext.h"

#include <array>
#include <memory>

namespace qelmora::platform {
class Page;
}

namespace qelmora::app {

// The running program: the start page and the pages its menu opens, each
// page object kept to the end of the run, so its variables outlive its
// window.
class Lesson final : public MenuActions {
public:
    explicit Lesson(const platform::PageContext& context);
    ~Lesson() override;

    // Loads and shows the start page.
    void start();

    void showPage(MenuPage page) override;
    // Unloads every page, the start page last, and ends the event loop.
    void endProgram() override;

    StartFrm& startPage() { return startFrm_; }
    // The page a menu entry shows.
    platform::Page& page(MenuPage page);

private:
    platform::PageContext context_;
    StartFrm startFrm_;
    // By MenuPage.
    std::array<std::unique_ptr<platform::Page>, kMenuPages> pages_;
    bool ending_ = false;
};

} // namespace qelmora::app
