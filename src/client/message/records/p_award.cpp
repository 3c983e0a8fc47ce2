#include "client/message/records/p_award.h"

#include "client/message/records/RecordRead.h"

namespace game {

p_award p_award_read(host::ByteBuffer& b) {
    p_award r;
    p_award_readInto(b, r);
    return r;
}

void p_award_readInto(host::ByteBuffer& b, p_award& r) {
    r.reasonType = b.ReadInt();
    r.state = b.ReadInt();
    r.money = b.ReadLong();
    r.gold = b.ReadLong();
    r.exp = b.ReadInt();
    r.vipExp = b.ReadInt();
    r.food = b.ReadLong();
    r.soldier = b.ReadLong();
    r.energy = b.ReadInt();
    r.businessCount = b.ReadInt();
    r.agricultureCount = b.ReadInt();
    r.recruitCount = b.ReadInt();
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
