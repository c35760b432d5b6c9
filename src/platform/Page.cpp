/*
 * Gives a page a new window at every loading. load() makes the window, then its controls, then
 * runs Load(); the window's unloaded signal comes back through windowUnloaded(), which releases
 * the controls before the page emits its own unloaded().
 */
#include "platform/Page.h"

#include "platform/FocusReturn.h"

#include <QEventLoop>

namespace qelmora::platform {

Page::Page(const PageContext& context, Form::Taskbar taskbar)
    : context_(context)
    , taskbar_(taskbar)
{
}

Page::~Page()
{
    delete window_.data();
}

void Page::load()
{
    // A window still up from an earlier showing would be a second page.
    unload();
    window_ = new Form(taskbar_);
    connect(window_, &Form::unloaded, this, &Page::windowUnloaded);
    createControls(*window_);
    Load();
}

void Page::show()
{
    if (!isLoaded())
        load();
    window_->show();
}

void Page::openModal()
{
    load();
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit opened();
}

void Page::showModal()
{
    const FocusReturn focusReturn;
    QEventLoop wait;
    connect(this, &Page::unloaded, &wait, &QEventLoop::quit);
    openModal();
    // If Load() or a handler of opened() has already unloaded the page, quit() came before exec()
    // and could not end this wait.
    if (isLoaded())
        wait.exec(QEventLoop::DialogExec);
}

void Page::unload()
{
    if (isLoaded())
        window_->unload();
}

bool Page::isLoaded() const
{
    return window_ && !window_->isUnloaded();
}

void Page::windowUnloaded()
{
    releaseControls();
    emit unloaded();
}

} // namespace qelmora::platform
