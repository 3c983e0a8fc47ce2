// Answers the client's own requests with the input's bytes. The input's first two bytes choose
// what asks: a window of the registry (every row, in key order), opened on a seeded store as the
// window tests open one, or a model's sending function of the table below. Each request it sends
// is answered in turn through the real receive path, under the request's own block, unique id
// and command type, with a result and fields taken from the input, so the success or failure
// callback the code gave runs on hostile bytes. The last choice is the operator's console, typed
// in from the input's pieces. Then a byte picks a button or toggle among the
// open windows' active nodes and taps it, and what that sends is answered the same way, for a
// few rounds.
//
// Input: [2: window, model or console] then rounds of { per pending request: [2: result]
// [2: length][length: fields] } [2: which control to tap]; for the console, [2: a window to
// type at, 0 for none] then rounds of { [2: length][length: bytes typed] then the answers }.
// A first word with its top bit set is followed, before the rest, by stored settings the windows
// read: [1: how many, at most 4] then each { [1: key, from the fixed list storedKeys] [2: length]
// [length: value text] } (the rest of the word then picks as before).
//
// The context is made once (the shipped tables and bundles load in seconds). After each input
// every window is closed, the pending listeners dropped and the stores a reply writes to made
// afresh from their state after seeding (fuzz/StoreReset.h).

#include "FuzzContext.h"
#include "StoreReset.h"

#include "app/App.h"
#include "app/Console.h"
#include "client/common/gameDef.h"
#include "client/common/msgLogLine.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/UIConfig.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/levelManager.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/common/reveal.h"
#include "client/framework/gameMain.h"
#include "client/framework/reconnect.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/bandPlayerData.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/juedi/juediData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/prison/prisonData.h"
#include "client/gameData/qingjia/qingjiaData.h"
#include "client/gameData/task/taskStore.h"
#include "client/gameData/recharge/rechargeData.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/activity/activityPushMsgs.h"
#include "client/message/player/playerMsgs.h"
#include "client/gameData/player/playerPushes.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/gameData/itemData.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "client/ui/UIBase.h"
#include "client/gameData/welfare/shopRules.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduo.h"
#include "client/ui/Activities/juedi/UIJuedi.h"
#include "client/ui/UIConnecting.h"
#include "client/ui/academy/UIHanlin.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/login/loginUiState.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/task/UIZhuxianrenwu.h"
#include "platform/host/LocalStore.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/host/CNetworkManager.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

namespace {

// The input, read from the front; past its end every read gives 0. A seed being written reads
// no input: it gives the planned window and taps and the sample reply of each request's key,
// and keeps what it gave as the input that replays it.
struct Input {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    struct Seed {
        const std::map<int, std::vector<std::uint8_t>>* replies = nullptr;  // key: result, fields
        std::vector<unsigned> planned;  // the window or model, then the controls to tap
        std::vector<std::string> lines;  // the stored settings' values, then the console's lines
        std::vector<std::uint8_t> smallPlanned;  // single bytes: the stored settings' count and keys
        std::size_t nextLine = 0;
        std::size_t next = 0;
        std::size_t nextSmall = 0;
        // Replies given once this many words of `planned` are used (the pick is one, each tap
        // one more) answer with a failure result, that of the sample past it; SIZE_MAX: none.
        std::size_t failFrom = SIZE_MAX;
        int tapsSeen = 0;  // how many controls the last tap chose among
        std::vector<std::size_t> windowsAtTap;  // how many windows were open at each tap
        std::vector<std::pair<std::size_t, int>> keys;  // each request answered: words used then, its key
        // What the requests answered once `used` words of `planned` were used were.
        std::vector<int> keysFrom(std::size_t used) const {
            std::vector<int> out;
            for (const auto& [at, key] : keys)
                if (at >= used) out.push_back(key);
            return out;
        }
        std::vector<std::uint8_t> written;
        void put(unsigned v) {
            written.push_back(static_cast<std::uint8_t>(v >> 8));
            written.push_back(static_cast<std::uint8_t>(v));
        }
    };
    Seed* seed = nullptr;
    // The failure a failing seed answers with: the plain failure code, which the error table
    // names; callbacks that test a code of their own get the others from the fuzzer.
    static constexpr int kFailure = 1;

    bool empty() const {
        return seed ? seed->next >= seed->planned.size() && seed->nextLine >= seed->lines.size() : at >= size;
    }
    unsigned u8() {
        if (seed) {
            const unsigned v = seed->nextSmall < seed->smallPlanned.size() ? seed->smallPlanned[seed->nextSmall++] : 0;
            seed->written.push_back(static_cast<std::uint8_t>(v));
            return v;
        }
        return at < size ? data[at++] : 0u;
    }
    // Bytes of a length given before them.
    std::string_view bytes() {
        if (seed) {
            if (seed->nextLine >= seed->lines.size()) return {};
            const std::string& line = seed->lines[seed->nextLine++];
            seed->put(static_cast<unsigned>(line.size()));
            seed->written.insert(seed->written.end(), line.begin(), line.end());
            return line;
        }
        std::size_t n = u16();
        n = std::min(n, size - std::min(at, size));
        const std::string_view out(reinterpret_cast<const char*>(data) + at, n);
        at += n;
        return out;
    }
    unsigned u16() {
        if (seed) {
            const unsigned v = seed->next < seed->planned.size() ? seed->planned[seed->next++] : 0;
            seed->put(v);
            return v;
        }
        unsigned v = 0;
        for (int i = 0; i < 2; ++i) v = (v << 8) | (at < size ? data[at++] : 0u);
        return v;
    }
    // A reply's result and fields for a request answered under `key`.
    std::pair<int, std::span<const std::uint8_t>> reply(int key) {
        if (seed) {
            static const std::vector<std::uint8_t> none = {0, 0};
            const auto it = seed->replies->find(key);
            const std::vector<std::uint8_t>& r = it == seed->replies->end() ? none : it->second;
            seed->keys.emplace_back(seed->next, key);
            const int result = seed->next >= seed->failFrom ? kFailure : (r[0] << 8) | r[1];
            seed->put(static_cast<unsigned>(result));
            seed->put(static_cast<unsigned>(r.size() - 2));
            seed->written.insert(seed->written.end(), r.begin() + 2, r.end());
            return {result, std::span<const std::uint8_t>(r).subspan(2)};
        }
        const int result = static_cast<int>(u16());
        const std::string_view fields = bytes();
        return {result, std::span(reinterpret_cast<const std::uint8_t*>(fields.data()), fields.size())};
    }
};

// Keeps every request the client sends, to be answered; opens no socket.
class RequestQueue : public host::CNetworkManager {
public:
    void Init() override {}
    void SendConect(const std::string&, const std::string&) override {}
    void SendMessage(const host::ByteBuffer& buffer) override { sent.push_back(buffer.bytes()); }
    void SendReconnect() override {}
    void CloseConnect() override {}
    void AddEvent(int, const std::string&) override {}
    void poll(int) override {}
    bool isConnected() const override { return true; }
    bool isConnecting() const override { return false; }

    std::deque<std::vector<std::uint8_t>> sent;
};

// The client's requests that no window sends itself, each through its model's sending function.
using ModelRequest = void (*)();
const std::vector<ModelRequest>& modelRequests();

struct Fixture {
    fuzzing::FuzzContext context;
    RequestQueue* network = nullptr;
    std::vector<std::string> windows;

    Fixture() {
        app::Options options;
        const std::string source = GAME_SOURCE_DIR;
        options.dataDir = source + "/data";
        options.assetsDir = source + "/assets";
        options.metaFile = source + "/data/app.json";
        options.storeFile = "/dev/null/no-store";  // refused: the store runs in memory
        app::App app(options);
        if (!app.setUp()) std::abort();
        // setUp installs a clock of its own; the target steps a manual one.
        context.ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        context.ctx.get<engine::Logger>().setQuiet(std::getenv("FUZZ_WINDOWS_LOG") == nullptr);  // set: the log on standard error
        network = &context.ctx.install<host::CNetworkManager>(std::make_unique<RequestQueue>());
        host::NetworkCallbacks callbacks;
        callbacks.recieve = [](host::ByteBuffer& message) { game::ProtocolManager::recieve(message); };
        host::NetworkMgr->setCallbacks(std::move(callbacks));
        // What the game's start does, short of the login scene (which would ask the server list).
        game::gameDef->MsgLogEnable = true;
        game::dataConfigMgr::init();
        game::resMgr->init();
        game::uiMgr->init();
        for (game::FrameworkLoadStep ready : game::uiRootReadySteps()) ready();
        game::levelMgr->init();
        game::gameDataManager->init();
        // The main city's preload registers its decoders on its first run; registered from the
        // start, a reply under one of its keys is read alike before and after an input that ran it.
        game::ensurePreloadDecoders();
        seedStore();
        for (const auto& [key, row] : game::UIConfig->rows()) windows.push_back(key);
        resetStores();  // takes every store's seeded copy before any input
        if (const char* dir = std::getenv("FUZZ_WINDOWS_WRITE_SEEDS")) writeSeeds(dir);
    }

    // The seeds (fuzz/corpus/fuzz_windows, through fuzz/windows-seeds.sh): for each window and
    // model request, every request answered with the dispatcher's well-formed sample of its key
    // (fuzz/corpus/fuzz_dispatch/full_*) and again with a failure, without a tap, after a tap on
    // each control that sends something new (the first three always) and after a second tap
    // where the first brought other controls up; then the stored settings the windows read.
    void writeSeeds(const std::string& dir) {
        std::map<int, std::vector<std::uint8_t>> replies;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) +
                                                                     "/fuzz/corpus/fuzz_dispatch")) {
            if (entry.path().filename().string().rfind("full_", 0) != 0) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> m((std::istreambuf_iterator<char>(file)), {});
            const int id = m.size() >= 12 ? (m[0] << 8) | m[1] : game::ProtocolManager::kFirstPushId;
            if (id >= game::ProtocolManager::kFirstPushId) continue;
            replies[id + ((m[8] << 8) | m[9])] = std::vector<std::uint8_t>(m.begin() + 10, m.end());
        }
        std::filesystem::create_directories(dir);
        const auto save = [&dir](const std::string& name, const Input::Seed& seed) {
            std::ofstream(dir + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(seed.written.data()),
                       static_cast<std::streamsize>(seed.written.size()));
        };
        // The console: each console line of the operator's seeds (fuzz/corpus/fuzz_operator_input,
        // behind their reader byte), then `windows`.
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) +
                                                                     "/fuzz/corpus/fuzz_operator_input")) {
            if (entry.path().filename().string().rfind("console_line_", 0) != 0) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string typed((std::istreambuf_iterator<char>(file)), {});
            if (typed.empty()) continue;
            Input::Seed seed{.replies = &replies,
                             .planned = {static_cast<unsigned>(windows.size() + modelRequests().size())},
                             .lines = {typed.substr(1) + "\n", "windows\n"}};
            Input in{.seed = &seed};
            run(in);
            reset();
            save("console_" + std::to_string(n++), seed);
        }
        // Commands at the residence, each with a path that leaves its tree at some step.
        const auto house = std::find(windows.begin(), windows.end(), "UIHouse");
        if (house == windows.end()) std::abort();
        for (const char* typed : {"tap UIHouse nodeView/nodeActivity/noSuchList/btnGo\n",
                                  "tree UIHouse nodeView/nodeActivity/listActivity/View/Content/nodePrefab[99]\n",
                                  "input UIHouse nodeView/nodeNope 你好 世界\n", "slide UIHouse \"no list\" 0.5\n",
                                  "toggle UIHouse nodeView 1\n", "slide UIHouse nodeView release\n"}) {
            Input::Seed seed{.replies = &replies,
                             .planned = {static_cast<unsigned>(windows.size() + modelRequests().size()),
                                         static_cast<unsigned>(house - windows.begin() + 1)},
                             .lines = {typed, "windows\n"}};
            Input in{.seed = &seed};
            run(in);
            reset();
            save("console_" + std::to_string(n++), seed);
        }
        const auto trial = [&](Input::Seed seed) {
            Input in{.seed = &seed};
            run(in);
            reset();
            return seed;
        };
        const std::size_t all = windows.size() + modelRequests().size();
        for (unsigned pick = 0; pick < all; ++pick) {
            const std::string name = pick < windows.size() ? windows[pick] : "model_" + std::to_string(pick - windows.size());
            // Every reply a success, then every reply a failure.
            save(name, trial({.replies = &replies, .planned = {pick}}));
            save(name + "_fail", trial({.replies = &replies, .planned = {pick}, .failFrom = 0}));
            // A tap on each control whose tap sends a request other than those already seeded
            // (the first three taps always), the replies to the tap's requests succeeding, then
            // failing. Where a tap opens another window or changes the controls on offer, a
            // second tap on each control then open, seeded the same way (kSecondTapsTried in all
            // for a window).
            std::set<std::vector<int>> sent;
            const auto seedTaps = [&](const std::vector<unsigned>& taps, const std::string& tapped, bool always) {
                const Input::Seed done = trial({.replies = &replies, .planned = taps});
                const std::vector<int> keys = done.keysFrom(taps.size());
                if (!sent.insert(keys).second && !always) return done;
                save(tapped, done);
                if (!keys.empty())
                    save(tapped + "_fail", trial({.replies = &replies, .planned = taps, .failFrom = taps.size()}));
                return done;
            };
            int controls = 3;
            int secondTaps = 0;
            for (int tap = 0; tap < std::min(controls, kTapsTried); ++tap) {
                const std::string tapped = name + "_tap" + std::to_string(tap);
                const Input::Seed done = seedTaps({pick, static_cast<unsigned>(tap)}, tapped, tap < 3);
                if (tap == 0) controls = std::max(done.tapsSeen, 3);
                const Input::Seed probe = trial({.replies = &replies, .planned = {pick, static_cast<unsigned>(tap), 0}});
                if (probe.windowsAtTap.size() < 2) continue;
                if (probe.windowsAtTap[1] <= probe.windowsAtTap[0] && probe.tapsSeen == done.tapsSeen) continue;
                for (int second = 0; second < std::min(probe.tapsSeen, kTapsTried) && secondTaps < kSecondTapsTried;
                     ++second, ++secondTaps)
                    seedTaps({pick, static_cast<unsigned>(tap), static_cast<unsigned>(second)},
                             tapped + "_" + std::to_string(second), false);
            }
        }
        // The stored settings the windows read, each under the window that reads it, with a
        // text a player's store could hold after another version or a hand edit.
        const std::vector<std::pair<std::string, bool>> keys = storedKeys();
        const struct {
            const char* window;
            unsigned key;  // into storedKeys; plus its length: stored as an integer
            const char* value;
        } settings[] = {
            {"UIMainCity", 0, "1e300"},              {"UIMainCity", 0, "1700000000,5"},
            {"UILogin", 1, "９９"},                   {"UIServerList", 1, "-9223372036854775808"},
            {"UILogin", 2, "1"},                      {"UICPChannelLogin", 3, "守门人\n\xff"},
            {"UISettings", 4 + 13, "0"},              {"UISettings", 5, "on"},
            {"UIXunfang", 6 + 13, "9223372036854775807"}, {"UIMenkeDetail", 7 + 13, "1"},
            {"MainCityScene", 8, "1,2,3"},            {"MainCityScene", 9, ""},
            {"UIDWzhengduo", 10 + 13, "-1"},          {"UIJuedi", 12 + 13, "1"},
        };
        if (keys.size() != 13) std::abort();  // the table above counts on the list's length
        for (const auto& entry : settings) {
            // The main city's scene (the table's last row) reads the shops' red dots.
            const auto w = std::find(windows.begin(), windows.end(), entry.window);
            const std::size_t pick = std::string_view(entry.window) == "MainCityScene" ? all - 1 : w - windows.begin();
            if (pick == windows.size()) std::abort();  // a window renamed: name it here too
            Input::Seed seed{.replies = &replies,
                             .planned = {static_cast<unsigned>(pick) | kSettingsFlag, 0},
                             .lines = {entry.value},
                             .smallPlanned = {1, static_cast<std::uint8_t>(entry.key)}};
            save(std::string("settings_") + entry.window + "_" + std::to_string(entry.key % 13) + "_" +
                     std::to_string(n++),
                 trial(seed));
        }
    }

    // The stores a reply writes to and what the windows keep for the run outside their own
    // objects (the login window's count of entries to the main city, the one-shot flags, the award
    // icons waiting to fly, the login limit's record), and the switches a window turns off until
    // its reply comes (the item-gain effect).
    static void resetStores() {
        // A console `login` builds the guide's steps, and a step may be on the overlay.
        game::guideData->clear();
        fuzzing::resetStoresButTheBag();
        fuzzing::makeAfresh(game::gameDef, game::guideData, game::loginUiState, game::mainTaskPanelGlobals,
                            game::iconAwardQueue, game::dwzhengduoRunFlags, game::guideFlags, game::bandPlayerData);
    }

    // The controls a seed taps at most, each alone after the window's first replies.
    static constexpr int kTapsTried = 40;
    static constexpr int kSecondTapsTried = 160;

    // Every item row in the bag, none owned, as the items reply leaves it.
    static void seedBag() {
        game::itemData.get() = game::ItemData();
        game::itemData->loadAll(std::span<const game::p_item>{}, std::span<const game::p_equipment>{});
    }

    // A logged-in player of some standing, as the window tests seed one.
    static void seedStore() {
        seedBag();
        game::GameDataManager& store = game::gameDataManager.get();
        store.isLoggedIn = true;
        store.serverTime = 1'700'000'000.0;
        game::PlayerInfo& p = store.playerInfo;
        p.id = 9007199254740993LL;
        p.name = "守门人";
        p.level = 20;
        p.grade = 5;
        p.vipLv = 3;
        p.head = "head_nan01";
        p.money = 5'000'000;
        p.food = 3'000'000;
        p.soldier = 800'000;
        p.gold = 2'000;
        p.intelligence = 4'000;
        p.politics = 6'000;
        p.charm = 3'000;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::frameLoop->step(0.05, [] {
                game::resMgr->update();
                game::uiMgr->update();
            });
    }

    // Answers every request sent so far, in order, and those their callbacks send, with the
    // input's result and fields under each request's own header. A request too short for a
    // header is one the client could not have framed: a broken promise.
    void answerAll(Input& in) {
        for (int answered = 0; !network->sent.empty() && answered < 64; ++answered) {
            const std::vector<std::uint8_t> request = std::move(network->sent.front());
            network->sent.pop_front();
            if (request.size() < 9) std::abort();
            const int block = (request[0] << 8) | request[1];
            // The chat block's command type is one byte.
            const int command = block == 7200 ? request[8] : ((request[8] << 8) | request[9]);
            host::ByteBuffer reply;
            reply.WriteShort(static_cast<std::int16_t>(block));
            for (int i = 4; i < 8; ++i) reply.WriteByte(static_cast<std::int8_t>(request[i]));
            reply.WriteShort(0);
            reply.WriteShort(static_cast<std::int16_t>(command));
            const auto [result, fields] = in.reply(block + command);
            reply.WriteShort(static_cast<std::int16_t>(result));
            for (std::uint8_t b : fields) reply.WriteByte(static_cast<std::int8_t>(b));
            game::ProtocolManager::recieve(reply);
            frames(1);
        }
        network->sent.clear();
    }

    // Every button and toggle on an active node of the open windows, in tree order.
    static void controls(engine::GameObject& node, std::vector<engine::GameObject*>& out) {
        if (!node.activeInHierarchy()) return;
        if (node.getComponent<engine::Button>() || node.getComponent<engine::Toggle>()) out.push_back(&node);
        for (const auto& child : node.children()) controls(*child, out);
    }

    void tapOne(Input& in) {
        std::vector<engine::GameObject*> found;
        for (const auto& window : game::uiMgr->openUIList)
            if (engine::GameObject* root = window->root()) controls(*root, found);
        const unsigned pick = in.u16();
        if (in.seed) {
            in.seed->tapsSeen = static_cast<int>(found.size());
            in.seed->windowsAtTap.push_back(game::uiMgr->openUIList.size());
        }
        if (found.empty()) return;
        engine::GameObject* node = found[pick % found.size()];
        if (auto* toggle = node->getComponent<engine::Toggle>())
            toggle->click();
        else
            node->getComponent<engine::Button>()->click();
        frames(2);
    }

    // The operator's console on this client: each piece of the input typed in, a few frames let
    // pass, and what the commands sent answered.
    void runConsole(Input& in) {
        // A window to type at first (0: none), so that paths into a real tree, and the steps
        // missing from one, are read too.
        if (const unsigned under = in.u16() % (windows.size() + 1); under > 0) {
            game::uiMgr->openUI(windows[under - 1], true);
            frames(2);
            answerAll(in);
        }
        std::ostringstream out;
        app::Console console(out, [] {});
        for (int piece = 0; piece < 8 && !in.empty(); ++piece) {
            console.feed(in.bytes());
            for (int i = 0; i < 10; ++i) {
                frames(1);
                console.afterFrame();
            }
            answerAll(in);
        }
        console.endOfInput();
        for (int i = 0; i < 10 && console.busy(); ++i) {
            frames(1);
            console.afterFrame();
            answerAll(in);
        }
    }

    // The store's keys the windows read their settings under, as the windows name them for this
    // player on this clock; the second of each: whether the window reads it as an integer.
    static std::vector<std::pair<std::string, bool>> storedKeys() {
        const game::GameDataManager& store = game::gameDataManager.get();
        const std::int64_t id = store.getId();
        const std::int64_t now = engine::Context::current().get<engine::Clock>().wallClockSeconds();
        return {
            {store.getPlayerNickName() + "_shop_tips", false},  // the shop tips' day (UIMainCityBottom)
            {"_lastLoginServerId", false},  // the last server, before a channel login names the user
            {"Xieyi", true},               // the login window's agreement box
            {"username", false},           // the channel login's account
            {game::gameDef->MusicSwitchKey, true},
            {game::gameDef->SoundSwitchKey, true},
            {game::gameDef->XunfangSlider, true},  // the visits' relief threshold
            {"menke_levelup_batch", true},
            {game::shopRules::danPinKey(id), false},  // the shops' red dots
            {game::shopRules::liBaoKey(id), false},
            {game::UIDWzhengduo::noticeKey("camp_tips_", now, id), true},  // the camp war's daily notices
            {game::UIDWzhengduo::noticeKey("camp_wins_", now, id), true},
            {game::UIJuedi::noticeKey(now, id), true},  // the contest's daily notice
        };
    }

    // Sets the stored settings the input gives, before any window opens. A key byte past the
    // list's length (taken round it) stores its text as an integer when the window reads one: the
    // number it spells, else its first eight bytes.
    static void setStoredSettings(Input& in) {
        const std::vector<std::pair<std::string, bool>> keys = storedKeys();
        const unsigned count = std::min(in.u8(), 4u);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned k = in.u8();
            const std::string_view value = in.bytes();
            const auto& [key, integer] = keys[k % keys.size()];
            if (integer && (k / keys.size()) % 2 == 1) {
                std::int64_t n = 0;
                if (std::from_chars(value.data(), value.data() + value.size(), n).ec != std::errc{})
                    for (std::size_t b = 0; b < std::min<std::size_t>(value.size(), 8); ++b)
                        n = static_cast<std::int64_t>(static_cast<std::uint64_t>(n) << 8 |
                                                      static_cast<std::uint8_t>(value[b]));
                host::localStore->SetInt(key, n);
            } else {
                host::localStore->SetString(key, value);
            }
        }
    }

    static constexpr unsigned kSettingsFlag = 0x8000;

    void run(Input& in) {
        // Every input starts on an empty store, as the first did: the windows and models write
        // settings of their own (the shop tips' day, the audio switches, a contest's notice
        // seen, the red packets, the login's server...), and one left there would decide what the
        // next input's windows show.
        host::localStore->openInMemory();
        unsigned first = in.u16();
        if (first & kSettingsFlag) setStoredSettings(in);
        const unsigned pick = (first & ~kSettingsFlag) % (windows.size() + modelRequests().size() + 1);
        if (pick == windows.size() + modelRequests().size()) return runConsole(in);
        if (pick < windows.size())
            game::uiMgr->openUI(windows[pick], true);
        else
            modelRequests()[pick - windows.size()]();
        frames(2);
        for (int round = 0; round < 6; ++round) {
            answerAll(in);
            if (in.empty()) break;
            tapOne(in);
        }
        answerAll(in);
    }

    // Closes every window, those a closing one opens in turn and the guide's too.
    void reset() {
        for (int pass = 0; pass < 4; ++pass) {
            // A window still loading in the background would open during the next input.
            for (int i = 0; i < 16 && (game::resMgr->curDownloadTask || !game::resMgr->downloadList.empty()); ++i)
                frames(1);
            if (game::uiMgr->openUIList.empty()) break;
            game::uiMgr->clear();
            for (const auto& w : std::vector(game::uiMgr->openUIList)) game::uiMgr->closeUIInstance(w);
            // A closing window leaves at the end of its pop, when it gives its bundle back.
            for (int i = 0; i < 8 && engine::tweens->activeCount() > 0; ++i) frames(1);
        }
        game::uiMgr->clear();  // the residence, kept hidden when closed, too
        network->sent.clear();
        game::ProtocolManager::clearCommuniCallBack();
        // The masks are whole-run windows: the wait mask's counts and its memory of a time-out,
        // and a blocker left shown, would decide what the next input's taps and frames do.
        if (auto mask = game::uiMgr->getUIAs<game::UIConnecting>("UIConnecting")) mask->startRunAgain();
        game::gameTools::setInputEnable(true);
        // A console `login`, the main city's preload or a logout changed the scene; every input
        // starts, as the first did, before any.
        game::levelMgr->curScene = nullptr;
        // The track a window started and the sounds still playing, dropped by the audio system's
        // next frame.
        game::audioMgr->destroyAllSounds();
        game::audioMgr->stopMusic();
        frames(1);
        resetStores();
        seedBag();
        // Every input starts at the same time of the clock (a console's `clock` may have set it).
        context.ctx.get<engine::Clock>() = engine::Clock::makeManual();
    }
};

// What the residence's strip does on a tap of a running activity's icon of this type.
void openActivity(std::int64_t type, std::int64_t activityId) {
    const auto opener = game::houseHooks->activityByType.find(type);
    if (opener == game::houseHooks->activityByType.end()) std::abort();  // a type renumbered: name it here too
    opener->second(game::ActivityIconEntry{.activityId = activityId});
}

// Every sending function of the models, the messages' helpers and the framework (a window calls
// most of them too, but only after a reply that opened it, which an input seldom gives).
const std::vector<ModelRequest>& modelRequests() {
    using namespace game;
    static const std::vector<ModelRequest> table = {
        [] { message_sc_broadcast_sendActivityStart_callBack(sc_broadcast_sendActivityStart{}); },
        [] { xunfangData->reload(); },
        [] { xunfangData->refreshTimeData(); },
        // The same with stamina due, which is when it asks.
        [] {
            xunfangData->powerIncTime = 60;
            xunfangData->powerTime = -1e9;
            xunfangData->refreshTimeData();
        },
        [] { juediData->loadCities(); },
        [] { juediData->loadCity(7); },
        [] { juediData->loadAwards(); },
        [] { juediData->loadRank(); },
        [] { juediData->loadServerRank(); },
        [] { juediData->loadYamenInfo(); },
        [] { juediData->loadFightLog(); },
        [] { juediData->getAward(1); },
        [] { fetterData->loadFetters(); },
        [] { fetterData->loadTasks(); },
        [] { fetterData->startTask(1, {1101, 1102}, [](std::int32_t) {}); },
        [] { fetterData->refreshTask([] {}); },
        [] { fetterData->activate(1, [] {}); },
        [] { fetterData->levelup(1, [] {}); },
        [] { fetterData->turnIn(1, 2, [] {}); },
        [] { fetterData->turnInAll([] {}); },
        [] { fetterData->getRankData([](const HeroRankData&) {}); },
        [] { allianceData->reload(); },
        [] { allianceData->reloadLimit(); },
        [] { qingjiaData->reloadQingjias(); },
        [] { qingjiaData->reloadApplies(); },
        [] { qingjiaData->reloadUsedChildren(); },
        [] { qingjiaData->reloadUsedWife(); },
        [] { qingjiaData->readQingjia(QingjiaReplayStage{}, 5); },
        // The same for an in-law with a history to read, which is when it asks.
        [] {
            p_qingjia in;
            in.playerID = 5;
            in.playerName = "亲家";
            p_qingjia_studyhistory agreed;
            agreed.fathername = "甲";
            agreed.childname = "乙";
            agreed.wifename = "丙";
            agreed.isagree = 1;
            p_qingjia_studyhistory refused = agreed;
            refused.isagree = 0;
            in.histores = {agreed, refused};
            qingjiaData->qingjias.push_back(in);
            qingjiaData->readQingjia(QingjiaReplayStage{}, 5);
        },
        [] { qingjiaData->checkTourEnd(); },
        [] { dwzhengduoData->loadBattleInfo(); },
        [] { dwzhengduoData->loadTeam(); },
        [] { dwzhengduoData->saveTeam({}); },
        [] { dwzhengduoData->attack(1, 1, 2, 5); },
        [] { dwzhengduoData->loadCityInfo(1); },
        [] { dwzhengduoData->loadRank(); },
        [] { dwzhengduoData->expand(); },
        [] { dwzhengduoData->loadShopInfo(); },
        [] { dwzhengduoData->useItem(1); },
        [] { dwzhengduoData->loadAchievement(); },
        [] { dwzhengduoData->getAchievementAward(1); },
        [] { dwzhengduoData->loadRankAward(); },
        [] { dwzhengduoData->getRankAward(1); },
        [] { dwzhengduoData->getHuodongJilu(); },
        [] { activityChat::requestHistory(1); },
        [] { menkeData->reloadLiufangStatus(); },
        [] { rechargeData->initJinZhuData(); },
        [] { prisonData::askList(); },
        [] { activityParameter::withPrice(1, 100, [](std::int64_t) {}); },
        [] { gameTools::checkShiLiValue({}); },
        [] { gameTools::useItem(1, 1); },
        // The same with the item in the bag (the bag is loaded afresh after each input).
        [] {
            p_item held;
            held.sid = 1;
            held.count = 3;
            itemData->addItem(held);
            gameTools::useItem(1, 1);
        },
        // The power push's own check of the power award.
        [] {
            const sc_broadcast_powerInfo push;
            dealBroadcastPowerInfo(&push);
        },
        [] { reconnectFlow::sendMsgReconnect(); },
        // The same after a login, which is when it asks (the login's state is made afresh
        // after each input).
        [] {
            loginGlobals->channelLoginInfo = ChannelLoginInfo{.channel_user_id = "u1", .channel_code = "dev"};
            loginGlobals->selectedServer = ServerRecord{.id = "1", .name = "一区", .address = "127.0.0.1:1"};
            reconnectFlow::sendMsgReconnect();
        },
        [] { gameTools::exitGame(); },
        [] { gameMain->sendHeartMsg(); },
        // The affairs count's refill, asked for by the store's frame once its wait is over.
        [] {
            gameDataManager->playerInfo.zhengwuData.emplace();
            gameDataManager->onUpdate();
        },
        // Windows whose requests wait for what the player holds, opened on a store that holds
        // it (each store is made afresh after each input): mails, one unread and one read, to
        // open, claim and delete;
        [] {
            p_mailInfo unread;
            unread.id = 11;
            unread.title = "来信";
            unread.text = "正文";
            p_mailInfo read = unread;
            read.id = 12;
            read.state = 2;
            mailData->setMailListData({unread, read});
            uiMgr->openUI("UIMailList", true);
        },
        // an in-law with a child away at study, to ignore, recall and read the letters of;
        [] {
            p_qingjia in;
            in.playerID = 5;
            in.playerName = "亲家";
            in.childID = 7;
            qingjiaData->qingjias.push_back(in);
            uiMgr->openUI("UIQingjia", true);
        },
        // a prisoner held, to punish;
        [] {
            sc_Prison_GetList held;
            held.nowfame = 100;
            p_prisoner one;
            one.sid = 1;
            one.hp = 100;
            held.prisoners = {one};
            uiMgr->openUIWith("UILaoFang", true, held);
        },
        // the main task done and its award not claimed;
        [] {
            p_mainTask done;
            done.sid = 101;
            done.value = 2;
            taskStore::setMainTask(done);
            uiMgr->openUI("UIZhuxianrenwu", true);
        },
        // the leader's post in an alliance with a deputy, to manage it from;
        [] {
            sc_AllianceInfo in;
            in.status = 1;
            in.allianceInfo.id = 3;
            in.allianceInfo.name = "同盟";
            in.allianceInfo.level = 1;
            p_alliance_member leader;
            leader.id = gameDataManager->getId();
            leader.name = gameDataManager->getPlayerNickName();
            leader.position = 3;
            p_alliance_member deputy;
            deputy.id = 6;
            deputy.name = "副手";
            deputy.position = 2;
            in.allianceInfo.members = {leader, deputy};
            allianceData->apply(in);
            gameDataManager->setIsAllianceMemberState(true);
            uiMgr->openUI("UIAllianceMain", true);
        },
        // children, one being raised and tired, one grown and named, to train, name and examine;
        [] {
            p_children young;
            young.id = 21;
            young.sex = 1;
            young.motherid = 1;
            young.grownstage = 1;
            young.aptitude = 1;
            young.level = 1;
            p_children grown = young;
            grown.id = 22;
            grown.name = "长子";
            grown.grownstage = 2;
            grown.energy = 3;
            childrenData->addNewChildrenToChildrenListData({young, grown});
            uiMgr->openUI("UIChildrenList", true);
        },
        // a confidante of one's own, to visit, dress and raise the skills of;
        [] {
            p_wife her;
            her.sid = 1;
            her.intimacy = 10;
            her.charm = 10;
            confidanteData->addNewWifeData(her);
            uiMgr->openUI("UIConfidanteList", true);
        },
        // the residence's openers of running activities, each asking for its activity's info
        // and opening its window on the reply;
        [] { openActivity(4, 300); },
        [] { openActivity(5, 400); },
        [] { openActivity(15, 1401); },
        [] { openActivity(16, 1501); },
        [] { openActivity(17, 1601); },
        [] { openActivity(18, 1701); },
        [] { openActivity(19, 1800); },
        [] { openActivity(21, 2101); },
        // an item held, to use from the bag;
        [] {
            p_item held;
            held.sid = 1;
            held.count = 3;
            itemData->addItem(held);
            uiMgr->openUI("UIItem", true);
        },
        // the academy's hall, opened on its list's reply (and its room's, for a player in one);
        [] { UIHanlin::openHanlin(); },
        // retainers of one's own, to raise and look at.
        [] {
            std::vector<p_guest> guests;
            for (std::int32_t sid : {1101, 1102, 1103}) {
                p_guest g;
                g.sid = sid;
                g.level = 10;
                guests.push_back(g);
            }
            menkeData->setMenkeList(guests);
            uiMgr->openUI("UIMenke", true);
        },
        // The main city's preload requests.
        [] { levelMgr->changeScene(ESceneName::MainCity); },
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fuzzing::clearTypeCache();
    game::gameTools::releaseMsgLine();
    Input in{data, size};
    fixture.run(in);
    fixture.reset();
    return 0;
}
