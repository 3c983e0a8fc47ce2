/*
 * Writes the player snapshot as JSON in two layers. PlayerRecordFields writes what the snapshot
 * shares with the store's record, and p_player_bytesWriteFore calls it first and then adds its
 * three state lists. The log depends on this path, because the snapshot's visitFields returns
 * false, so a field missing here is missing there too.
 */
#include "client/message/records/playerRecord.h"

#include "client/message/records/RecordJson.h"

namespace game {

void PlayerRecordFields::toJson(nlohmann::json& out) const {
    using recordJson::list;
    MsgRecord::toJson(out);
    out["serverId"] = serverId;
    out["id"] = id;
    out["name"] = name;
    out["userId"] = userId;
    // The role-creation request sends the game token as userName, and a server may echo it here:
    // it is a secret, so neither the log nor the console's state shows it.
    out["userName"] = maskedSecret(userName);
    out["head"] = head;
    out["money"] = money;
    out["gold"] = gold;
    out["vipLv"] = vipLv;
    out["vipExp"] = vipExp;
    out["governmentLevel"] = governmentLevel;
    out["newLevel"] = newLevel;
    out["exp"] = exp;
    out["sex"] = sex;
    out["createTime"] = createTime;
    out["food"] = food;
    out["soldier"] = soldier;
    out["power"] = power;
    out["fight"] = fight;
    out["intelligence"] = intelligence;
    out["politics"] = politics;
    out["charm"] = charm;
    out["energy"] = energy;
    // This countdown is a double and may show a fraction, such as 12.5, once it runs; the other
    // countdowns are integers.
    out["energycd"] = energycd;
    out["business"] = business;
    out["businesscd"] = businesscd;
    out["agriculture"] = agriculture;
    out["agriculturecd"] = agriculturecd;
    out["recruit"] = recruit;
    out["recruitcd"] = recruitcd;
    out["serverTime"] = serverTime;
    out["cdStates"] = list(cdStates);
    out["attributes"] = list(attributes);
    out["clothesList"] = list(clothesList);
    out["palaceList"] = list(palaceList);
    out["npcList"] = list(npcList);
    out["wifeList"] = list(wifeList);
    out["nocollectwifeList"] = list(nocollectwifeList);
    out["guestList"] = list(guestList);
    out["hanlinlevel"] = hanlinlevel;
    out["isAllianceMember"] = isAllianceMember;
    out["levelDirectWelfare"] = list(levelDirectWelfare);
}

// Naming the base class in the call keeps it from being virtual, which would come back to this
// method without end. The three lists stand before cdStates on the wire but are added last here;
// readers find them by key, so the place does not matter.
void p_player_bytesWriteFore::toJson(nlohmann::json& out) const {
    PlayerRecordFields::toJson(out);
    out["dailyStates"] = recordJson::list(dailyStates);
    out["states"] = recordJson::list(states);
    out["clientStates"] = recordJson::list(clientStates);
}

}  // namespace game
