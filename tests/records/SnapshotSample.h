/*
 * Builds the bytes of one player snapshot out of a few adjustable values and many fixed ones. A
 * test fills a SnapshotShape and hands it to snapshot(), which writes the shape's values and the
 * fixed ones through a single RecordWriter. The shape's record lists go in as they were prepared,
 * so their contents are up to the test. playerStates() stands apart: it makes state structs
 * directly, with no bytes involved.
 */
#pragma once
// A hand-made player snapshot (p_player_bytesWriteFore) for the reader and store tests.

#include "client/message/records/playerStateRecords.h"
#include "records/RecordSamples.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

namespace test::samples {

struct SnapshotShape {
    std::int32_t serverId = 7;
    std::int64_t id = kBig;
    std::string name = "王大人";
    std::string userName = "acct";
    std::int64_t money = kBig + 100;
    // Above the signed 32-bit limit of 2,147,483,647, so a reader that narrows the value to 32
    // bits cannot return 3,000,000,000.
    std::int64_t gold = 3'000'000'000LL;
    std::int32_t vipLv = 2;
    std::int32_t governmentLevel = 4;
    std::int32_t newLevel = 12;
    std::int32_t exp = 345;
    std::int64_t power = 5000;
    std::int64_t serverTime = 1'700'000'000;
    std::vector<RecordWriter> dailyStates;
    std::vector<RecordWriter> states;
    std::vector<RecordWriter> clientStates;
    std::vector<RecordWriter> wives;   // samples::wife(...)
    std::vector<RecordWriter> guests;  // samples::guest(...)
    std::vector<RecordWriter> welfare;
    std::int32_t hanlinlevel = 3;
    bool isAllianceMember = true;
    // Has no effect on dailyStates, states, clientStates, wives, guests or welfare; those follow
    // their own vectors, which start out empty.
    bool emptyLists = false;  // also the cooldown, attribute, outfit and not-gained lists
};

// The snapshot's bytes. Its JSON is that of the plain fields and lists (the confidante entries of
// the JSON lack the skins the reader builds).
inline RecordWriter snapshot(const SnapshotShape& s = {}) {
    // The call picks the width of each field, i8, i32 or i64, whatever type the shape uses. Change
    // a call here only together with what the reader expects at that place.
    RecordWriter w;
    w.i32("serverId", s.serverId)
        .i64("id", s.id)
        .str("name", s.name)
        .str("userId", "u-1")
        .str("userName", s.userName);
    w.str("head", "head_1").i64("money", s.money).i64("gold", s.gold).i32("vipLv", s.vipLv).i32("vipExp", 50);
    w.i32("governmentLevel", s.governmentLevel).i32("newLevel", s.newLevel).i32("exp", s.exp).i8("sex", 2);
    w.i64("createTime", 1'690'000'000'000LL).i64("food", 1000).i64("soldier", 2000).i64("power", s.power);
    w.i64("fight", 1).i64("intelligence", 2).i64("politics", 3).i64("charm", 4);
    w.i32("energy", 5).i32("energycd", 60).i32("business", 3).i32("businesscd", 30).i32("agriculture", 2);
    w.i32("agriculturecd", 20).i32("recruit", 1).i32("recruitcd", 10).i64("serverTime", s.serverTime);
    w.records("dailyStates", s.dailyStates)
        .records("states", s.states)
        .records("clientStates", s.clientStates);
    const bool e = s.emptyLists;
    // Both branches name the vector type because a bare brace list cannot be an operand of the
    // conditional operator.
    w.records("cdStates", e ? std::vector<RecordWriter>{} : std::vector<RecordWriter>{state(1, 2)});
    RecordWriter attr;
    attr.str("key", "k").str("value", "v");
    w.records("attributes", e ? std::vector<RecordWriter>{} : std::vector<RecordWriter>{attr});
    w.longs("clothesList",
            e ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{501, 1'700'000'000'000LL});
    // Empty in both shapes, so a snapshot with emptyLists unset still covers one empty list of
    // 64-bit values.
    w.longs("palaceList", {})
        .longs("npcList", e ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{601, 0});
    w.records("wifeList", s.wives);
    RecordWriter nc;
    nc.i32("sid", 9).i32("feeling", 1);
    w.records("nocollectwifeList", e ? std::vector<RecordWriter>{} : std::vector<RecordWriter>{nc});
    w.records("guestList", s.guests);
    w.i32("hanlinlevel", s.hanlinlevel).boolean("isAllianceMember", s.isAllianceMember);
    w.records("levelDirectWelfare", s.welfare);
    return w;
}

// Client-state (or player-state) records from key and value pairs, in order.
inline std::vector<game::p_player_states> playerStates(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<game::p_player_states> out;
    for (auto [key, value] : pairs) {
        game::p_player_states s;
        // Keys are 16 bits wide in the record, so a pair's key must stay within -32768 to 32767;
        // 40000 would come out as -25536. A repeated key is not merged, it gives a second record.
        s.key = static_cast<std::int16_t>(key);
        s.value = value;
        out.push_back(s);
    }
    return out;
}

}  // namespace test::samples
