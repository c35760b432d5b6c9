#include "app/Lesson.h"

#include "scene/PlayFrm.h"

#include <QCoreApplication>

namespace qelmora::app {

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
        break;
    case MenuPage::Animation:
        if (!playFrm_)
            playFrm_ = std::make_unique<scene::PlayFrm>(startFrm_.sharedPictures());
        playFrm_->showModal();
        break;
    case MenuPage::Questions:
        break;
    case MenuPage::Summary:
        break;
    case MenuPage::Instructions:
        break;
    }
}

void Lesson::endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace qelmora::app
