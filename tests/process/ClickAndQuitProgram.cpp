// The program as main() starts it, with no screen: once a line arrives on
// standard input it clicks the animation entry of the menu, and from inside
// the page's modal showing the quit entry. It prints what it saw, with the
// sound output's state at each step, so that a test can run it as a process
// of its own against a sound server that never answers.

#include "app/Lesson.h"
#include "app/ProgramContext.h"
#include "platform/SdlSoundPlayer.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr qelmora::platform::Int16 kAnimationEntry = 1;
constexpr qelmora::platform::Int16 kQuitEntry = 5;

const char* outputName(const qelmora::platform::SdlSoundPlayer& player)
{
    using Output = qelmora::platform::SdlSoundPlayer::Output;
    switch (player.output()) {
    case Output::NotStarted:
        return "not-started";
    case Output::Opening:
        return "opening";
    case Output::Open:
        return "open";
    case Output::Unavailable:
        return "unavailable";
    }
    return "other";
}

int visiblePages()
{
    int visible = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() && widget->isWindow() ? 1 : 0;
    return visible;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qelmora::app::ProgramContext program;
    qelmora::app::Lesson lesson(program.context());
    lesson.start();
    QTimer::singleShot(0, [&program] { program.sound().prepare(); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        std::printf("windows before: %d\n", visiblePages());
        // Runs inside the page's modal showing.
        QTimer::singleShot(0, [&] {
            std::printf("windows with the page: %d\noutput with the page: %s\n", visiblePages(),
                        outputName(program.sound()));
            std::fflush(stdout);
            lesson.startPage().Lblmeun_Click(kQuitEntry);
        });
        lesson.startPage().Lblmeun_Click(kAnimationEntry);
    });
    const int status = application.exec();
    std::printf("output at quit: %s\n", outputName(program.sound()));
    std::fflush(stdout);
    return status;
}
