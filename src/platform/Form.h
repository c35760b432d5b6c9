#pragma once

#include "platform/ColorValue.h"
#include "platform/Picture.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

namespace qelmora::platform {

class CommandButton;
class FormSurface;

// A page: a top-level window without a title bar whose 659 x 506 inside is
// framed by a one-pixel border. Its inside shows the back colour with the
// page's picture at the top-left corner at the picture's own size, or, with
// a persistent back buffer, the buffer that the page draws into. Controls
// are children of surface().
class Form : public QWidget {
    Q_OBJECT
public:
    static constexpr int kInsideWidth = 659;
    static constexpr int kInsideHeight = 506;
    static constexpr int kBorder = 1;

    enum class Taskbar { Shown, Hidden };
    explicit Form(Taskbar taskbar = Taskbar::Shown);
    ~Form() override;

    QWidget* surface() const;

    void setBackColor(QColor color);
    QColor backColor() const { return backColor_; }
    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return picture_; }

    // The whole window, border included, in twips.
    float widthTwips() const;
    float heightTwips() const;
    // Moves the window to a left and top edge in twips, kept unrounded; the
    // window itself lands on the nearest whole pixels.
    void moveTwips(float left, float top);
    float leftTwips() const { return leftTwips_; }
    float topTwips() const { return topTwips_; }

    // The persistent back buffer: everything drawn goes into this image,
    // and the window shows it once the drawing handler has returned.
    void setPersistentBackBuffer(bool enabled);
    QImage& backBuffer() { return backBuffer_; }
    // Returns the back buffer to the back colour and the page's picture,
    // from the given row down; the rows above it are left to the caller to
    // paint over.
    void clearBackBuffer(int fromRow = 0);
    // Shows the back buffer as it is now: repaints the inside but where
    // opaque controls stand on it, which show nothing of it.
    void showBackBuffer();
    // Shows only these places of the back buffer, where it changed since it
    // was last shown; the window keeps showing the rest as it was.
    void showBackBuffer(std::span<const QRect> changed);

    // Without a back buffer, the page paints itself over its background at
    // every repaint through this handler.
    using PaintHandler = std::function<void(QPainter&)>;
    void setPaintHandler(PaintHandler handler);

    // The button that Esc presses while it is enabled.
    void setCancelButton(CommandButton* button);

    // Closes the window and destroys it with its controls and timers. The
    // page's own code (Page::unload) and a close request from the desktop
    // both end here.
    void unload();
    bool isUnloaded() const { return unloaded_; }

signals:
    // A mouse move over the inside where no control takes it.
    void mouseMoved();
    void unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Alt+F4 or a window manager's close: the page unloads, unless a modal
    // window over it keeps it from taking input.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSurface;
    void paintSurface(QPainter& painter, const QRegion& region);
    const QRegion& insideShowingBackBuffer();

    FormSurface* surface_;
    QColor backColor_ = QColor(0, 128, 0);
    PictureRef picture_;
    QImage backBuffer_;
    // The inside less the opaque controls on it, and the places of the
    // controls it was made for.
    QRegion uncovered_;
    std::vector<QRect> uncoveredFor_;
    std::vector<QRect> opaquePlacesNow_;
    PaintHandler paintHandler_;
    CommandButton* cancelButton_ = nullptr;
    float leftTwips_ = 0.0f;
    float topTwips_ = 0.0f;
    Taskbar taskbar_;
    bool unloaded_ = false;
};

} // namespace qelmora::platform
