#pragma once

#include "platform/DataFiles.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace qelmora::testing {

// Records the sounds played instead of playing them; installed for its lifetime.
class RecordingSoundPlayer final : public platform::SoundPlayer {
public:
    RecordingSoundPlayer() { platform::setSoundPlayer(this); }
    ~RecordingSoundPlayer() override { platform::setSoundPlayer(nullptr); }
    void playAsync(const QString& path) override { played << path; }
    void shutdown() override { ++shutdowns; }
    QStringList played;
    int shutdowns = 0;
};

struct RecordedMessage {
    QString caption;
    QString text;
};

// Records the message boxes instead of showing them; installed for its lifetime.
class RecordingMessages {
public:
    RecordingMessages()
    {
        platform::setMessageHandlerForTesting(
            [this](const QString& caption, const QString& text) { messages.push_back({caption, text}); });
    }
    ~RecordingMessages() { platform::setMessageHandlerForTesting({}); }
    std::vector<RecordedMessage> messages;
};

// A temporary program directory for the data files; installed for its lifetime.
class TemporaryProgramDirectory {
public:
    TemporaryProgramDirectory() { platform::setProgramDirectoryForTesting(dir_.path()); }
    ~TemporaryProgramDirectory() { platform::setProgramDirectoryForTesting({}); }
    QString path() const { return platform::programDirectory(); }
    QString filePath(const QString& name) const { return platform::dataFilePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    void makeDirectory(const QString& name) const;
    // Copies a file of the repository's data/ folder into the directory.
    void copySample(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace qelmora::testing
