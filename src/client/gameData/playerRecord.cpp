#include "client/gameData/playerRecord.h"

#include "client/common/gameTools.h"
#include "client/gameData/StoreConfig.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <algorithm>

namespace game {

namespace {

std::vector<p_player_states> readStates(host::ByteBuffer& b) {
    return recordRead::list<p_player_states>(b, p_player_states_read);
}

// Drops the entries whose id has no configuration row, logging each.
template <class T, class Known>
void dropUnknown(std::vector<T>& list, const char* what, Known known) {
    auto bad = std::remove_if(list.begin(), list.end(), [&](const T& item) {
        if (known(item.sid)) return false;
        gameTools::logError(std::string("player record: ") + what + " " + std::to_string(item.sid) +
                            " has no configuration row; left out");
        return true;
    });
    list.erase(bad, list.end());
}

}  // namespace

p_player_bytesWriteFore p_player_bytesWriteFore_read(host::ByteBuffer& b) {
    p_player_bytesWriteFore r;
    r.serverId = b.ReadInt();
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.userId = b.ReadUTF();
    r.userName = b.ReadUTF();
    r.head = b.ReadUTF();
    r.money = b.ReadLong();
    r.gold = b.ReadLong();
    r.vipLv = b.ReadInt();
    r.vipExp = b.ReadInt();
    r.governmentLevel = b.ReadInt();
    r.newLevel = b.ReadInt();
    r.exp = b.ReadInt();
    r.sex = b.ReadByte();
    r.createTime = b.ReadLong();
    r.food = b.ReadLong();
    r.soldier = b.ReadLong();
    r.power = b.ReadLong();
    r.fight = b.ReadLong();
    r.intelligence = b.ReadLong();
    r.politics = b.ReadLong();
    r.charm = b.ReadLong();
    r.energy = b.ReadInt();
    r.energycd = b.ReadInt();
    r.business = b.ReadInt();
    r.businesscd = b.ReadInt();
    r.agriculture = b.ReadInt();
    r.agriculturecd = b.ReadInt();
    r.recruit = b.ReadInt();
    r.recruitcd = b.ReadInt();
    r.serverTime = b.ReadLong();
    r.dailyStates = readStates(b);
    r.states = readStates(b);
    r.clientStates = readStates(b);
    r.cdStates = readStates(b);
    r.attributes = recordRead::list<p_player_attributes>(b, p_player_attributes_read);
    r.clothesList = recordRead::longs(b);
    r.palaceList = recordRead::longs(b);
    r.npcList = recordRead::longs(b);
    r.wifeList = recordRead::list<p_wife>(b, p_wife_readFields);
    r.nocollectwifeList = recordRead::list<p_wife_nocollect>(b, p_wife_nocollect_read);
    r.guestList = recordRead::list<p_guest>(b, p_guest_read);
    r.hanlinlevel = b.ReadInt();
    r.isAllianceMember = b.ReadBoolean();
    r.levelDirectWelfare = recordRead::list<p_levelDirectWelfare>(b, p_levelDirectWelfare_read);
    if (!b.failed()) {
        const StoreConfig& config = *storeConfig;
        dropUnknown(r.wifeList, "confidante", [&](int sid) { return config.confidante(sid).has_value(); });
        dropUnknown(r.guestList, "retainer", [&](int sid) { return config.hasMenke(sid); });
        for (p_wife& wife : r.wifeList) p_wife_buildSkins(wife);
    }
    return r;
}

void PlayerRecordFields::toJson(nlohmann::json& out) const {
    using recordJson::list;
    MsgRecord::toJson(out);
    out["serverId"] = serverId;
    out["id"] = id;
    out["name"] = name;
    out["userId"] = userId;
    // The role-creation request sends the game token as userName, and a server may echo it here:
    // it is a secret, so neither the log nor the console's state shows it.
    out["userName"] = gameTools::maskSecret(userName);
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

void p_player_bytesWriteFore::toJson(nlohmann::json& out) const {
    PlayerRecordFields::toJson(out);
    out["dailyStates"] = recordJson::list(dailyStates);
    out["states"] = recordJson::list(states);
    out["clientStates"] = recordJson::list(clientStates);
}

}  // namespace game
