#pragma once

#include <QRect>
#include <QString>

struct _XDisplay;

namespace qelmora::e2e {

// A plain X client of the driver's own beside the program: it maps and
// destroys windows of its own, for the cases that try the driver itself.
class SecondClient {
public:
    explicit SecondClient(const QString& displayName);
    ~SecondClient();
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // A top-level window that takes the focus, mapped: at once on the bare
    // server, once the window manager has framed it under one.
    unsigned long mapWindow(const QRect& geometry);
    // Gone once this returns.
    void destroyWindow(unsigned long id);

private:
    _XDisplay* display_ = nullptr;
};

} // namespace qelmora::e2e
