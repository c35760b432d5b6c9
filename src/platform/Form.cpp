#include "platform/Form.h"

#include "platform/BlockCopy.h"
#include "platform/CommandButton.h"
#include "platform/TaskbarHint.h"
#include "platform/Timer.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

namespace qelmora::platform {

class FormSurface : public QWidget {
public:
    explicit FormSurface(Form* form)
        : QWidget(form), form_(form)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(Form::kBorder, Form::kBorder, Form::kInsideWidth, Form::kInsideHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        form_->paintSurface(painter);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        emit form_->mouseMoved();
    }

private:
    Form* form_;
};

Form::Form(Taskbar taskbar)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | (taskbar == Taskbar::Hidden ? Qt::Tool : Qt::Widget))
    , surface_(new FormSurface(this))
    , taskbar_(taskbar)
{
    setFixedSize(kInsideWidth + 2 * kBorder, kInsideHeight + 2 * kBorder);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Form::~Form() = default;

QWidget* Form::surface() const
{
    return surface_;
}

void Form::setBackColor(QColor color)
{
    backColor_ = color;
    surface_->update();
}

void Form::setPicture(PictureRef picture)
{
    picture_ = std::move(picture);
    surface_->update();
}

float Form::widthTwips() const
{
    return static_cast<float>(pixelsToTwips(width()));
}

float Form::heightTwips() const
{
    return static_cast<float>(pixelsToTwips(height()));
}

void Form::moveTwips(float left, float top)
{
    leftTwips_ = left;
    topTwips_ = top;
    move(twipsToPixels(left), twipsToPixels(top));
}

void Form::setPersistentBackBuffer(bool enabled)
{
    if (enabled) {
        backBuffer_ = QImage(kInsideWidth, kInsideHeight, QImage::Format_RGB32);
        clearBackBuffer();
    } else {
        backBuffer_ = QImage();
    }
    surface_->update();
}

void Form::clearBackBuffer()
{
    if (backBuffer_.isNull())
        return;
    // A picture as large as the inside covers the back colour everywhere.
    const bool pictureCoversAll = picture_ && picture_->width() >= backBuffer_.width() &&
                                  picture_->height() >= backBuffer_.height() &&
                                  picture_->pixels().format() == QImage::Format_RGB32;
    if (!pictureCoversAll)
        backBuffer_.fill(backColor_.rgb());
    if (picture_) {
        blockCopy(backBuffer_, 0, 0, picture_->width(), picture_->height(), picture_->pixels(), 0, 0,
                  RasterOp::SourceCopy);
    }
}

void Form::showBackBuffer()
{
    surface_->update();
}

void Form::setPaintHandler(PaintHandler handler)
{
    paintHandler_ = std::move(handler);
    surface_->update();
}

void Form::setCancelButton(CommandButton* button)
{
    cancelButton_ = button;
}

void Form::paintSurface(QPainter& painter)
{
    if (!backBuffer_.isNull()) {
        painter.drawImage(0, 0, backBuffer_);
        return;
    }
    painter.fillRect(QRect(0, 0, kInsideWidth, kInsideHeight), backColor_);
    if (picture_)
        painter.drawImage(0, 0, picture_->pixels());
    if (paintHandler_)
        paintHandler_(painter);
}

void Form::showEvent(QShowEvent* event)
{
    // Qt sends this before it maps the window, while the window's states
    // are still the program's to set. A tool window alone stays in some
    // taskbars. Some window managers (openbox) give a window that keeps out
    // of the taskbar no focus when it appears, so it asks for the focus
    // itself, once mapped, as pages do: else Alt+F4 would close the window
    // that had the focus before.
    if (taskbar_ == Taskbar::Hidden && !event->spontaneous()) {
        leaveOutOfTaskbar(*this);
        activateWindow();
    }
    QWidget::showEvent(event);
}

void Form::paintEvent(QPaintEvent*)
{
    // Only the border shows around the inside.
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // The timers go with the page: none may tick while it waits for deletion.
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
    hide();
    emit unloaded();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event)
{
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal != windowHandle()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

} // namespace qelmora::platform
