/*
 * Lets a test state a war reply as a record, turns it into wire bytes and feeds it to the client
 * as the server's answer, then reads the resulting windows by node path. The builders fill records
 * with defaults that a test overrides before sending, and the writers put them out field by field.
 * The fixture prepares the alliance and the retainers before a test body runs. Opening the hub
 * follows a fixed order: the hook, the entry reply, one frame, the window lookup and the log
 * reply.
 */
#pragma once
// The war windows' fixture: the alliance windows' context with the player in an alliance of
// level 3, the war's entry slot installed, retainers 1101 to 1105 held (in that order of power), and writers
// of the war's replies from their records (wire order), so a test states a reply as a record.

#include "AllianceTestSupport.h"

#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightPrepare.h"
#include "client/ui/alliance/crossfight/allianceCrossFightEntry.h"
#include "platform/engine/TreeDump.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace alliancewartest {

inline constexpr std::int64_t kOwnId = 8800000000000123LL;  // alliancetest::alliance's id
// This id is odd and above 2^53 (9,007,199,254,740,992), where a double holds only even integers,
// so a detour through a double would change it.
inline constexpr std::int64_t kEnemyId = 9007199254790001LL;

inline void writeAwardItem(host::ByteBuffer& b, const game::p_alliancefight_award_item& a) {
    b.WriteBoolean(a.visible);
    b.WriteBoolean(a.got);
    b.WriteUTF(a.name);
    b.WriteLong(a.exp);
    b.WriteInt(a.prizeID);
}
// The member count goes out as 16 bits just before the members, so a side can hold at most 32,767
// of them; an empty side writes a count of 0 and nothing more.
inline void writeWaitingSide(host::ByteBuffer& b, const game::p_alliancefight_waiting_alliance& s) {
    b.WriteLong(s.id);
    b.WriteUTF(s.head);
    b.WriteInt(s.level);
    b.WriteInt(s.fashionSid);
    b.WriteUTF(s.allPalaceSid);
    b.WriteInt(s.area);
    b.WriteUTF(s.allianceName);
    b.WriteShort(static_cast<std::int16_t>(s.members.size()));
    for (const auto& m : s.members) {
        b.WriteInt(m.position);
        b.WriteUTF(m.name);
    }
}
// The stream has no field names or tags, so the order and width of these writes are the whole
// format: one field moved or widened shifts everything after it. The alliance award goes before
// the personal one and the left side before the right.
inline void writeEntry(host::ByteBuffer& b, const game::sc_AllianceFightEntry& e) {
    b.WriteInt(e.state);
    b.WriteInt(e.countdown);
    b.WriteInt(e.countdown_award);
    writeAwardItem(b, e.award.alliance);
    writeAwardItem(b, e.award.personal);
    b.WriteLong(e.fightpower);
    b.WriteInt(e.menkeID);
    b.WriteInt(e.menkeID_extra);
    b.WriteLong(e.menkeFightpower);
    b.WriteInt(e.dispatch.usedItems);
    b.WriteShort(static_cast<std::int16_t>(e.dispatch.members.size()));
    for (const auto& m : e.dispatch.members) {
        b.WriteInt(m.position);
        b.WriteUTF(m.name);
        b.WriteInt(m.menkeID);
        b.WriteInt(m.menkeID_extra);
        b.WriteLong(m.fightpower);
        b.WriteLong(m.fightpower_extra);
        b.WriteInt(m.usedItems);
    }
    b.WriteInt(e.waiting.usedItems);
    writeWaitingSide(b, e.waiting.left);
    writeWaitingSide(b, e.waiting.right);
    b.WriteInt(e.finish.isWin);
    b.WriteInt(e.finish.score);
    b.WriteBoolean(e.isFirst);
    b.WriteInt(e.enemyareaid);
    b.WriteUTF(e.enemyname);
    b.WriteInt(e.enemylevel);
}
// An empty list is a valid reply of just the count 0, which is what openHub sends by default.
inline void writeLogs(host::ByteBuffer& b, const std::vector<game::p_alliancefight_log>& logs) {
    b.WriteShort(static_cast<std::int16_t>(logs.size()));
    for (const auto& l : logs) {
        b.WriteLong(l.winid);
        b.WriteInt(l.winareaid);
        b.WriteUTF(l.winname);
        b.WriteLong(l.winfight);
        b.WriteInt(l.loseareaid);
        b.WriteUTF(l.losename);
        b.WriteLong(l.addtiem);
        b.WriteInt(l.score);
    }
}

// The argument order is not the wire order: the box comes before the second retainer, since more
// tests set a box alone. A 0 stands for no box and for no second retainer.
inline game::p_alliancefight_dispatch_member dispatched(std::int32_t position, std::string name,
                                                        std::int32_t menke, std::int64_t power,
                                                        std::int32_t box = 0, std::int32_t extra = 0,
                                                        std::int64_t extraPower = 0) {
    game::p_alliancefight_dispatch_member m;
    m.position = position;
    m.name = std::move(name);
    m.menkeID = menke;
    m.fightpower = power;
    m.usedItems = box;
    m.menkeID_extra = extra;
    m.fightpower_extra = extraPower;
    return m;
}

// A side of the match with `count` players, the first the leader.
inline game::p_alliancefight_waiting_alliance side(std::int64_t id, std::int32_t area, std::string name,
                                                   std::size_t count) {
    game::p_alliancefight_waiting_alliance s;
    s.id = id;
    s.head = "head_nan01";
    s.level = 1;
    s.area = area;
    s.allianceName = std::move(name);
    for (std::size_t i = 0; i < count; ++i) {
        game::p_alliancefight_waiting_member m;
        // Position 3 is the leader and 0 a plain member, so a generated side has no deputy or
        // elite. With a count of 0 it has no leader either.
        m.position = i == 0 ? 3 : 0;
        m.name = "成员" + std::to_string(i + 1);
        s.members.push_back(m);
    }
    return s;
}

// An entry reply in `state` with `players` dispatched on the own side (left) and an opponent of
// area 27 with 12 players; the player's retainer 1101 dispatched.
inline game::sc_AllianceFightEntry warEntry(std::int32_t state, std::size_t players = 10,
                                            std::int32_t countdown = 600) {
    game::sc_AllianceFightEntry e;
    e.state = state;
    // The countdown is in seconds: 90 is shown as 00:01:29 shortly after opening.
    e.countdown = countdown;
    e.countdown_award = 3600;
    e.fightpower = 12'345'678'901LL;
    e.menkeID = 1101;
    e.menkeFightpower = 3'200'000'000LL;
    // These players are all plain members with retainer 1102 and no box, so a default line-up
    // shows a single group. They are independent of the player's own menkeID above and of the left
    // side below, whose first member is a leader.
    for (std::size_t i = 0; i < players; ++i)
        e.dispatch.members.push_back(dispatched(0, "盟友" + std::to_string(i + 1), 1102, 1'000'000));
    e.waiting.left = side(kOwnId, 3, "凌云阁", players);
    e.waiting.right = side(kEnemyId, 27, "九霄殿", 12);
    e.finish.isWin = 1;
    e.finish.score = 12;
    return e;
}

class AllianceWarTest : public alliancetest::AllianceTest {
protected:
    AllianceWarTest() {
        for (const char* key : {"UIMenkeTips", "UIAllianceCrossFightLog", "UIAllianceCrossFightReview",
                                "UIAllianceCrossFightAward"})
            record(key);
        // The entry slot has to be installed before openHub calls openCrossFight through the
        // hooks.
        game::installAllianceCrossFightEntry();
        // Level 3 is what the line-up's bonus texts are computed from; a test that needs another
        // level calls hold again before it opens the hub.
        hold(1, alliancetest::alliance(3, 0));
        ownRetainers({100, 200, 300, 400, 500});
        // Forces far above the rest of the power: 1105 the strongest, 1101 the weakest.
        for (int i = 0; i < 5; ++i) game::menkeData->menkes.at(1101 + i)->WL = 1e12 * (i + 1);
    }

    // The probes by console path: a step "name[i]" is the i-th shown child of that name.
    engine::GameObject* node(game::UIBase& w, const std::string& path) {
        // Reports nothing when the path is missing, which makes it the probe for asserting that a
        // node is absent.
        return w.root() ? engine::findIndexed(*w.root(), path) : nullptr;
    }
    // The failure is not fatal: the test runs on with a null pointer, so the probes built on this
    // check it again.
    engine::GameObject* needNode(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = node(w, path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // A node without a Text gives an empty string and no failure of its own; the caller's
    // comparison has to catch it.
    std::string text(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = needNode(w, path);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    // Takes the parents into account: a node that is active itself counts as hidden when something
    // above it is inactive.
    bool shown(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = needNode(w, path);
        return o && o->activeInHierarchy();
    }
    // False when the node or its Button is missing or the click is not accepted, so tests wrap it
    // in ASSERT_TRUE where later steps depend on the click.
    bool tap(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = needNode(w, path);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->click();
    }
    std::string sprite(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = needNode(w, path);
        auto* i = o ? o->getComponent<engine::Image>() : nullptr;
        return i ? i->sprite : std::string();
    }

    // The body is written even with a non-zero result, which lets a test prove that a refused
    // reply's data is ignored.
    void answerEntry(const game::sc_AllianceFightEntry& e, int result = 0) {
        reply(
            8100, 30, [&](host::ByteBuffer& b) { writeEntry(b, e); }, result);
    }
    void answerLogs(const std::vector<game::p_alliancefight_log>& logs) {
        reply(8100, 32, [&](host::ByteBuffer& b) { writeLogs(b, logs); });
    }
    // Opens the hub through the main screen's slot with the reply, answering its first log request.
    std::shared_ptr<game::UIAllianceCrossFightPrepare> openHub(
        const game::sc_AllianceFightEntry& e, const std::vector<game::p_alliancefight_log>& logs = {}) {
        // The call comes first because the reply answers the entry request it sends. The window is
        // looked up a frame after that reply.
        game::allianceHooks->openCrossFight();
        answerEntry(e);
        frame();
        auto hub = std::dynamic_pointer_cast<game::UIAllianceCrossFightPrepare>(
            game::uiMgr->findWindow("UIAllianceCrossFightPrepare"));
        // The log reply is given only once the hub exists; without a hub the caller gets nullptr.
        if (hub) answerLogs(logs);
        return hub;
    }
};

}  // namespace alliancewartest
