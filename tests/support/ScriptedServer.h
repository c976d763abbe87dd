// A loopback listener that a test plays by hand, byte by byte, on its own thread. It shares no code with the client or
// with the local server, so it pins the wire independently of both. Whatever does not happen in time throws.
#pragma once

#include <string>
#include <string_view>

namespace yumbo {

class ScriptedPeer {
public:
    enum Opcode { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8 };
    struct Frame {
        int opcode = 0;
        bool isFinal = false;
        std::string payload;
    };

    explicit ScriptedPeer(int socket) : _socket(socket) {}
    ScriptedPeer(ScriptedPeer&& other) noexcept;
    ~ScriptedPeer();

    // The request line, the headers but for Host and Content-Length, a blank line and the body; lines end in "\n".
    std::string ReadRequest();
    void Write(std::string_view bytes);
    void Answer(int status, std::string_view body);
    void Drop();

    // Gives the request line.
    std::string AcceptUpgrade();
    Frame ReadFrame();
    void WriteFrame(std::string_view payload, int opcode = kBinary, bool isFinal = true);
    void WriteClose(std::string_view description);
    // Returns once the client's side has taken in all that was written: from then on it lies in the client's socket.
    void AwaitDelivery();

private:
    std::string Read(std::size_t count);
    std::string ReadLine();

    int _socket;
};

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer() { Stop(); }
    ScriptedServer(const ScriptedServer&) = delete;

    int Port() const { return _port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    ScriptedPeer Accept();
    bool IsCalled(int withinMilliseconds = 30) const;
    // From now on connections are refused.
    void Stop();

private:
    int _socket;
    int _port = 0;
};

}  // namespace yumbo
