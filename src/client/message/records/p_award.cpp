#include "client/message/records/p_award.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_award p_award_read(host::ByteBuffer& b) {
    p_award r;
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
    return r;
}

void p_award::toJson(nlohmann::json& out) const {
    using recordJson::list;
    MsgRecord::toJson(out);
    out["reasonType"] = reasonType;
    out["state"] = state;
    out["money"] = money;
    out["gold"] = gold;
    out["exp"] = exp;
    out["vipExp"] = vipExp;
    out["food"] = food;
    out["soldier"] = soldier;
    out["energy"] = energy;
    out["businessCount"] = businessCount;
    out["agricultureCount"] = agricultureCount;
    out["recruitCount"] = recruitCount;
    out["itemList"] = list(itemList);
    out["wifeSid"] = list(wifeSid);
    out["menkeWuLi"] = list(menkeWuLi);
    out["menkeZhiLi"] = list(menkeZhiLi);
    out["menkeZhengZhi"] = list(menkeZhengZhi);
    out["menkeMeiLi"] = list(menkeMeiLi);
    out["menkeBookExp"] = list(menkeBookExp);
    out["menkeSkillExp"] = list(menkeSkillExp);
    out["wifeSkillExp"] = list(wifeSkillExp);
    out["wifeMeiLi"] = list(wifeMeiLi);
    out["wifeIntimacy"] = list(wifeIntimacy);
    out["xunfangEnergy"] = xunfangEnergy;
    out["prestigeMax"] = prestigeMax;
    out["prestige"] = prestige;
    out["childrenEnergy"] = list(childrenEnergy);
    out["yamenCurrency"] = yamenCurrency;
    out["governmentCount"] = governmentCount;
    out["menkeSid"] = list(menkeSid);
    out["fetterPoint"] = fetterPoint;
    out["gm_level_exp"] = gm_level_exp;
    out["menkeSkin"] = list(menkeSkin);
    out["wifeSkin"] = list(wifeSkin);
}

}  // namespace game
