#include "app/Lesson.h"

#include "pages/SikaoFrm.h"
#include "pages/SubFrm.h"
#include "pages/UseFrm.h"
#include "pages/XiaojieFrm.h"
#include "platform/SoundPlayer.h"
#include "scene/PlayFrm.h"

#include <QCoreApplication>

namespace qelmora::app {

namespace {
// A page object is made at its first showing and kept for the run.
template <typename Page>
Page& pageObject(std::unique_ptr<Page>& page, const common::SharedPictures& shared)
{
    if (!page)
        page = std::make_unique<Page>(shared);
    return *page;
}
} // namespace

Lesson::Lesson()
    : startFrm_(*this)
{
}

Lesson::~Lesson() = default;

void Lesson::start()
{
    startFrm_.Load();
    startFrm_.show();
}

void Lesson::showPage(MenuPage page)
{
    switch (page) {
    case MenuPage::PoetIntroduction:
        pageObject(subfrm_, startFrm_.sharedPictures()).Show();
        break;
    case MenuPage::Animation:
        pageObject(playFrm_, startFrm_.sharedPictures()).showModal();
        break;
    case MenuPage::Questions:
        pageObject(sikaoFrm_, startFrm_.sharedPictures()).Show();
        break;
    case MenuPage::Summary:
        pageObject(xiaojiefrm_, startFrm_.sharedPictures()).Show();
        break;
    case MenuPage::Instructions:
        pageObject(useFrm_, startFrm_.sharedPictures()).Show();
        break;
    }
}

void Lesson::endProgram()
{
    // The sound that the quit click has just started does not play on.
    platform::soundPlayer().shutdown();
    QCoreApplication::exit(0);
}

} // namespace qelmora::app
