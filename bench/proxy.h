#pragma once
// The benchmark's own network between a workstation and the database
// server: a TCP relay on loopback that holds every packet it reads for a
// fixed time before passing it on, each way. A process pointed at the relay
// reaches the server only through it, so that every round trip its driver
// makes (its first use of a connection, its prepares, its statements) waits
// as over a hotel's LAN.

#include <QString>

#include <memory>

namespace hotel::bench {

class DelayingProxy {
public:
    // Listens on 127.0.0.1 at a free port and relays each connection made
    // to it to host:port, `delayMs` each way. Throws DbError if it cannot.
    DelayingProxy(const QString& host, int port, double delayMs);
    ~DelayingProxy();  // every connection closed and the relay stopped
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    int port() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace hotel::bench
