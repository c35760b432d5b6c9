/*
 * Plays a sound server that takes connections and sends nothing back. The constructor listens on a
 * socket in a temporary directory and points SDL and PulseAudio at it; each successful
 * waitForClient then accepts one connection and keeps its descriptor in clients_ until hangUp
 * closes it. A listener_ of -1 means there is no server, either because the setup failed or
 * because it has hung up.
 */
#include "support/HungSoundServer.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qelmora::testing {

HungSoundServer::HungSoundServer()
{
    const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("native")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, as the zeroed address must keep a final zero after the path.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return;
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || listen(listener_, 8) != 0) {
        ::close(listener_);
        listener_ = -1;
        return;
    }
    // Reached only once the socket listens, so a failed setup leaves the environment as it was.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", "unix:" + path);
    // PulseAudio's own files stay out of the home folder.
    qputenv("PULSE_COOKIE", QFile::encodeName(dir_.filePath(QStringLiteral("cookie"))));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(dir_.path()));
}

HungSoundServer::~HungSoundServer()
{
    hangUp();
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
    qunsetenv("PULSE_RUNTIME_PATH");
}

bool HungSoundServer::waitForClient(std::chrono::milliseconds timeout)
{
    if (listener_ < 0)
        return false;
    pollfd waiting{listener_, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return false;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return false;
    clients_.push_back(client);
    return true;
}

bool HungSoundServer::clientsStillWaiting() const
{
    if (clients_.empty())
        return false;
    for (const int client : clients_) {
        char byte = 0;
        // Peeking leaves the request in the socket, so a later check sees the same state, and
        // MSG_DONTWAIT makes a quiet client return at once with EAGAIN.
        const ssize_t peeked = recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        // Nothing to read yet, or its request unanswered: still there. End
        // of file: it gave up and hung up.
        if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
    }
    return true;
}

void HungSoundServer::hangUp()
{
    for (const int client : clients_)
        ::close(client);
    clients_.clear();
    if (listener_ >= 0) {
        ::close(listener_);
        // Makes a second call harmless: the destructor hangs up again after a test has done so.
        listener_ = -1;
    }
}

} // namespace qelmora::testing
