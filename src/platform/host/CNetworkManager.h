#pragma once
// The host's network manager: one TCP connection to the game server, framed as the wire format
// says (32-bit big-endian length, then the body). Polled once a frame by the frame loop; every
// outcome reaches the client through the callbacks it registered, always from inside poll() or
// from the call that caused it, never from another thread.
//
// The class is virtual so tests install a network double in the context in its place.

#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace host {

// What the client hands the host at start (gameMain's five callbacks and the dispatcher).
struct NetworkCallbacks {
    std::function<void(int result)> onConnectServer;              // 101 connected, 102/103 failed
    std::function<void(const std::string& result)> onDisconnectServer;
    std::function<void()> onUserDisconnectServer;                 // after AddEvent(105)
    std::function<void()> OnReconnectServer;                      // SendReconnect succeeded
    std::function<void(const std::string& result)> OnConnectException;
    std::function<void(ByteBuffer& message)> recieve;             // one whole incoming message
};

class CNetworkManager {
public:
    virtual ~CNetworkManager();

    void setCallbacks(NetworkCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    const NetworkCallbacks& callbacks() const { return callbacks_; }

    virtual void Init();
    // Connects to host:port (texts, as split from a server address).
    virtual void SendConect(const std::string& host, const std::string& port);
    // Sends one finished request as one frame. A failed buffer (see ByteBuffer) is refused.
    virtual void SendMessage(const ByteBuffer& buffer);
    virtual void SendReconnect();
    virtual void CloseConnect();
    // 105: the player leaves; the connection closes and onUserDisconnectServer follows.
    virtual void AddEvent(int code, const std::string& argument = {});

    // Runs the socket: completes connects, writes, reads; delivers whole messages in arrival
    // order. waitMs > 0 waits up to that long for input when nothing is ready yet.
    virtual void poll(int waitMs = 0);
    virtual bool isConnected() const;

protected:
    NetworkCallbacks callbacks_;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Impl& impl();
};

// The client's short name for the instance.
inline constexpr engine::Singleton<CNetworkManager> NetworkMgr{};

}  // namespace host
