/*
 * Builds sample records as RecordWriter chains in which one call appends a field's bytes and its
 * expected JSON together. The order of the calls is therefore the wire order, the method picks the
 * width, and the name becomes the JSON key. Tests pass buffer() or truncated() to a reader and
 * compare the result with json(). Nested records are built first and handed to records(), which
 * copies their bytes and JSON into the outer record.
 */
#pragma once
// Hand-made sample records with distinct values in every field, for the reader tests and the
// store tests. 64-bit fields carry values no double holds exactly, so a reader or a JSON writer
// that goes through a double shows.

#include "records/RecordWriter.h"

#include <cstdint>

namespace test::samples {

// Doubles are 2 apart from 2^53 on, so this odd number would come back as 9007199254740992. The
// samples add even offsets (kBig + 2, kBig + 4) to keep the values odd and thus equally inexact.
inline constexpr std::int64_t kBig = 9'007'199'254'740'993;  // 2^53 + 1

// The field order here must match the reader's. A list's count is its number of integers, not of
// pairs: itemList below writes 4, then four 32-bit values.
inline RecordWriter award() {
    RecordWriter w;
    w.i32("reasonType", 17).i32("state", 2).i64("money", kBig).i64("gold", 3'000'000'000LL);
    w.i32("exp", 5).i32("vipExp", 6).i64("food", kBig + 2).i64("soldier", kBig + 4);
    w.i32("energy", 9).i32("businessCount", 10).i32("agricultureCount", 11).i32("recruitCount", 12);
    w.ints("itemList", {101, 2, 102, 3}).ints("wifeSid", {7});
    w.ints("menkeWuLi", {1, 10}).ints("menkeZhiLi", {1, 11}).ints("menkeZhengZhi", {2, 12});
    w.ints("menkeMeiLi", {2, 13}).ints("menkeBookExp", {3, 14}).ints("menkeSkillExp", {3, 15});
    w.ints("wifeSkillExp", {7, 16}).ints("wifeMeiLi", {7, 17});
    // Elements are 64-bit, unlike the lists before it: a 2-byte count and two 8-byte values, 18
    // bytes in all.
    w.longs("wifeIntimacy", {7, kBig});
    w.i32("xunfangEnergy", 24).i32("prestigeMax", 25).i32("prestige", 26);
    w.longs("childrenEnergy", {kBig + 6, 3});
    w.i32("yamenCurrency", 28).i32("governmentCount", 29).ints("menkeSid", {4, 5});
    w.i32("fetterPoint", 31).i32("gm_level_exp", 32).ints("menkeSkin", {301}).ints("wifeSkin", {401, 402});
    return w;
}

// The ids inside the nested lists are 16-bit while their levels are 32-bit, so an element takes 6
// bytes and skillList takes 2 + 2 * 6 = 14.
inline RecordWriter guest(std::int32_t sid) {
    RecordWriter skill;
    skill.i16("skillid", 3).i32("level", 4);
    RecordWriter book;
    book.i16("aptitudeid", 5).i32("level", 6);
    RecordWriter skin;
    skin.i16("skinid", 7).i32("level", 8);
    RecordWriter w;
    w.i32("sid", sid).i32("level", 20).i64("moneyexp", kBig).i64("bookexp", 2).i64("skillexp", 3);
    w.i64("fight", 4).i64("intelligence", 5).i64("politics", 6).i64("charm", 7).i32("title", 2202);
    w.records("skillList", {skill, skill}).records("aptitudeList", {book}).ints("haloLevels", {1, 2, 3});
    w.i64("fight_base", 8).i64("intelligence_base", 9).i64("politics_base", 10).i64("charm_base", 11);
    w.i32("star", 2).i64("totalBookValue", kBig + 8).i32("curskin", 7).records("skinlist", {skin});
    return w;
}

inline RecordWriter child() {
    RecordWriter w;
    // The empty name is relied on by the test that expects isNamed() to be false. The id fields
    // differ in width: id and fatherid are 64-bit, motherid is 32-bit.
    w.i64("id", kBig).str("name", "").i16("sex", 2).i64("fatherid", 5).i32("motherid", 3);
    w.i16("grownstage", 1).i32("aptitude", 4).i32("identity", 0).i32("level", 9).i64("exp", 10);
    w.i64("fight", 11).i64("intelligence", 12).i64("politics", 13).i64("charm", 14).i32("energy", 2);
    w.i64("energytime", 15)
        .i64("marriagetime", 1'700'000'000'123LL)
        .i32("energyCd", 60)
        .str("bsx", "child_b");
    return w;
}

// A confidante record with its owned-skin list (folded away by the reader, so not in the JSON);
// `skins` is left for the caller to expect.
inline RecordWriter wife(std::int32_t sid, std::int32_t curskin, const std::vector<std::int16_t>& owned) {
    RecordWriter skill;
    skill.i16("skillid", 2).i32("level", 3);
    RecordWriter w;
    w.i32("sid", sid).i64("intimacy", kBig).i64("charm", 4).i64("exp", 5).i32("childcount", 1);
    w.boolean("isliufang", true).records("skillList", {skill}).i32("curskin", curskin);
    // Written by hand because records() would also add a JSON key. The layout is a 16-bit count,
    // then a 16-bit id and a 32-bit 1 for each owned skin: two skins take 14 bytes, none takes 2.
    host::ByteBuffer skins;
    skins.WriteShort(static_cast<std::int16_t>(owned.size()));
    for (auto id : owned) {
        skins.WriteShort(id);
        skins.WriteInt(1);
    }
    w.raw(skins.bytes());
    return w;
}

inline RecordWriter welfare(std::int32_t sid, bool isbuy, std::int64_t overTime, std::int32_t level = 1) {
    RecordWriter w;
    // The price and the name and description ids are strings on the wire, so the JSON must hold
    // "600" and not 600.
    w.i32("chargeItemSid", sid).str("chargeItemName", "30001").str("chargeItemDesc", "30002");
    w.str("chargeItemImage", "pack").str("chargeItemPrice", "600").str("productID", "com.pack");
    w.i32("level", level)
        .i32("awardId", 9)
        .i64("overTime", overTime)
        .boolean("isbuy", isbuy)
        .i32("buyCount", 1);
    return w;
}

// Six bytes: the key is signed 16-bit, so it can be negative, and the value is 32-bit.
inline RecordWriter state(std::int16_t key, std::int32_t value) {
    RecordWriter w;
    w.i16("key", key).i32("value", value);
    return w;
}

}  // namespace test::samples
