#pragma once

#include "platform/Form.h"
#include "platform/PageContext.h"

#include <QObject>
#include <QPointer>

namespace qelmora::platform {

// A page of the program, the one shape every page follows. The page object
// lives from its first showing to the end of the run and keeps the
// variables of the design; its window and controls are made anew from the
// design at every loading and destroyed at its unloading, whichever way it
// goes: its return control, a close request to its window or the end of the
// program all end in unload().
class Page : public QObject {
    Q_OBJECT
public:
    ~Page() override;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Makes the window anew from the design and runs Load, without showing
    // it. A window still up from an earlier showing is unloaded first.
    void load();
    // Shows the page, loading it first unless it is loaded (the start page,
    // which stays up for the whole run).
    void show();
    // Loads the page and shows it modally: until it unloads, no other page
    // takes input. Returns at once.
    void openModal();
    // openModal(), then waits until the page has unloaded.
    void showModal();
    // Hides the window and destroys it with its controls and timers.
    void unload();

    bool isLoaded() const;
    // The window; only while the page is loaded.
    Form& form() const { return *window_; }

    // The page's Load: runs at every loading, once the controls are made.
    virtual void Load() = 0;

signals:
    // openModal() has shown the page.
    void opened();
    // The page has unloaded.
    void unloaded();

protected:
    explicit Page(const PageContext& context, Form::Taskbar taskbar = Form::Taskbar::Shown);

    const PageContext& context() const { return context_; }

    // Makes the page's controls from its design on its new window.
    virtual void createControls(Form& form) = 0;
    // The window and its controls are gone: forget what pointed at them.
    virtual void releaseControls() {}

private:
    void windowUnloaded();

    PageContext context_;
    Form::Taskbar taskbar_;
    // While the page is loaded, its window. An unloaded window waits for
    // Qt's deferred deletion, since its unload comes from its own handlers;
    // a page that ends before that takes it along.
    QPointer<Form> window_;
};

} // namespace qelmora::platform
