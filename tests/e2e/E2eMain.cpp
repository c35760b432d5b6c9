#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // The driver itself shows nothing: it reads pictures and starts
    // processes. Only the program under test talks to the X server.
    QCoreApplication application(argc, argv);
    // A server that dies leaves its sockets closed: a write to one must
    // fail the call, not end the driver by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
