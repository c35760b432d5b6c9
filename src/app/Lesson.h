#pragma once

#include "app/MenuActions.h"
#include "app/StartFrm.h"

#include <memory>

namespace qelmora::scene {
class PlayFrm;
}

namespace qelmora::pages {
class SikaoFrm;
class SubFrm;
class UseFrm;
class XiaojieFrm;
} // namespace qelmora::pages

namespace qelmora::app {

// The running program: the start page and the pages its menu opens. Each
// page object is created at its first showing and kept to the end of the
// run, so its variables outlive its window.
class Lesson final : public MenuActions {
public:
    Lesson();
    ~Lesson() override;

    // Loads and shows the start page.
    void start();

    void showPage(MenuPage page) override;
    void endProgram() override;

    StartFrm& startPage() { return startFrm_; }

private:
    StartFrm startFrm_;
    std::unique_ptr<scene::PlayFrm> playFrm_;
    std::unique_ptr<pages::SubFrm> subfrm_;
    std::unique_ptr<pages::SikaoFrm> sikaoFrm_;
    std::unique_ptr<pages::XiaojieFrm> xiaojiefrm_;
    std::unique_ptr<pages::UseFrm> useFrm_;
};

} // namespace qelmora::app
