#pragma once
// The host's network manager: one TCP connection to the game server, framed as the wire format
// says (32-bit big-endian length, then the body). Polled once a frame by the frame loop; every
// outcome and every incoming message reaches the client through the callbacks it registered,
// always from inside poll(), never from another thread and never from inside the call that
// caused it (so a callback may call back into the manager freely).
//
// The class is virtual so tests install a network double in the context in its place.
// docs/network.md describes the framing, the outcome codes and the time-outs.

#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <string_view>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace host {

// Results and codes handed to the connection callbacks.
namespace netcode {
inline constexpr int kConnected = 101;        // onConnectServer: the connection stands
inline constexpr int kConnectFailed = 102;    // onConnectServer: refused, unreachable, bad address
inline constexpr int kConnectTimedOut = 103;  // onConnectServer: no answer within the time-out
inline constexpr int kUserLeave = 105;        // AddEvent: the player leaves
// OnConnectException texts.
inline constexpr const char* kNetworkLost = "10051";    // reset, network error, reconnect failed
inline constexpr const char* kPeerClosed = "10101";     // the server closed the connection
inline constexpr const char* kProtocolError = "10053";  // a bad frame: we dropped the connection
}  // namespace netcode

// Frame limits: a body is at least 2 and at most 4 MiB.
inline constexpr std::size_t kMinFrameBody = 2;
inline constexpr std::size_t kMaxFrameBody = 4u * 1024u * 1024u;
// A connect (or reconnect) that has not completed after this long, measured on the context's
// engine::Clock (realtimeSinceStartup), fails with 103 (reconnect: kNetworkLost).
inline constexpr double kConnectTimeoutSeconds = 10.0;

// The port of a server address ("host:port" as the server list gives it): a whole number from 1
// to 65535 and nothing after it; none otherwise.
std::optional<std::uint16_t> portNumber(std::string_view port);

// What the client hands the host at start (gameMain's five callbacks and the dispatcher).
struct NetworkCallbacks {
    std::function<void(int result)> onConnectServer;  // 101 connected, 102/103 failed
    std::function<void(const std::string& result)> onDisconnectServer;
    std::function<void()> onUserDisconnectServer;  // after AddEvent(105)
    std::function<void()> OnReconnectServer;       // SendReconnect succeeded
    std::function<void(const std::string& result)> OnConnectException;
    std::function<void(ByteBuffer& message)> recieve;  // one whole incoming message, at position 0
};

class CNetworkManager {
public:
    CNetworkManager();
    virtual ~CNetworkManager();
    CNetworkManager(const CNetworkManager&) = delete;
    CNetworkManager& operator=(const CNetworkManager&) = delete;

    void setCallbacks(NetworkCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    const NetworkCallbacks& callbacks() const { return callbacks_; }

    virtual void Init();
    // Connects to host:port (texts, as split from a server address). Closes an earlier
    // connection first, silently. The outcome arrives through onConnectServer.
    virtual void SendConect(const std::string& host, const std::string& port);
    // Sends one finished request as one frame. A failed buffer (see ByteBuffer), an empty or
    // oversized one, or a send while not connected is logged and dropped.
    virtual void SendMessage(const ByteBuffer& buffer);
    // Reconnects to the last host and port: OnReconnectServer on success, else
    // OnConnectException(kNetworkLost).
    virtual void SendReconnect();
    // Closes the connection without any callback; undelivered input is dropped.
    virtual void CloseConnect();
    // 105: the player leaves; the connection closes now and onUserDisconnectServer follows on
    // the next poll. Other codes are logged and ignored.
    virtual void AddEvent(int code, const std::string& argument = {});

    // Runs the socket: completes connects, writes, reads; delivers whole messages and outcomes
    // in arrival order. waitMs > 0 waits up to that long for socket activity when a connection
    // or connect is open and nothing is ready yet.
    virtual void poll(int waitMs = 0);
    virtual bool isConnected() const;
    // True while a connect or reconnect awaits its outcome.
    virtual bool isConnecting() const;

protected:
    NetworkCallbacks callbacks_;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;  // made on first use, so network doubles open no sockets
    Impl& impl();
};

// The client's short name for the instance.
inline constexpr engine::Singleton<CNetworkManager> NetworkMgr{};

}  // namespace host
