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
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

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
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        form_->paintSurface(painter, event->region());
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

void Form::clearBackBuffer(int fromRow)
{
    if (backBuffer_.isNull())
        return;
    const int top = std::clamp(fromRow, 0, backBuffer_.height());
    const int rows = backBuffer_.height() - top;
    // A picture as large as the inside covers the back colour everywhere.
    const bool pictureCoversAll = picture_ && picture_->width() >= backBuffer_.width() &&
                                  picture_->height() >= backBuffer_.height() &&
                                  picture_->pixels().format() == QImage::Format_RGB32;
    if (!pictureCoversAll)
        fillBlock(backBuffer_, 0, top, backBuffer_.width(), rows, backColor_.rgb());
    if (picture_ && picture_->height() > top) {
        blockCopy(backBuffer_, 0, top, picture_->width(), picture_->height() - top, picture_->pixels(), 0, top,
                  RasterOp::SourceCopy);
    }
}

void Form::showBackBuffer()
{
    surface_->update(insideShowingBackBuffer());
}

void Form::showBackBuffer(std::span<const QRect> changed)
{
    // A hidden page has nothing to repaint, and builds no region for it.
    if (changed.empty() || !surface_->isVisible())
        return;
    QRegion places;
    for (const QRect& place : changed)
        places += place;
    surface_->update(places & insideShowingBackBuffer());
}

const QRegion& Form::insideShowingBackBuffer()
{
    // Made anew only when the controls have moved, shown or hidden: a
    // frame of the animation then marks its repaint without a new region.
    // The list keeps its room from frame to frame.
    opaquePlacesNow_.clear();
    for (const QObject* child : surface_->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control && !control->isHidden() && control->testAttribute(Qt::WA_OpaquePaintEvent))
            opaquePlacesNow_.push_back(control->geometry());
    }
    if (uncovered_.isEmpty() || opaquePlacesNow_ != uncoveredFor_) {
        QRegion inside(surface_->rect());
        for (const QRect& place : opaquePlacesNow_)
            inside -= place;
        uncovered_ = inside;
        uncoveredFor_ = opaquePlacesNow_;
    }
    return uncovered_;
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

namespace {
// Under a clip of many rectangles (the inside less the opaque controls on
// it) Qt composes a large picture span by span, spread over a pool of
// threads that it first has to start; within one rectangle it is a plain
// copy of rows.
void drawImageByRectangles(QPainter& painter, const QImage& image, const QRegion& region)
{
    for (const QRect& rectangle : region) {
        painter.setClipRect(rectangle);
        painter.drawImage(0, 0, image);
    }
    painter.setClipping(false);
}
} // namespace

void Form::paintSurface(QPainter& painter, const QRegion& region)
{
    if (!backBuffer_.isNull()) {
        drawImageByRectangles(painter, backBuffer_, region);
        return;
    }
    // A picture as large as the inside covers the back colour everywhere.
    const bool pictureCoversAll =
        picture_ && picture_->width() >= kInsideWidth && picture_->height() >= kInsideHeight;
    if (!pictureCoversAll)
        painter.fillRect(QRect(0, 0, kInsideWidth, kInsideHeight), backColor_);
    if (picture_)
        drawImageByRectangles(painter, picture_->pixels(), region);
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
