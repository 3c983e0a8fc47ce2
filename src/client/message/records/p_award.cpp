/*
 * Decodes a reward from the byte buffer and lists its fields by name for a visitor. The leading
 * numbers are taken as one block, then lists and single numbers follow in wire order, each
 * starting where the one before it ended. p_award_read fills a fresh record through
 * p_award_readInto, which can also fill a record the caller already holds.
 */
#include "client/message/records/p_award.h"

#include "client/message/records/RecordRead.h"

namespace game {

namespace {
// Most of a reward's thirteen lists are empty: a zero count is taken here, inline, and only a list
// with elements goes through the shared reader (a call each).
template <class T>
[[gnu::always_inline]] inline std::vector<T> numberList(host::ByteBuffer& b) {
    // Looking at the two count bytes directly is allowed only while the buffer has not failed and
    // still holds both; otherwise the shared reader below gets the call.
    if (!b.failed() && b.remaining() >= 2) {
        const std::uint8_t* at = b.bytes().data() + b.position();
        // Two zero bytes mean a count of 0 in either byte order, so no conversion is needed.
        if (at[0] == 0 && at[1] == 0) {
            // The peek did not move the position; this read steps over the count so that the next
            // field starts at the right byte.
            b.ReadShort();
            return {};
        }
    }
    return recordRead::numbers<T>(b);
}
}  // namespace

p_award p_award_read(host::ByteBuffer& b) {
    p_award r;
    p_award_readInto(b, r);
    return r;
}

void p_award_readInto(host::ByteBuffer& b, p_award& r) {
    // The fixed fields before the first list in one block: one size check instead of twelve.
    constexpr std::size_t kHeadBytes = 8 * 4 + 4 * 8;
    // If the block cannot be had, these twelve fields keep what r held before: zeros in a fresh
    // record, old values in a reused one.
    if (const std::uint8_t* head = b.ReadRaw(kHeadBytes)) {
        recordRead::FixedFields f(head);
        // The order of these calls sets the offsets: state is at byte 4, money at 8, exp at 24,
        // food at 32, energy at 48, and recruitCount ends the block at 64.
        r.reasonType = f.int32();
        r.state = f.int32();
        r.money = f.int64();
        r.gold = f.int64();
        r.exp = f.int32();
        r.vipExp = f.int32();
        r.food = f.int64();
        r.soldier = f.int64();
        r.energy = f.int32();
        r.businessCount = f.int32();
        r.agricultureCount = f.int32();
        r.recruitCount = f.int32();
    }
    // Each list is assigned, not appended to, so a reused r loses its former elements.
    r.itemList = numberList<std::int32_t>(b);
    r.wifeSid = numberList<std::int32_t>(b);
    r.menkeWuLi = numberList<std::int32_t>(b);
    r.menkeZhiLi = numberList<std::int32_t>(b);
    r.menkeZhengZhi = numberList<std::int32_t>(b);
    r.menkeMeiLi = numberList<std::int32_t>(b);
    r.menkeBookExp = numberList<std::int32_t>(b);
    r.menkeSkillExp = numberList<std::int32_t>(b);
    r.wifeSkillExp = numberList<std::int32_t>(b);
    r.wifeMeiLi = numberList<std::int32_t>(b);
    // Both halves of an intimacy pair are 64-bit, so a pair takes 16 bytes, against 8 in the lists
    // above.
    r.wifeIntimacy = numberList<std::int64_t>(b);
    r.xunfangEnergy = b.ReadInt();
    r.prestigeMax = b.ReadInt();
    r.prestige = b.ReadInt();
    r.childrenEnergy = numberList<std::int64_t>(b);
    r.yamenCurrency = b.ReadInt();
    r.governmentCount = b.ReadInt();
    r.menkeSid = numberList<std::int32_t>(b);
    r.fetterPoint = b.ReadInt();
    r.gm_level_exp = b.ReadInt();
    r.menkeSkin = numberList<std::int32_t>(b);
    r.wifeSkin = numberList<std::int32_t>(b);
}

bool p_award::visitFields(FieldVisitor& v) const {
    v("reasonType", reasonType);
    v("state", state);
    v("money", money);
    v("gold", gold);
    v("exp", exp);
    v("vipExp", vipExp);
    v("food", food);
    v("soldier", soldier);
    v("energy", energy);
    v("businessCount", businessCount);
    v("agricultureCount", agricultureCount);
    v("recruitCount", recruitCount);
    v("itemList", itemList);
    v("wifeSid", wifeSid);
    v("menkeWuLi", menkeWuLi);
    v("menkeZhiLi", menkeZhiLi);
    v("menkeZhengZhi", menkeZhengZhi);
    v("menkeMeiLi", menkeMeiLi);
    v("menkeBookExp", menkeBookExp);
    v("menkeSkillExp", menkeSkillExp);
    v("wifeSkillExp", wifeSkillExp);
    v("wifeMeiLi", wifeMeiLi);
    v("wifeIntimacy", wifeIntimacy);
    v("xunfangEnergy", xunfangEnergy);
    v("prestigeMax", prestigeMax);
    v("prestige", prestige);
    v("childrenEnergy", childrenEnergy);
    v("yamenCurrency", yamenCurrency);
    v("governmentCount", governmentCount);
    v("menkeSid", menkeSid);
    v("fetterPoint", fetterPoint);
    v("gm_level_exp", gm_level_exp);
    v("menkeSkin", menkeSkin);
    v("wifeSkin", wifeSkin);
    return true;
}

}  // namespace game
