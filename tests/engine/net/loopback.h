#pragma once

#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vorn {

// The server's end of one connection, read and written byte for byte.
struct Peer {
    int socket;

    // Fewer bytes than asked for when the client has gone.
    std::string Read(size_t count) const {
        std::string bytes(count, '\0');
        bytes.resize(count == 0 ? 0 : std::max<ssize_t>(0, recv(socket, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }

    std::string ReadHead() const {
        std::string head;
        for (std::string next = Read(1); !next.empty(); next = Read(1)) {
            head += next;
            if (head.ends_with("\r\n\r\n")) break;
        }
        return head;
    }

    void Write(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void WaitUntilLeft() const {
        while (!Read(1).empty()) continue;
    }
};

// Serves connections one after another on a free port, each by the same script.
class Loopback {
public:
    explicit Loopback(std::function<void(Peer)> script) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, SOMAXCONN);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this, script] {
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) script({client});
        });
    }

    ~Loopback() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string Url(std::string_view scheme, std::string_view path = "/") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;
};

}  // namespace Vorn
