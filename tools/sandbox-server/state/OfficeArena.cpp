/*
 * Derives the fight info record from an arena's stored state and writes it into a reply buffer,
 * leaving the state unchanged.
 */
#include "OfficeArena.h"

#include "client/message/records/playerRecords.h"

#include <algorithm>

namespace sandbox {

game::p_yamen_fightInfo fightInfoOf(const OfficeArena& a) {
    game::p_yamen_fightInfo f;
    f.score = a.score;
    f.menKeSid = a.menKeSid;
    f.totalBookValue = 1800;
    f.winCount = a.winCount;
    f.maxLife = OfficeArena::kMaxLife;
    // The cap applies last: 2 fights cost 2000, so a lifeAdd of 5000 still ends at kMaxLife.
    f.life = std::min(OfficeArena::kMaxLife, OfficeArena::kMaxLife - 1000 * a.fights + a.lifeAdd);
    f.fightAdd = 1500 + a.fightAddBonus;
    f.skillAdd = 2500 + a.skillAddBonus;
    f.yamenCurrency = a.currency;
    f.buyAdd = a.buyAdd;
    // Without a mission both counts go out as 0, whatever standing holds.
    f.defFightMenKeTotalCount = a.missionType ? 3 : 0;
    f.defFightMenKeCount = a.missionType ? a.standing : 0;
    f.missionType = a.missionType;
    if (a.missionType) f.otherMissionMenkeSid = {a.menKeSid};
    return f;
}

void writeFightInfo(host::ByteBuffer& b, const OfficeArena& a) {
    game::wire::write(b, fightInfoOf(a));
}

}  // namespace sandbox
