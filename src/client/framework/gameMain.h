#pragma once
// The entry of the client: the host calls gameMain.start() once and gameMain.update() once a
// frame, and reports the connection through the five callbacks below. gameMain owns the
// heartbeat and the advance of the server clock between replies; everything else it starts or
// forwards.

#include "client/common/frameTime.h"
#include "client/message/MsgData.h"
#include "platform/engine/Context.h"

#include <string>

namespace game {

class AudioManager;
class ResourceManager;

// Creates the managers in their order and fills this context's decoder table. Constructing
// gameMain does it too, so a context that reaches gameMain has a loaded framework.
void loadFramework();

class GameMain {
public:
    GameMain();

    void start();
    void update();

    // Connection callbacks of the network manager.
    void onConnectServer(int result);
    void onDisconnectServer(const std::string& result);
    void onUserDisconnectServer();
    void OnReconnectServer();
    void OnConnectException(const std::string& result);

    AudioManager& getAudioManager();
    ResourceManager& getResManager();
    void getServerAddress() {}
    void onApplicationQuit() {}

    // One heartbeat (without the wait mask) and its success callback.
    void sendHeartMsg();
    void getHeartMsg(const MsgData& data);

    double heartCd = 10.0;
    double heartTimer = 0.0;
    double lastRealtimeSinceStartup = 0.0;
};

inline constexpr engine::Singleton<GameMain> gameMain{};

}  // namespace game
