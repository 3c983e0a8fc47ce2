#include "client/framework/gameMain.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/common/hooks.h"
#include "client/framework/levelManager.h"
#include "client/framework/reconnect.h"
#include "client/framework/resourceManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/message/message_heart.h"
#include "platform/engine/Clock.h"
#include "platform/host/CNetworkManager.h"

namespace game {

namespace {
// The host's text for a null reference inside its own code: only logged.
constexpr const char* kHostNullReference = "Object reference not set to an instance of an object";

void step(std::string_view name) {
    FrameworkHooks& hooks = frameworkHooks.get();
    callHook(hooks.onStartStep, name);
}
}  // namespace

namespace {
struct FrameworkLoadState {
    bool done = false;
};
}  // namespace

void loadFramework() {
    resMgr.get();
    uiMgr.get();
    eventMgr.get();
    audioMgr.get();
    levelMgr.get();
    sdkMgr.get();
    ProtocolManager::loadModules();
    // The shared helpers' and popups' hook slots are filled once per context.
    auto& loaded = engine::Context::current().get<FrameworkLoadState>();
    if (!loaded.done) {
        loaded.done = true;
        installHelperHooks();
        for (FrameworkLoadStep step : frameworkLoadSteps()) step();
    }
}

std::vector<FrameworkLoadStep>& frameworkLoadSteps() {
    static std::vector<FrameworkLoadStep> steps;
    return steps;
}

std::vector<FrameworkLoadStep>& uiRootReadySteps() {
    static std::vector<FrameworkLoadStep> steps;
    return steps;
}

GameMain::GameMain() {
    loadFramework();
}

AudioManager& GameMain::getAudioManager() {
    return audioMgr.get();
}
ResourceManager& GameMain::getResManager() {
    return resMgr.get();
}

void GameMain::start() {
    // First, so that whatever the host reports from here on reaches gameMain and the dispatcher.
    host::NetworkCallbacks callbacks;
    callbacks.onConnectServer = [this](int result) { onConnectServer(result); };
    callbacks.onDisconnectServer = [this](const std::string& result) { onDisconnectServer(result); };
    callbacks.onUserDisconnectServer = [this] { onUserDisconnectServer(); };
    callbacks.OnReconnectServer = [this] { OnReconnectServer(); };
    callbacks.OnConnectException = [this](const std::string& result) { OnConnectException(result); };
    callbacks.recieve = [](host::ByteBuffer& message) { ProtocolManager::recieve(message); };
    host::NetworkMgr->setCallbacks(std::move(callbacks));

    heartTimer = 5.0;
    step("dataConfigMgr.init");
    dataConfigMgr::init();
    step("resMgr.init");
    resMgr->init();
    step("uiMgr.init");
    uiMgr->init();
    // The popups need the UI root, so they take over the toast and dialog slots only now (each
    // such step registers itself with GAME_ON_UI_ROOT_READY).
    for (FrameworkLoadStep ready : uiRootReadySteps()) ready();
    step("audioMgr.init");
    audioMgr->init();
    step("levelMgr.init");
    levelMgr->init();
    step("NetworkMgr.Init");
    host::NetworkMgr->Init();
    step("gameDataManager.init");
    gameDataManager->init();
    step("levelMgr.changeScene");
    levelMgr->changeScene(ESceneName::Login);
}

void GameMain::update() {
    uiMgr->update();
    resMgr->update();
    audioMgr->update();

    engine::Context& ctx = engine::Context::current();
    const engine::Clock& clock = ctx.get<engine::Clock>();
    GameDataManager& store = ctx.get<GameDataManager>();
    if (store.isLoggedIn) {
        heartTimer -= clock.deltaTime();
        if (heartTimer < 0) sendHeartMsg();
    }

    const double now = clock.realtimeSinceStartup();
    const double passed = now - lastRealtimeSinceStartup;
    ctx.get<FrameTime>().RealDetalTime = passed;
    store.serverTime += passed;
    lastRealtimeSinceStartup = now;
}

void GameMain::sendHeartMsg() {
    // Sent directly, without the wait mask; a failure result goes to the common handler.
    cs_heart(0).send([this](const MsgData& data) { getHeartMsg(data); });
    heartTimer = heartCd;
}

void GameMain::getHeartMsg(const MsgData& data) {
    const HeartReply* reply = msgAs<HeartReply>(data);
    if (!reply) {
        gameTools::logError("heartbeat answered with a reply of another kind");
        return;
    }
    GameDataManager& store = gameDataManager.get();
    BuildRedDot& dots = store.buildRedDot;
    dots.shuyuan = reply->shuyuan;
    dots.xuanfang = reply->xuanfang;
    dots.yamen = reply->yamen;
    dots.huanggong = reply->huanggong;
    dots.paihangbang = reply->paihangbang;
    dots.jiulou = reply->jiulou;
    dots.laofang = reply->laofang;
    store.serverTime = static_cast<double>(reply->serverTime / 1000);
}

void GameMain::onConnectServer(int result) {
    switch (result) {
        case 101:
            callHook(frameworkHooks->onConnectedServer, 101);
            break;
        case 102:
            alert(lang(30012));
            break;
        case 103:
            alert(lang(30013));
            break;
        default:
            break;
    }
}

namespace {
// Requests still waiting when the connection goes get no reply: each one's failure path runs
// (a window that waits on one takes input again) and the wait ends at once, so the player can
// use what the connection callback shows instead of waiting for the time-out.
void endRequestWait() {
    ProtocolManager::failPending();
    gameTools::dropConnnecting();
}
}  // namespace

void GameMain::onDisconnectServer(const std::string& result) {
    gameTools::logError("onDisconnectServer " + result);
    endRequestWait();
    gameDataManager->isLoggedIn = false;
    gameTools::showSingleConfirm(lang(result == "10051" ? 30014 : 30013));
}

void GameMain::onUserDisconnectServer() {
    gameDataManager->isLoggedIn = false;
    eventMgr->broadcastEvent(EventType::UserDisconnectFinished, true);
    levelMgr->changeScene(ESceneName::Login);
}

void GameMain::OnReconnectServer() {
    alert(lang(30015));
    gameTools::sendMsgReconnect();
}

void GameMain::OnConnectException(const std::string& result) {
    GameDataManager& store = gameDataManager.get();
    store.isLoggedIn = false;
    gameTools::logError("OnConnectException " + result);
    endRequestWait();
    if (result == "10051") {
        gameTools::openReconectWindow(lang(30013));
    } else if (result == kHostNullReference) {
        // only logged
    } else if (store.isLoginOtherPlace) {
        // "10101" and any other text: logged in elsewhere means back to login, else try again.
        store.isLoginOtherPlace = false;
        gameTools::switchToLoginScene(lang(30016));
    } else {
        gameTools::openReconectWindow(lang(30017));
    }
}

}  // namespace game
