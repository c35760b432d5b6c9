#pragma once

#include "platform/ColorValue.h"
#include "platform/Control.h"
#include "platform/Fonts.h"

#include <QStringList>

namespace qelmora::platform {

enum class BackStyle { Transparent, Opaque };

// A text label. Its lines are one em apart. A label of fixed size wraps its
// text within its width; with auto-size it grows to its one line of text, or,
// with word wrap as well, keeps its width and takes the height of its lines.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    void setForeColor(ColorValue color);
    ColorValue foreColor() const { return foreColor_; }
    void setBackColor(ColorValue color);
    ColorValue backColor() const { return backColor_; }
    void setBackStyle(BackStyle style);
    BackStyle backStyle() const { return backStyle_; }

    void setDesignFont(const FontStyle& style);
    const QFont& textFont() const { return font_; }

    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }
    void setWordWrap(bool wordWrap);
    bool wordWrap() const { return wordWrap_; }

    // The lines as the label shows them.
    const QStringList& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QString caption_;
    ColorValue foreColor_ = ColorValue::system(SystemColor::ButtonText);
    ColorValue backColor_ = ColorValue::system(SystemColor::ButtonFace);
    BackStyle backStyle_ = BackStyle::Opaque;
    QFont font_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    QStringList lines_;
    bool inRelayout_ = false;
};

} // namespace qelmora::platform
