#pragma once

#include "platform/ColorValue.h"

#include <QWidget>

namespace qelmora::platform {

// A drawn rounded rectangle. It takes no mouse input: the mouse over it is
// over the page.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, ColorValue fillColor, ColorValue borderColor, int borderWidth);
    void setPlaceTwips(int left, int top, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue fillColor_;
    ColorValue borderColor_;
    int borderWidth_;
};

// A one-pixel solid line between two points given in twips of the page. It
// takes no mouse input.
class Line : public QWidget {
public:
    Line(QWidget* parent, ColorValue color);
    void setEndsTwips(int x1, int y1, int x2, int y2);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue color_;
    QPoint from_;
    QPoint to_;
};

} // namespace qelmora::platform
