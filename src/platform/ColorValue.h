#pragma once

#include <QColor>
#include <QRgb>

namespace qelmora::platform {

// The desktop colours that the page designs refer to by name.
enum class SystemColor {
    ButtonText,
    HighlightText,
    ActiveBorder,
    ButtonFace,
    MenuText,
    WindowText,
};

// A design colour: either a fixed 24-bit RGB value or a reference to a
// desktop colour, resolved only when drawn so that it follows the desktop.
class ColorValue {
public:
    constexpr ColorValue() = default;
    static constexpr ColorValue rgb(int red, int green, int blue)
    {
        return ColorValue(qRgb(red, green, blue) & 0xffffffu, false, SystemColor::ButtonText);
    }
    static constexpr ColorValue system(SystemColor color)
    {
        return ColorValue(0, true, color);
    }

    bool isSystem() const { return isSystem_; }
    SystemColor systemColor() const { return systemColor_; }
    // The 24-bit value: fixed, or the desktop colour as it resolves now.
    QRgb rgb24() const;
    QColor resolve() const { return QColor(rgb24()); }

    friend constexpr bool operator==(const ColorValue& a, const ColorValue& b)
    {
        if (a.isSystem_ != b.isSystem_)
            return false;
        return a.isSystem_ ? a.systemColor_ == b.systemColor_ : a.rgb_ == b.rgb_;
    }

private:
    constexpr ColorValue(QRgb value, bool isSystem, SystemColor color)
        : rgb_(value), isSystem_(isSystem), systemColor_(color) {}

    QRgb rgb_ = 0;
    bool isSystem_ = false;
    SystemColor systemColor_ = SystemColor::ButtonText;
};

// A desktop colour as the application palette has it now.
QColor resolveSystemColor(SystemColor color);

} // namespace qelmora::platform
