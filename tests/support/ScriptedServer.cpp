/*
 * Plays the server's side of HTTP and WebSocket on plain blocking sockets. ScriptedServer listens
 * on a loopback port and Accept hands each connection to a ScriptedPeer, which owns it until Drop
 * or destruction. Reading goes through Read, which polls before each recv, so a silent client ends
 * in an exception and not in a hang. For WebSocket, AcceptUpgrade has to come before the frame
 * methods, since it consumes the request and sends the proof that the client checks.
 */
#include "support/ScriptedServer.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace yumbo {
namespace {

// Bounds each single wait, not a whole message: Read starts it afresh after every piece that
// arrives.
constexpr int kPatienceMilliseconds = 10'000;

// A timeout (0) and a failed poll (-1) both count as not readable. A hang-up counts as readable,
// and the recv that follows then tells it apart by returning 0.
bool IsReadable(int socket, int withinMilliseconds) {
    pollfd watch{socket, POLLIN, 0};
    return poll(&watch, 1, withinMilliseconds) == 1;
}

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// Leaves -1 behind, so closing again, as a destructor does after Drop or Stop, does nothing.
void CloseSocket(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

std::string UpgradeProof(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";  // RFC 6455
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // The 20 bytes of the digest become 28 characters and a terminating zero, which fit in these
    // 40. EVP_EncodeBlock returns the length without the zero.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> base64{};
    return {base64.begin(), base64.begin() + EVP_EncodeBlock(base64.data(), digest.data(), digest.size())};
}

}  // namespace

// The source keeps -1, so its destructor does not close the connection that has moved here.
ScriptedPeer::ScriptedPeer(ScriptedPeer&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}

ScriptedPeer::~ScriptedPeer() { Drop(); }

void ScriptedPeer::Drop() { CloseSocket(_socket); }

// Loops because recv may give fewer bytes than asked for. A count of 0 returns at once without
// touching the socket, which is how ReadRequest gets an empty body.
std::string ScriptedPeer::Read(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        Require(IsReadable(_socket, kPatienceMilliseconds), "The client is silent");
        const ssize_t got = recv(_socket, bytes.data() + done, count - done, 0);
        Require(got > 0, "The client hung up");
        done += got;
    }
    return bytes;
}

// Takes one byte at a time so as not to swallow what follows the line: a body or the first frame
// must stay in the socket for the next read.
std::string ScriptedPeer::ReadLine() {
    std::string line;
    while (!line.ends_with("\r\n")) line += Read(1);
    return line.substr(0, line.size() - 2);
}

std::string ScriptedPeer::ReadRequest() {
    constexpr std::string_view kLength = "Content-Length: ";
    std::string head;
    std::size_t bodySize = 0;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
        if (line.starts_with(kLength)) {
            bodySize = std::stoul(line.substr(kLength.size()));
        } else if (!line.starts_with("Host: ")) {
            head += line + "\n";
        }
    }
    return head + "\n" + Read(bodySize);
}

// A client that has given up is no failure of the script.
void ScriptedPeer::Write(std::string_view bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void ScriptedPeer::Answer(int status, std::string_view body) {
    Write(fmt::format("HTTP/1.1 {} Scripted\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

std::string ScriptedPeer::AcceptUpgrade() {
    constexpr std::string_view kKeyHeader = "Sec-WebSocket-Key: ";
    // The key is 16 bytes in base64, which always makes 24 characters.
    constexpr std::size_t kKeySize = 24;
    const std::string request = ReadRequest();
    const std::string key = request.substr(request.find(kKeyHeader) + kKeyHeader.size(), kKeySize);
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          UpgradeProof(key) + "\r\n\r\n");
    return request.substr(0, request.find('\n'));
}

ScriptedPeer::Frame ScriptedPeer::ReadFrame() {
    const auto byte = [&] { return static_cast<unsigned char>(Read(1)[0]); };
    const int kind = byte();
    std::size_t size = byte() & 0x7F;
    if (size == 126) {
        // Two statements, because the operands of one expression could be read in either order.
        // The high byte comes first: 1 and 44 give 300.
        size = byte() << 8;
        size |= byte();
    }
    const std::string mask = Read(4);
    std::string payload = Read(size);
    // A client masks its payload by XOR with four repeating bytes, and the same XOR restores it.
    for (std::size_t i = 0; i < size; ++i) payload[i] ^= mask[i % 4];
    return {kind & 0x0F, (kind & 0x80) != 0, payload};
}

void ScriptedPeer::WriteFrame(std::string_view payload, int opcode, bool isFinal) {
    Require(payload.size() <= 0xFFFF, "The frame is too long for this script");
    std::string frame{static_cast<char>((isFinal ? 0x80 : 0) | opcode)};
    // From 126 bytes on, the marker 126 and a 16-bit size replace the single size byte. A payload
    // of 300 gives 126, 1 and, from the cast below that keeps the low byte, 44. No mask follows,
    // as a server sends its frames unmasked.
    if (payload.size() >= 126) frame += {126, static_cast<char>(payload.size() >> 8)};
    frame += static_cast<char>(payload.size());
    Write(frame.append(payload));
}

void ScriptedPeer::WriteClose(std::string_view description) {
    // The two bytes are close code 1000, normal closure, high byte first.
    WriteFrame(std::string("\x03\xE8").append(description), kClose);
}

// Loopback hands the bytes over before it acknowledges them, so nothing unacknowledged means all is there.
void ScriptedPeer::AwaitDelivery() {
    constexpr int kCheckPeriodMilliseconds = 1;
    for (int waited = 0; waited < kPatienceMilliseconds; waited += kCheckPeriodMilliseconds) {
        int unacknowledged = 0;
        Require(ioctl(_socket, SIOCOUTQ, &unacknowledged) == 0, "The connection is gone");
        if (unacknowledged == 0) return;
        // With no descriptors to watch, poll is just a sleep.
        poll(nullptr, 0, kCheckPeriodMilliseconds);
    }
    throw std::runtime_error("The client does not take in what was written");
}

ScriptedServer::ScriptedServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one at bind and getsockname reads it back for
    // Port and Address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Require(bind(_socket, generic, size) == 0 && listen(_socket, SOMAXCONN) == 0 &&
                getsockname(_socket, generic, &size) == 0,
            "Cannot listen");
    _port = ntohs(address.sin_port);
}

ScriptedPeer ScriptedServer::Accept() {
    Require(IsCalled(kPatienceMilliseconds), "No client came");
    return ScriptedPeer(accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC));
}

bool ScriptedServer::IsCalled(int withinMilliseconds) const { return IsReadable(_socket, withinMilliseconds); }

void ScriptedServer::Stop() { CloseSocket(_socket); }

}  // namespace yumbo
