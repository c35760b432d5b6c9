#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // The driver itself shows nothing: it reads pictures and starts
    // processes. Only the program under test talks to the X server.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
