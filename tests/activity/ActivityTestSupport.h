#pragma once
// A logged-in client context for the activity store's tests: the store fixture (manual clock,
// network double, recorded events) with the shipped configuration tables, a player logged in,
// and helpers that decode a message body by its key and build activity entries.

#include "client/common/EventType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/common/sendMsg.h"
#include "client/message/ProtocolManager.h"
#include "gameData/StoreFixture.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace activitytest {

using Bytes = std::vector<std::uint8_t>;

inline host::ByteBuffer bufferOf(const Bytes& bytes) {
    return host::ByteBuffer(bytes);
}

// The decoder registered under `key`, run over `fields` (a reply's from its result on); null
// when the fields run short.
inline std::unique_ptr<game::MsgData> decode(int key, const Bytes& fields) {
    host::ByteBuffer b = bufferOf(fields);
    std::unique_ptr<game::MsgData> r = game::ProtocolManager::state().protocol.at(key).decode(b);
    if (b.failed()) return nullptr;
    EXPECT_EQ(b.remaining(), 0u) << "key " << key << " leaves bytes unread";
    return r;
}

// A reply read past its result (as the sandbox tests read one), decoded by `key` as `Reply`; null
// when the fields run short or decode as another message.
template <class Reply>
std::unique_ptr<Reply> decodeRest(int key, host::ByteBuffer& rest) {
    Bytes fields{0, 0};  // the result, which the decoder skips
    while (rest.remaining() > 0 && !rest.failed())
        fields.push_back(static_cast<std::uint8_t>(rest.ReadByte()));
    std::unique_ptr<game::MsgData> r = decode(key, fields);
    Reply* typed = dynamic_cast<Reply*>(r.get());
    if (!typed) return nullptr;
    r.release();
    return std::unique_ptr<Reply>(typed);
}

inline nlohmann::json jsonOf(const game::MsgRecord& r) {
    nlohmann::json j;
    r.toJson(j);
    return j;
}

inline game::p_rank_activity rankEntry(std::int32_t sid, std::int16_t state, double countdown = 0,
                                       bool flag = false) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = state;
    e.countdown = countdown;
    e.cangetrankaward = flag;
    return e;
}

inline game::p_chengfa_activity chengfaEntry(std::int32_t sid, std::int16_t state, bool flag = false) {
    game::p_chengfa_activity e;
    e.sid = sid;
    e.curState = state;
    e.cangetrankaward = flag;
    return e;
}

class ActivityTest : public test::StoreFixture {
protected:
    void SetUp() override {
        test::StoreFixture::SetUp();
        ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config"));
        for (int key : {game::EventType::RefreshKuaFuActivity, game::EventType::RefreshBattleActivity,
                        game::EventType::RequestBattleCityReload}) {
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams& p) {
                events.push_back({key, p});
            });
        }
        login();
        net->clearSent();
    }

    // One request of block 1800: its encoder, its command type and the fields after it.
    struct RequestCase {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        Bytes fields;
    };
    // Sends each request alone and compares its header and fields byte by byte.
    void expectRequests(const std::vector<RequestCase>& cases) {
        for (const RequestCase& c : cases) {
            net->clearSent();
            game::gameTools::sendMsg(c.build());
            ASSERT_EQ(net->sentCount(), 1u) << c.name;
            const Bytes& body = net->sent().front();
            const auto h = net->header(0);
            EXPECT_EQ(h.blockId, 1800) << c.name;
            EXPECT_EQ(h.commandType, c.command) << c.name;
            EXPECT_EQ(Bytes(body.begin() + 10, body.end()), c.fields) << c.name;
        }
    }

    game::ActivityStore& activities() { return *game::activityStore; }
    game::ActivityLists& lists() { return game::activityStore->activityData; }
};

}  // namespace activitytest
