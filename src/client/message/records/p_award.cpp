#include "client/message/records/p_award.h"

#include "client/message/records/RecordRead.h"

namespace game {

p_award p_award_read(host::ByteBuffer& b) {
    p_award r;
    p_award_readInto(b, r);
    return r;
}

void p_award_readInto(host::ByteBuffer& b, p_award& r) {
    // The fixed fields before the first list in one block: one size check instead of twelve.
    constexpr std::size_t kHeadBytes = 8 * 4 + 4 * 8;
    if (const std::uint8_t* head = b.ReadRaw(kHeadBytes)) {
        recordRead::FixedFields f(head);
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
    r.itemList = recordRead::ints(b);
    r.wifeSid = recordRead::ints(b);
    r.menkeWuLi = recordRead::ints(b);
    r.menkeZhiLi = recordRead::ints(b);
    r.menkeZhengZhi = recordRead::ints(b);
    r.menkeMeiLi = recordRead::ints(b);
    r.menkeBookExp = recordRead::ints(b);
    r.menkeSkillExp = recordRead::ints(b);
    r.wifeSkillExp = recordRead::ints(b);
    r.wifeMeiLi = recordRead::ints(b);
    r.wifeIntimacy = recordRead::longs(b);
    r.xunfangEnergy = b.ReadInt();
    r.prestigeMax = b.ReadInt();
    r.prestige = b.ReadInt();
    r.childrenEnergy = recordRead::longs(b);
    r.yamenCurrency = b.ReadInt();
    r.governmentCount = b.ReadInt();
    r.menkeSid = recordRead::ints(b);
    r.fetterPoint = b.ReadInt();
    r.gm_level_exp = b.ReadInt();
    r.menkeSkin = recordRead::ints(b);
    r.wifeSkin = recordRead::ints(b);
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
