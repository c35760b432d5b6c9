/*
 * Builds the animation page's controls on the given form. The hover picture pairs are read while
 * the members are initialised; the constructor's body then makes the buttons, their tab order, the
 * timer and the scene's pictures. The buttons are made on the form's surface and the timer on the
 * form itself, so this class holds plain pointers and deletes none of them.
 */
#include "scene/PlayWindow.h"

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace qelmora::scene {

using platform::ColorValue;
using platform::CommandButton;

namespace {
// A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel: a button is 30 pixels
// square with its top at 24.
constexpr int kButtonTopTwips = 360;
constexpr int kButtonSizeTwips = 450;

CommandButton* makeButton(QWidget* inside, int leftTwips, const QString& tooltip, bool enabled)
{
    auto* button = new CommandButton(inside);
    button->setPlaceTwips(leftTwips, kButtonTopTwips, kButtonSizeTwips, kButtonSizeTwips);
    button->setToolTip(tooltip);
    button->setEnabled(enabled);
    return button;
}

common::HoverPicturePair loadPair(const char* name)
{
    const QString base = QStringLiteral(":/play/") + QLatin1String(name);
    return common::loadHoverPicturePair(base + QStringLiteral("0.bmp"), base + QStringLiteral("1.bmp"));
}
} // namespace

PlayWindow::PlayWindow(platform::Form& form)
    : form_(form)
    , imagePlay_(loadPair("play"))
    , imagePause_(loadPair("pause"))
    , imageStop_(loadPair("stop"))
    , imageExit_(loadPair("exit"))
{
    form_.setPersistentBackBuffer(true);
    QWidget* inside = form_.surface();

    cmdPlay_ = makeButton(inside, 480, QStringLiteral("播放"), true);
    cmdPlay_->setBackColor(ColorValue::system(platform::SystemColor::ActiveBorder));
    cmdPause_ = makeButton(inside, 960, QStringLiteral("暂停"), false);
    cmdStop_ = makeButton(inside, 1440, QStringLiteral("停止"), false);
    cmdExit_ = makeButton(inside, 1920, QStringLiteral("返回"), true);

    // Tab goes play, stop, exit, pause, not left to right. Each call puts its second widget after
    // its first, so the calls must follow the chain.
    QWidget::setTabOrder(cmdPlay_, cmdStop_);
    QWidget::setTabOrder(cmdStop_, cmdExit_);
    QWidget::setTabOrder(cmdExit_, cmdPause_);
    cmdPlay_->setFocus();
    form_.setCancelButton(cmdPause_);

    timer1_ = new platform::Timer(&form_, kTimerIntervalMs);

    pictures_.loadDesignPictures();
}

} // namespace qelmora::scene
