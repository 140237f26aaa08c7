/*
 * Relays TCP connections from a loopback port to a database server, holding the data for a fixed
 * time in each direction. One acceptor thread gives each connection a Relayed entry, whose two
 * Directions run a reader and a writer thread apiece, so one connection is served by four threads.
 * Reader and writer share a queue under the Direction's lock, and the end of one side is passed on
 * as a socket shutdown. Entries and sockets are kept until the destructor, which stops the
 * acceptor first and then shuts down, joins and closes each connection.
 */
#include "proxy.h"

#include "core/db.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace hotel::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Without this the kernel may keep small writes back until earlier ones are acknowledged, which
// would add a wait of its own to the configured delay.
void noDelay(int fd)
{
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// One direction of a relayed connection: what is read from `from` is
// written to `to` once it has been held for the delay. The reader and the
// writer are threads of their own, so that a packet read while another is
// held is held from its own arrival, not after the one before it.
struct Direction {
    int from = -1, to = -1;
    std::chrono::nanoseconds delay{};
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::pair<Clock::time_point, std::vector<char>>> held;
    // Guarded by `lock`, as `held` is. Either thread may set it: the reader at end of stream or on
    // an error, the writer when it can no longer send.
    bool ended = false;
    std::thread reader, writer;

    void read()
    {
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const ssize_t n = ::recv(from, buffer.data(), buffer.size(), 0);
            std::lock_guard<std::mutex> g(lock);
            if (n <= 0) {
                ended = true;
                ready.notify_all();
                return;
            }
            // Stamped with its release time: with a 2 ms delay, chunks read at 0 and 0.5 ms leave
            // at 2 and 2.5 ms. The delay is the same for every chunk, so the queue stays in
            // release order and the writer need only look at its front.
            held.emplace_back(Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n));
            ready.notify_all();
        }
    }

    void write()
    {
        for (;;) {
            std::pair<Clock::time_point, std::vector<char>> next;
            {
                std::unique_lock<std::mutex> g(lock);
                ready.wait(g, [&] { return ended || !held.empty(); });
                // An empty queue here means `ended` is set, so what was read before the end is
                // sent before the peer sees it. Only the sending half is shut, as the other
                // direction may still carry data.
                if (held.empty()) {
                    ::shutdown(to, SHUT_WR);
                    return;
                }
                // Taken out under the lock but held and sent without it, so that the reader can go
                // on stamping arrivals meanwhile.
                next = std::move(held.front());
                held.pop_front();
            }
            // Sleep most of the hold and spin the rest: a sleep alone
            // overshoots by a tenth of a millisecond or more.
            const auto early = next.first - std::chrono::microseconds(300);
            if (Clock::now() < early)
                std::this_thread::sleep_until(early);
            while (Clock::now() < next.first) {
            }
            size_t sent = 0;
            // One send may take only part of the chunk. MSG_NOSIGNAL turns a closed peer into an
            // error return instead of a SIGPIPE that would end the process.
            while (sent < next.second.size()) {
                const ssize_t n = ::send(to, next.second.data() + sent, next.second.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) {
                    std::lock_guard<std::mutex> g(lock);
                    ended = true;
                    held.clear();
                    ::shutdown(from, SHUT_RD);
                    return;
                }
                sent += size_t(n);
            }
        }
    }

    void start()
    {
        reader = std::thread([this] { read(); });
        writer = std::thread([this] { write(); });
    }
    void join()
    {
        if (reader.joinable())
            reader.join();
        if (writer.joinable())
            writer.join();
    }
};

struct Relayed {
    int client = -1, server = -1;
    Direction up, down;
};

}  // namespace

struct DelayingProxy::State {
    int listener = -1;
    int port = 0;
    sockaddr_in upstream{};
    std::chrono::nanoseconds delay{};
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::mutex lock;
    // A list, because the threads keep a pointer to their Direction: an entry must not move when
    // later ones are added.
    std::list<Relayed> connections;

    void accept()
    {
        for (;;) {
            pollfd p{listener, POLLIN, 0};
            // The time-out lets the loop look at `stopping` about every 50 ms while no one
            // connects.
            const int r = ::poll(&p, 1, 50);
            if (stopping)
                return;
            if (r <= 0)
                continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            // A server that cannot be reached costs only this client its connection; the relay
            // goes on listening.
            if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&upstream), sizeof upstream) != 0) {
                if (server >= 0)
                    ::close(server);
                ::close(client);
                continue;
            }
            noDelay(client);
            noDelay(server);
            std::lock_guard<std::mutex> g(lock);
            Relayed& c = connections.emplace_back();
            c.client = client;
            c.server = server;
            c.up.from = client;
            c.up.to = server;
            c.up.delay = delay;
            c.down.from = server;
            c.down.to = client;
            c.down.delay = delay;
            // Started last: the threads read the sockets and the delay without a lock.
            c.up.start();
            c.down.start();
        }
    }
};

DelayingProxy::DelayingProxy(const QString& host, int port, double delayMs) : m(std::make_unique<State>())
{
    m->delay = std::chrono::nanoseconds(qint64(delayMs * 1e6));
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0 || !found)
        throw DbError(QStringLiteral("the relay cannot find the server %1:%2").arg(host).arg(port));
    m->upstream = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);

    m->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(m->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname reads back which it was.
    local.sin_port = 0;
    socklen_t length = sizeof local;
    if (m->listener < 0 || ::bind(m->listener, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0
        || ::listen(m->listener, 64) != 0
        || ::getsockname(m->listener, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        if (m->listener >= 0)
            ::close(m->listener);
        throw DbError(QStringLiteral("the relay cannot listen on loopback"));
    }
    m->port = ntohs(local.sin_port);
    m->acceptor = std::thread([s = m.get()] { s->accept(); });
}

DelayingProxy::~DelayingProxy()
{
    m->stopping = true;
    m->acceptor.join();
    ::close(m->listener);
    std::lock_guard<std::mutex> g(m->lock);
    for (Relayed& c : m->connections) {
        ::shutdown(c.client, SHUT_RDWR);
        ::shutdown(c.server, SHUT_RDWR);
        // The shutdowns above wake threads blocked in recv or send, without which these joins
        // could wait forever. The sockets are closed only afterwards, so no thread uses a
        // descriptor number that has been given out again.
        c.up.join();
        c.down.join();
        ::close(c.client);
        ::close(c.server);
    }
}

int DelayingProxy::port() const { return m->port; }

}  // namespace hotel::bench
