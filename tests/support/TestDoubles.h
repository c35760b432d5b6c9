#pragma once

#include "platform/DataDirectory.h"
#include "platform/MessageBox.h"
#include "platform/PageContext.h"
#include "platform/PrimaryScreen.h"
#include "platform/Screen.h"
#include "platform/SoundPlayer.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace qelmora::testing {

// Records the sounds asked for instead of playing them.
class RecordingSoundPlayer final : public platform::SoundPlayer {
public:
    void playAsync(const QString& path) override { played << path; }
    void shutdown() override { ++shutdowns; }
    QStringList played;
    int shutdowns = 0;
};

struct RecordedMessage {
    QString caption;
    QString text;
};

// Records the message boxes instead of showing them.
class RecordingMessages final : public platform::MessageBox {
public:
    std::vector<RecordedMessage> messages;

protected:
    void present(const QString& caption, const QString& text) override { messages.push_back({caption, text}); }
};

// A screen of a chosen size in pixels at (0, 0), all of it available, or of
// a chosen place on the desktop with a part of it available.
class FixedScreen final : public platform::Screen {
public:
    explicit FixedScreen(QSize pixels) { setSize(pixels); }
    FixedScreen(QRect geometry, QRect available) { setGeometry(geometry, available); }
    void setSize(QSize pixels) { setGeometry(QRect(QPoint(0, 0), pixels), QRect(QPoint(0, 0), pixels)); }
    void setGeometry(QRect geometry, QRect available)
    {
        geometry_ = geometry;
        available_ = available;
    }

protected:
    QRect geometry() const override { return geometry_; }
    QRect availableGeometry() const override { return available_; }

private:
    QRect geometry_;
    QRect available_;
};

// A temporary directory for the data files, removed with its files.
class TemporaryProgramDirectory {
public:
    QString path() const { return directory().path(); }
    platform::DataDirectory directory() const { return platform::DataDirectory(dir_.path()); }
    QString filePath(const QString& name) const { return directory().filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    void makeDirectory(const QString& name) const;
    // Copies a file of the repository's data/ folder into the directory.
    void copySample(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// The desktop's primary screen, for the tests that centre on whatever it is.
const platform::Screen& primaryScreen();

// A page context of the given doubles and directory, on the primary screen.
platform::PageContext pageContext(platform::SoundPlayer& sound, platform::MessageBox& messages,
                                  const TemporaryProgramDirectory& dir);

// A page context with doubles of its own: a temporary directory of data
// files, sounds and message boxes recorded, the primary screen.
class TestContext {
public:
    platform::PageContext context() { return pageContext(sound, messages, dir); }

    TemporaryProgramDirectory dir;
    RecordingSoundPlayer sound;
    RecordingMessages messages;
};

} // namespace qelmora::testing
