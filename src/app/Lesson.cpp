/*
 * Builds the start page and the five pages of its menu, shows them on request and takes them down
 * at the end. The start page comes first because the others are constructed with its shared
 * pictures, and it calls back here through MenuActions.
 */
#include "app/Lesson.h"

#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/UseFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/SoundPlayer.h"
#include "scene/PlayFrm.h"

#include <QCoreApplication>

namespace qelmora::app {

Lesson::Lesson(const platform::PageContext& context)
    : context_(context)
    , startFrm_(context, *this)
{
    const common::SharedPictures& shared = startFrm_.sharedPictures();
    static_assert(static_cast<int>(MenuPage::PoetIntroduction) == 0 && static_cast<int>(MenuPage::Animation) == 1
                  && static_cast<int>(MenuPage::Questions) == 2 && static_cast<int>(MenuPage::Summary) == 3
                  && static_cast<int>(MenuPage::Instructions) == 4);
    // The order must follow MenuPage, because page() uses the enum value as the index: Questions
    // is 2, so SikaoFrm stands third. The assertion above checks the enum, not this list.
    pages_ = {
        std::make_unique<pages::SubFrm>(context, shared),
        std::make_unique<scene::PlayFrm>(context, shared),
        std::make_unique<pages::SikaoFrm>(context, shared),
        std::make_unique<pages::XiaojieFrm>(context, shared),
        std::make_unique<pages::UseFrm>(context, shared),
    };
}

Lesson::~Lesson() = default;

void Lesson::start()
{
    startFrm_.show();
}

platform::Page& Lesson::page(MenuPage page)
{
    return *pages_.at(static_cast<std::size_t>(page));
}

void Lesson::showPage(MenuPage page)
{
    this->page(page).showModal();
}

void Lesson::endProgram()
{
    // The start page's unloading below asks for the end once more.
    if (ending_)
        return;
    // Set before any unloading, so that the nested call returns early and each page is unloaded by
    // one pass.
    ending_ = true;
    // The sound that the quit click has just started does not play on.
    context_.sound.shutdown();
    for (const std::unique_ptr<platform::Page>& page : pages_)
        page->unload();
    startFrm_.unload();
    QCoreApplication::exit(0);
}

} // namespace qelmora::app
