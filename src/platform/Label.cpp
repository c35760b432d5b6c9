/*
 * Lays out and paints a caption. Setters that affect the layout call relayout(), which fills
 * lines_ and may resize the label; paintEvent() draws those stored lines without wrapping again.
 * Colour setters only ask for a repaint.
 */
#include "platform/Label.h"

#include "platform/EmText.h"

#include <QPainter>

namespace qelmora::platform {

Label::Label(QWidget* parent)
    : Control(parent)
    , font_(designFont({kDefaultFace, 9.0}))
{
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    relayout();
}

void Label::setForeColor(ColorValue color)
{
    foreColor_ = color;
    update();
}

void Label::setBackColor(ColorValue color)
{
    backColor_ = color;
    update();
}

void Label::setBackStyle(BackStyle style)
{
    backStyle_ = style;
    // An opaque label fills its whole rectangle, so Qt need not paint what lies behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, style == BackStyle::Opaque);
    update();
}

void Label::setDesignFont(const FontStyle& style)
{
    font_ = designFont(style);
    relayout();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    relayout();
}

void Label::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    relayout();
}

void Label::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    // relayout() resizes the label itself; the flag keeps that resize from starting a second
    // layout inside the first.
    if (!inRelayout_)
        relayout();
}

void Label::relayout()
{
    inRelayout_ = true;
    const int lineHeight = EmText::lineHeight(font_);
    if (autoSize_ && !wordWrap_) {
        lines_ = QStringList{caption_};
        resize(EmText::lineWidth(caption_, font_), lineHeight);
    } else {
        lines_ = EmText::wrap(caption_, font_, width());
        // The width stays and the height follows the lines: three lines at a line height of 12
        // give 36.
        if (autoSize_)
            resize(width(), lineHeight * static_cast<int>(lines_.size()));
    }
    inRelayout_ = false;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (backStyle_ == BackStyle::Opaque)
        painter.fillRect(rect(), backColor_.resolve());
    const int lineHeight = EmText::lineHeight(font_);
    const QColor color = foreColor_.resolve();
    // Every label of the pages is left aligned.
    for (int i = 0; i < lines_.size(); ++i)
        EmText::drawLine(painter, QPointF(0, i * lineHeight), lines_[i], font_, color);
}

} // namespace qelmora::platform
