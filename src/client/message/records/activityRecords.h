#pragma once
// Records of activities, the alliance and camp wars, promotion gift offers and achievements. The
// client only reads them; none is ever sent.

#include "client/message/Wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One ware of an activity shop.
struct p_activity_fightshop : MsgRecord {
    std::int32_t itemid = 0;
    std::int32_t buycount = 0;  // purchases left
    std::int32_t price = 0;
    GAME_FIELDS(p_activity_fightshop, itemid, buycount, price)
};

// One row of an activity ranking.
struct p_activity_rank : MsgRecord {
    std::int64_t id = 0;  // player or alliance id
    std::string name;
    std::int32_t rank = 0;   // from 1
    std::int16_t title = 0;  // -1 or 0: none
    std::int64_t score = 0;
    GAME_FIELDS(p_activity_rank, id, name, rank, title, score)
};

// One band of ranking awards, startrank to endrank inclusive.
struct p_activity_rankaward : MsgRecord {
    std::int32_t startrank = 0;
    std::int32_t endrank = 0;
    std::int32_t prizeid = 0;
    GAME_FIELDS(p_activity_rankaward, startrank, endrank, prizeid)
};

// One log entry of the alliance or the camp war.
struct p_alliance_log : MsgRecord {
    std::int32_t type = 0;
    std::int32_t time = 0;  // seconds since the epoch
    std::string args;       // arguments joined by "&&"
    GAME_FIELDS(p_alliance_log, type, time, args)
};

// One fighter of a team duel.
struct p_alliancefight_review_member : MsgRecord {
    std::int32_t position = 0;
    std::string name;
    std::int32_t menkeID = 0;
    std::int32_t menkeID_extra = 0;  // ambush retainer; 0 none
    std::int32_t usedItems = 0;
    std::int64_t fightpower = 0;
    std::int64_t fightpower_extra = 0;
    std::int32_t addition_office = 0;  // ten-thousandths
    std::int32_t addition_inc = 0;     // ten-thousandths
    std::int32_t addition_dec = 0;     // ten-thousandths
    std::int32_t fightCount = 0;       // wins after which he leaves
    GAME_FIELDS(p_alliancefight_review_member, position, name, menkeID, menkeID_extra, usedItems, fightpower,
                fightpower_extra, addition_office, addition_inc, addition_dec, fightCount)
};

// One side of a duel between two teams.
struct p_alliancefight_review_alliance : MsgRecord {
    std::int32_t area = 0;
    std::string name;
    std::int64_t fightpower = 0;
    std::vector<p_alliancefight_review_member> members;
    GAME_FIELDS(p_alliancefight_review_alliance, area, name, fightpower, members)
};

// One exchange of a duel: the life left to each fighter; 0 is knocked out.
struct p_alliancefight_review_log : MsgRecord {
    std::int64_t fightpower1 = 0;
    std::int64_t fightpower2 = 0;
    GAME_FIELDS(p_alliancefight_review_log, fightpower1, fightpower2)
};

// One gift offer unlocked by promotion (limited-time pack).
struct p_levelDirectWelfare : MsgRecord {
    std::int32_t chargeItemSid = 0;
    std::string chargeItemName;  // text id in decimal
    std::string chargeItemDesc;  // text id in decimal
    std::string chargeItemImage;
    std::string chargeItemPrice;  // hundredths, in decimal
    std::string productID;
    std::int32_t level = 0;  // office grade from which it shows
    std::int32_t awardId = 0;
    std::int64_t overTime = 0;  // milliseconds since the epoch
    bool isbuy = false;         // can no longer be bought
    std::int32_t buyCount = 0;  // purchases left
    GAME_FIELDS(p_levelDirectWelfare, chargeItemSid, chargeItemName, chargeItemDesc, chargeItemImage,
                chargeItemPrice, productID, level, awardId, overTime, isbuy, buyCount)
};

// The progress of one achievement kind.
struct p_achievement : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t kind = 0;
    std::int64_t value = 0;
    bool getAward = false;
    GAME_FIELDS(p_achievement, sid, kind, value, getAward)
};


}  // namespace game
