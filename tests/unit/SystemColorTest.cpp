/*
 * Checks that system colours are read from the application's palette, by giving each role a colour
 * of its own and comparing what each system colour resolves to.
 */
#include "platform/ColorValue.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using qelmora::platform::ColorValue;
using qelmora::platform::SystemColor;

namespace {
// Gives every palette role a colour of its own for the test's lifetime.
class DistinctPalette {
public:
    DistinctPalette()
    {
        // saved_ is initialised before this body runs, so it holds the palette to be restored.
        QPalette palette = saved_;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(QPalette::All, static_cast<QPalette::ColorRole>(role), colorOf(role));
        QApplication::setPalette(palette);
    }
    ~DistinctPalette() { QApplication::setPalette(saved_); }

    // Neighbouring roles differ in each channel: role 0 gives 10, 100, 200 and role 1 gives 11,
    // 102, 197. Blue would fall below 0 from role 67 on.
    static QColor colorOf(int role) { return QColor(10 + role, 100 + 2 * role, 200 - 3 * role); }
    static QColor colorOf(QPalette::ColorRole role) { return colorOf(static_cast<int>(role)); }

private:
    QPalette saved_ = QApplication::palette();
};
} // namespace

TEST(SystemColors, EveryDesktopColorComesFromItsPaletteRole)
{
    // Needs a name: a temporary would put the old palette back at the end of this line.
    const DistinctPalette palette;
    const struct {
        SystemColor color;
        QPalette::ColorRole role;
    } mapping[] = {
        {SystemColor::ButtonText, QPalette::ButtonText},
        {SystemColor::HighlightText, QPalette::HighlightedText},
        {SystemColor::ButtonFace, QPalette::Button},
        {SystemColor::WindowText, QPalette::WindowText},
        {SystemColor::ActiveBorder, QPalette::Window},
        {SystemColor::MenuText, QPalette::WindowText},
    };
    for (const auto& entry : mapping) {
        SCOPED_TRACE(static_cast<int>(entry.color));
        const QColor expected = DistinctPalette::colorOf(entry.role);
        EXPECT_EQ(qelmora::platform::resolveSystemColor(entry.color).name(), expected.name());
        EXPECT_EQ(ColorValue::system(entry.color).rgb24(), expected.rgb());
    }
}
