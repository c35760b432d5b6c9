/*
 * Checks which side receives mouse moves where a control lies on a form's surface. One test
 * repeats the same steps for each entry of a table of factory functions, with signal spies on the
 * form and on the control counting the moves. The form must be exposed before moves are sent, and
 * the page's spy is cleared before each counted step.
 */
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Picture.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace qelmora::platform;

namespace {
struct ControlKind {
    const char* name;
    // Makes the control on the page's inside at (100, 100), 40 x 40.
    std::function<QWidget*(QWidget* inside)> make;
};

QWidget* makeLabel(QWidget* inside)
{
    auto* label = new Label(inside);
    label->setGeometry(100, 100, 40, 40);
    label->setCaption(QStringLiteral("字"));
    return label;
}

QWidget* makeImage(QWidget* inside)
{
    // Only the position is set here; the 40 x 40 size comes from the picture.
    auto* image = new Image(inside);
    image->move(100, 100);
    QImage pixels(40, 40, QImage::Format_RGB32);
    pixels.fill(0x0000ff);
    image->setPicture(Picture::fromImage(pixels));
    return image;
}

QWidget* makeButton(QWidget* inside)
{
    auto* button = new CommandButton(inside);
    button->setGeometry(100, 100, 40, 40);
    return button;
}

const ControlKind kKinds[] = {
    {"label", makeLabel},
    {"image", makeImage},
    {"command button", makeButton},
};
} // namespace

// A disabled control takes no mouse input: the moves over it reach the page
// as moves over the page; enabled, it takes them and the page sees none.
TEST(ControlMouseRouting, MovesOverADisabledControlAreMovesOverThePage)
{
    for (const ControlKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Form form;
        QWidget* control = kind.make(form.surface());
        QSignalSpy pageMoves(&form, &Form::mouseMoved);
        // The factories return a plain QWidget, which has no mouseMoved signal, so the connection
        // is made by name at run time.
        QSignalSpy controlMoves(control, SIGNAL(mouseMoved()));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QPoint over(120, 120);

        // Parks the pointer off the control first, so that the next move is a real change of
        // position. The clear below then drops whatever this move reported.
        QTest::mouseMove(form.surface(), QPoint(10, 10));
        control->setEnabled(false);
        pageMoves.clear();
        QTest::mouseMove(form.surface(), over);
        // (125, 125) is still over the control, which spans 100 to 139 both ways, so two moves are
        // due.
        QTest::mouseMove(form.surface(), over + QPoint(5, 5));
        EXPECT_EQ(pageMoves.count(), 2);
        EXPECT_EQ(controlMoves.count(), 0);

        control->setEnabled(true);
        pageMoves.clear();
        QTest::mouseMove(form.surface(), over);
        EXPECT_EQ(pageMoves.count(), 0);
        EXPECT_EQ(controlMoves.count(), 1);
        form.hide();
    }
}
