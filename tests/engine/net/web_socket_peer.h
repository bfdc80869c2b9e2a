/*
 * Plays the server in the tests of the WebSocket client, over a raw loopback connection. A handler
 * first answers the opening request, because frames may follow only after that reply, and then
 * reads and writes frames on the same peer. Frames go out unmasked and come in masked, as the
 * protocol asks of server and client.
 */
#pragma once

#include <optional>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "tests/engine/net/loopback.h"

// The server's side of the WebSocket protocol. It reads frames below 64 KB.
namespace Vorn::WebSocketPeer {

enum Opcode { TEXT = 1, BINARY = 2, CLOSE = 8, PING = 9, PONG = 10 };

inline constexpr size_t TWO_BYTE_LENGTH = 126;
inline constexpr size_t EIGHT_BYTE_LENGTH = 127;

struct Frame {
    Opcode opcode;
    std::string payload;
};

inline void AnswerHandshake(Peer peer, const std::string& head) {
    constexpr std::string_view KEY_HEADER = "Sec-WebSocket-Key: ";
    // The key is 16 bytes in base64, hence 24 characters. The fixed text after it belongs to the
    // protocol, and the client checks the hash of both.
    const std::string key =
        head.substr(head.find(KEY_HEADER) + KEY_HEADER.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    uint8_t digest[SHA_DIGEST_LENGTH];
    // The 20 bytes of the digest become 28 characters and a closing zero, which the cast below
    // relies on.
    uint8_t encoded[32];
    EVP_EncodeBlock(encoded, SHA1(reinterpret_cast<const uint8_t*>(key.data()), key.size(), digest), sizeof digest);
    peer.Write(fmt::format(
        "HTTP/1.1 101 Switching\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
        reinterpret_cast<char*>(encoded)));
}

inline void WriteFrame(Peer peer, Opcode opcode, std::string_view payload = "") {
    const size_t size = payload.size();
    const int lengthBytes = size < TWO_BYTE_LENGTH ? 0 : size <= UINT16_MAX ? 2 : 8;
    std::string head{static_cast<char>(0x80 | opcode), static_cast<char>(lengthBytes == 0   ? size
                                                                         : lengthBytes == 2 ? TWO_BYTE_LENGTH
                                                                                            : EIGHT_BYTE_LENGTH)};
    // The length goes out with its high byte first: 5000 is 0x1388, so 0x13 and then 0x88.
    for (int byte = lengthBytes - 1; byte >= 0; --byte) head += static_cast<char>(size >> (8 * byte));
    peer.Write(head);
    peer.Write(payload);
}

// Nothing once the client has gone.
inline std::optional<Frame> ReadFrame(Peer peer) {
    const std::string head = peer.Read(2);
    if (head.size() < 2) return std::nullopt;
    size_t size = head[1] & 0x7F;
    if (size == TWO_BYTE_LENGTH) {
        size = 0;
        // Taken as unsigned, or a byte above 0x7F would spread its sign over the size.
        for (const uint8_t byte : peer.Read(2)) size = size << 8 | byte;
    }
    const std::string mask = peer.Read(4);
    std::string payload = peer.Read(size);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % 4];
    return Frame{static_cast<Opcode>(head[0] & 0x0F), payload};
}

}  // namespace Vorn::WebSocketPeer
