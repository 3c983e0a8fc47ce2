#pragma once
// The chat, mail and red-packet tests: the window context of the profile tests (manual clock,
// network double, capturing log that fails a test on an unexpected error, recorded toasts), a
// logged-in player on server 7 and helpers that write chat messages and mails as the server does.

#include "items/ItemRecordSamples.h"
#include "profile/ProfileTestSupport.h"

#include "client/gameData/chat/chatData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/mail/mailMsgs.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chat {

struct Line {
    std::int16_t type = 1;
    std::string name = "李尚书";
    std::int64_t playerId = 9'007'199'254'740'993;
    std::int64_t sendTime = 1'699'999'000'000;
    std::string text = "诸位大人早安！";
    std::int64_t activityDbId = 0;
    std::int32_t titleId = 0;
    std::int16_t vip = 3;
    std::int32_t serverSort = 0;

    void write(host::ByteBuffer& b) const {
        b.WriteShort(type);
        b.WriteUTF(name);
        b.WriteLong(playerId);
        b.WriteUTF("head_2");
        b.WriteLong(sendTime);
        b.WriteUTF(text);
        b.WriteLong(0);
        b.WriteShort(vip);
        b.WriteLong(activityDbId);
        b.WriteInt(1);
        b.WriteInt(serverSort);
        b.WriteInt(titleId);
    }
    game::p_chatMessage message() const {
        game::p_chatMessage m;
        m.type = type;
        m.sendName = name;
        m.sendPlayerId = playerId;
        m.sendHead = "head_2";
        m.sendTime = sendTime;
        m.text = text;
        m.vip = vip;
        m.activityDbId = activityDbId;
        m.sendServerId = 1;
        m.sendServerSortId = serverSort;
        m.titleId = titleId;
        return m;
    }
};

inline std::function<void(host::ByteBuffer&)> page(std::vector<Line> lines) {
    return [lines = std::move(lines)](host::ByteBuffer& b) {
        b.WriteShort(static_cast<std::int16_t>(lines.size()));
        for (const Line& l : lines) l.write(b);
    };
}

// A mail to the player 4242: one attachment bundle, or none.
inline void writeMail(host::ByteBuffer& b, std::int64_t id, std::int8_t state, const char* title,
                      const std::optional<itemSamples::AwardFields>& award) {
    b.WriteLong(id);
    b.WriteByte(1);
    b.WriteByte(state);
    b.WriteLong(0);
    b.WriteLong(4242);
    b.WriteLong(1'699'990'000);
    b.WriteUTF(title);
    b.WriteUTF("大人辛苦。");
    b.WriteShort(award ? 1 : 0);
    if (award) itemSamples::writeAward(b, *award);
}

// The own-server player card reply (7601) of a player named 赵侍郎 with that id.
inline void writePlayerCard(host::ByteBuffer& b, std::int64_t id) {
    b.WriteLong(id);
    b.WriteUTF("赵侍郎");
    b.WriteUTF("head_3");
    for (int v : {5, 40, 1234, 6}) b.WriteInt(v);  // grade, level, achievements, VIP
    for (std::int64_t v : {9'000'000'000LL, 1LL, 2LL, 3LL, 4LL}) b.WriteLong(v);
    b.WriteInt(77);  // intimacy
    b.WriteInt(0);   // no stage reached
    b.WriteInt(0);   // no outfit
    b.WriteUTF("");
    b.WriteLong(0);
    b.WriteUTF("");
}

// The texts of a list, in order.
inline std::vector<std::string> texts(const game::ChatList& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m.text);
    return out;
}

class ChatTest : public profile::WindowTest {
protected:
    ChatTest() {
        game::GameDataManager& store = game::gameDataManager.get();
        store.isLoggedIn = true;
        store.serverTime = 1'700'000'000.0;
        store.playerInfo.id = 4242;
        game::loginGlobals->selectedServer = game::ServerRecord{"7", "7", "七服", "", "", "", ""};
        game::chatData->initChatMsgData();
        // The red-packet period: November 2023 (the clock stands at 2023-11-14).
        loadTable(
            "t_global",
            R"({"columns": ["n_sid", "value"], "rows": [[133, "2023-11-01 00:00:00,2023-12-01 00:00:00"]]})");
    }

    // The windows' bundles and the shipped tables.
    void useWindowBundles() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/chat/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        EXPECT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
        game::gameDataManager->playerInfo.grade = 1;
    }

    void push(const Line& line) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30001);
        line.write(b);
        net->deliverNow(b);
    }

    // Answers the last send with 34 (reason 刷屏, muted until 1,700,003,600) and returns the text of
    // the one-button popup opened last ("" when none).
    std::string deliverMuted() {
        host::ByteBuffer muted = test::FakeNetwork::replyHead(7200, net->lastUniqueId(), 1, 34);
        muted.WriteUTF("刷屏");
        muted.WriteInt(1'700'003'600);
        net->deliverNow(muted);
        std::string popup;
        for (const profile::Opened& o : *opened)
            if (o.key == "uiPopupSingleConfirm") popup = std::any_cast<std::string>(o.args.at(0));
        return popup;
    }

    game::ChatData& store() { return game::chatData.get(); }
    game::ChatMsgData& table() { return game::chatData->chatMsgData; }

    // The cells a list draws now, to tell later whether they survived.
    static std::vector<engine::GameObjectRef> cellsOf(host::UIList& list) {
        std::vector<engine::GameObjectRef> cells;
        list.loopItems([&](host::UIListItem& item, const std::any&) { cells.push_back(item.go); });
        return cells;
    }
    // After a frame every one of `cells` still stands and no cell waits to be destroyed.
    void expectCellsKept(const std::vector<engine::GameObjectRef>& cells) {
        frame();
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(),
                                [](const engine::GameObjectRef& cell) { return cell.alive(); }));
        EXPECT_EQ(engine::frameLoop->pendingDestroys(), 0u);
    }
};

}  // namespace chat
