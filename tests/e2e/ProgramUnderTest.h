#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace qelmora::e2e {

// What a case puts beside the program in its own directory.
struct ProgramDirectory {
    enum class Readme { Sample, Text, Missing, Directory };
    Readme readme = Readme::Sample;
    QByteArray readmeText; // for Readme::Text
};

// How the program ended.
struct ProgramExit {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
};

// The built qelmora, copied with its data files into a directory of the
// case's own and started on the given X display.
class ProgramUnderTest {
public:
    ProgramUnderTest() = default;
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Returns false and sets error when the copy or the start fails.
    bool start(const QString& displayName, const ProgramDirectory& setup, QString& error);

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    // Waits for the program to end by itself.
    std::optional<ProgramExit> waitForExit(int timeoutMs);
    QString directory() const { return directory_.path(); }
    // What the program wrote to its standard output and error so far.
    QString output();

private:
    QTemporaryDir directory_;
    QProcess process_;
    QByteArray output_;
};

} // namespace qelmora::e2e
