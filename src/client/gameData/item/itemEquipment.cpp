// The equipment half of the item model: records, lookups, divine-weapon values, costs and
// readiness, and the divine-weapon list order.

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/itemData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Key of the global setting that shenbingGradeCap reads.
constexpr std::int64_t kGradeCapGlobal = 229;
constexpr double kLevelsPerGrade = 100.0;  // each grade adds 100 levels to the curve

std::vector<std::int64_t> ints(const config::NumList& list) {
    std::vector<std::int64_t> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.intAt(i));
    return out;
}

// X: the level on the whole curve.
double effectiveLevel(const EquipmentRecord& r, std::int64_t level) {
    // Level 5 at grade 3 is 205 on the curve; grade 1 adds nothing.
    return static_cast<double>(level) + (static_cast<double>(r.grade) - 1.0) * kLevelsPerGrade;
}

ShenbingValues valuesAt(const EquipmentRecord& r, std::int64_t level) {
    const double x = effectiveLevel(r, level);
    const double f = 0.1 * x * x + 0.1 * x + 9.8;
    // In doubles: the aptitudes are the table's cells, and their sum in 64 bits could overflow.
    const double s = static_cast<double>(r.fight) + static_cast<double>(r.intelligence) +
                     static_cast<double>(r.politics) + static_cast<double>(r.charm);
    const double total = f * r.qualityvalue * 50.0 * (1.0 + s / 100.0);
    const std::int64_t aptitudes[4] = {r.fight, r.intelligence, r.politics, r.charm};
    const std::vector<std::int64_t>* percentages[4] = {&r.fightPercentage, &r.intelligencePercentage,
                                                       &r.politicsPercentage, &r.charmPercentage};
    ShenbingValues v;
    for (int i = 0; i < 4; ++i) {
        // An aptitude sum of -8 only comes from broken data; it would divide by zero.
        const double share = s + 8.0 == 0.0 ? 0.0 : total * (static_cast<double>(aptitudes[i]) + 2.0) / (s + 8.0);
        // Each share is rounded down on its own, so the four shown can add up to slightly less
        // than the total.
        v.attr[i] = config::toInt(std::floor(share));
        v.display[i] = gameTools::bigNumberConvert(v.attr[i]);
        const auto& list = *percentages[i];
        // Grades count from 1 and the list from 0; a grade outside the list leaves the percentage
        // at 0.
        if (r.grade >= 1 && static_cast<std::size_t>(r.grade) <= list.size())
            v.percentage[i] = list[static_cast<std::size_t>(r.grade - 1)];
    }
    return v;
}

// Grade steps stop at the row's cap and at the global cap, whichever is lower.
bool belowGradeCaps(const EquipmentRecord& r) {
    const std::int64_t cap = ItemData::shenbingGradeCap();
    // A global cap of 0 or less means there is none. With maxgrade 6 and a cap of 4, grade 3 may
    // still step up and grade 4 may not.
    return r.grade < r.maxgrade && (cap <= 0 || r.grade < cap);
}

void unknownEquipment(const char* what, std::int64_t id) {
    gameTools::logError(std::string("equipment: ") + what + " names no record " + std::to_string(id));
}

}  // namespace

// Appends the record without looking for one of the same id and without sorting playershenbing.
// Callers fill borderList_ beforehand, or the record gets no frame sprite, and sort afterwards, as
// addEquipmentByData does. Sid 0 gives null silently; a sid without a row gives null and a log
// entry.
std::shared_ptr<EquipmentRecord> ItemData::addEquipment(const p_equipment& w) {
    if (w.sid == 0) return nullptr;
    const config::Row* row = t_equipment[w.sid];
    if (!row) {
        gameTools::logError(lang(30060) + std::to_string(w.sid));
        return nullptr;
    }
    auto r = std::make_shared<EquipmentRecord>();
    r->id = w.id;
    r->sid = w.sid;
    r->count = w.count;
    r->userId = w.userId;
    r->level = w.level;
    r->grade = w.grade;
    r->endtime = w.overTime;
    r->currentgrowUpFight = w.growUpFight;
    r->currentgrowUpIntelligence = w.growUpIntelligence;
    r->currentgrowUpPolitics = w.growUpPolitics;
    r->currentgrowUpCharm = w.growUpCharm;

    r->quality = row->getInt("quality");
    r->qualityvalue = row->getNumber("qualityvalue");
    r->type = row->getInt("type");
    r->name = row->getInt("name");
    r->desc = row->getInt("desc");
    r->icon_atlas = row->getText("icon_atlas");
    r->icon = row->getText("icon");
    r->equipmentBsx = row->getText("equipmentBsx");
    r->guestid = row->getInt("guestid");
    r->initLevel = row->getInt("initLevel");
    r->maxlevel = row->getInt("maxlevel");
    r->maxgrade = row->getInt("maxgrade");
    r->levelupitem = ints(row->getNumList("levelupitem"));
    for (const config::NumList& entry : row->getGroups("gradeupitem")) r->gradeupitem.push_back(ints(entry));
    r->fight = row->getInt("fight");
    r->intelligence = row->getInt("intelligence");
    r->politics = row->getInt("politics");
    r->charm = row->getInt("charm");
    r->fightPercentage = ints(row->getNumList("fightPercentage"));
    r->intelligencePercentage = ints(row->getNumList("intelligencePercentage"));
    r->politicsPercentage = ints(row->getNumList("politicsPercentage"));
    r->charmPercentage = ints(row->getNumList("charmPercentage"));
    r->growUpFight = ints(row->getNumList("growUpFight"));
    r->growUpIntelligence = ints(row->getNumList("growUpIntelligence"));
    r->growUpPolitics = ints(row->getNumList("growUpPolitics"));
    r->growUpCharm = ints(row->getNumList("growUpCharm"));
    r->releasePrizeId = row->getInt("releasePrizeId");
    r->source = ints(row->getNumList("source"));
    r->syntheticMaterial = ints(row->getNumList("syntheticMaterial"));
    r->syntheticTarget = ints(row->getNumList("syntheticTarget"));
    r->sortid = row->getInt("sort");
    // Entry 0 of the border list is the atlas and entry q the sprite of quality q, so quality 3
    // takes entry 3. A quality below 1 or past the end keeps the atlas but leaves the sprite
    // empty.
    if (!borderList_.empty()) {
        r->border_atlas = borderList_[0];
        if (r->quality >= 1 && static_cast<std::size_t>(r->quality) < borderList_.size())
            r->border = borderList_[static_cast<std::size_t>(r->quality)];
    }
    // Both lists share the one record, so a level or grade set through getEquipmentById also shows
    // in playershenbing.
    playerequipment.push_back(r);
    if (r->type == EEquipType::ShenBing) playershenbing.push_back(r);
    return r;
}

// The border list exists only for the duration of the call: built before addEquipment reads it and
// cleared once the record has its copies.
std::shared_ptr<EquipmentRecord> ItemData::addEquipmentByData(const p_equipment& record) {
    buildBorderList();
    auto r = addEquipment(record);
    sortShenbing();
    borderList_.clear();
    return r;
}

// Higher grade first, then higher level, then the smaller sort value. It has to run again after
// any change of grade or level, because getshenbing relies on this order.
void ItemData::sortShenbing() {
    std::stable_sort(playershenbing.begin(), playershenbing.end(), [](const auto& a, const auto& b) {
        if (a->grade != b->grade) return a->grade > b->grade;
        if (a->level != b->level) return a->level > b->level;
        return a->sortid < b->sortid;
    });
}

// The pointer stays owned by playerequipment and is good only while the record is held there. Null
// when no record has the id.
EquipmentRecord* ItemData::getEquipmentById(std::int64_t id) const {
    for (const auto& r : playerequipment)
        if (r->id == id) return r.get();
    return nullptr;
}

// Searches from the back of a list sorted best first, so among several weapons of one sid it
// returns the one with the lowest grade, then the lowest level.
EquipmentRecord* ItemData::getshenbing(std::int32_t sid) const {
    for (auto it = playershenbing.rbegin(); it != playershenbing.rend(); ++it)
        if ((*it)->sid == sid) return it->get();
    return nullptr;
}

// Looks in the table, not among the owned records: an answer does not mean that the player has the
// weapon. The first matching row wins.
std::optional<std::int32_t> ItemData::getmenkeshengbinSid(std::int32_t id) const {
    for (const config::Row& row : t_equipment->rows())
        if (row.getInt("type") == EEquipType::ShenBing && row.getInt("guestid") == id)
            return static_cast<std::int32_t>(row.key());
    return std::nullopt;
}

void ItemData::levelup(std::int64_t id, std::int32_t newlevel) {
    EquipmentRecord* r = getEquipmentById(id);
    if (!r) return unknownEquipment("level-up", id);
    r->level = newlevel;
    sortShenbing();
}

void ItemData::gradeup(std::int64_t id, std::int32_t newgrade) {
    EquipmentRecord* r = getEquipmentById(id);
    if (!r) return unknownEquipment("grade-up", id);
    r->grade = newgrade;
    // A new grade starts again at level 1, yet the curve goes on: with a maxlevel of 100, level
    // 100 of grade 1 is 100 on it and level 1 of grade 2 is 101, so the values do not fall.
    r->level = 1;
    sortShenbing();
}

ShenbingValues ItemData::shenbingshuxing(const EquipmentRecord& record) const {
    return valuesAt(record, record.level);
}

ShenbingValues ItemData::shenbingNextLevelshuxing(const EquipmentRecord& record) const {
    // Widened before adding, so the largest 32-bit level cannot overflow. The level is not held to
    // maxlevel, so at the cap this gives values for a level the weapon cannot reach within its
    // grade.
    return valuesAt(record, static_cast<std::int64_t>(record.level) + 1);
}

std::int64_t ItemData::shenbingupcost(std::int64_t id) const {
    const EquipmentRecord* r = getEquipmentById(id);
    if (!r) return 0;
    const double x = effectiveLevel(*r, r->level);
    // The square term uses the level on the whole curve, the linear term the level within the
    // grade. Grade 2, level 1 and quality factor 1 give 0.0015 * 101 * 101 + 0.5 + 2 = 17.8, so
    // 17.
    return config::toInt(std::floor((0.0015 * x * x + 0.5 * r->level + 2.0) * r->qualityvalue));
}

bool ItemData::shenbingcanLevelUp(std::int64_t id) const {
    const EquipmentRecord* r = getEquipmentById(id);
    if (!r || r->level >= r->maxlevel || r->levelupitem.empty()) return false;
    const std::int64_t cost = shenbingupcost(id);
    // The cost is the amount needed of each listed material, not a sum shared between them.
    for (std::int64_t sid : r->levelupitem)
        if (getCount(static_cast<std::int32_t>(sid)) < cost) return false;
    return true;
}

bool ItemData::shenbingcanGrowUp(std::int64_t id) const {
    const EquipmentRecord* r = getEquipmentById(id);
    // A grade step needs the level to be exactly at its maximum, so levelling has to be finished
    // first.
    if (!r || r->level != r->maxlevel || !belowGradeCaps(*r)) return false;
    // Entry `grade` (from 1) holds the step's (material sid, count) couples, as the detail window
    // shows them; a step without an entry has no known cost and is not offered.
    if (r->grade < 1 || static_cast<std::size_t>(r->grade) > r->gradeupitem.size()) return false;
    const std::vector<std::int64_t>& step = r->gradeupitem[static_cast<std::size_t>(r->grade - 1)];
    // Walks the couples two at a time: 501, 20, 502, 5 asks for 20 of item 501 and 5 of item 502.
    // A last sid without a count is ignored, and an empty entry asks for nothing.
    for (std::size_t i = 0; i + 1 < step.size(); i += 2)
        if (getCount(static_cast<std::int32_t>(step[i])) < step[i + 1]) return false;
    return true;
}

// At most one action is open at a time: levelling below maxlevel, the grade step exactly at it. At
// maxlevel with a grade cap reached nothing is left to do, whatever materials are held.
bool ItemData::shenbingcancaozuo(std::int64_t id) const {
    const EquipmentRecord* r = getEquipmentById(id);
    if (!r) return false;
    if (r->level < r->maxlevel) return shenbingcanLevelUp(id);
    if (r->level == r->maxlevel && belowGradeCaps(*r)) return shenbingcanGrowUp(id);
    return false;
}

bool ItemData::shenbinred() const {
    for (const auto& r : playerequipment)
        if (shenbingcancaozuo(r->id)) return true;
    return false;
}

std::int64_t ItemData::shenbingGradeCap() {
    return dataConfigMgr::getGlobalInt(kGradeCapGlobal);
}

// The result has three blocks: weapons that can be activated now, then the owned ones, then the
// remaining unowned ones. Owned entries point at the model's records without owning them, so the
// list must not outlive those records.
std::vector<ShenbingEntry> shenbingList(const ItemData& model, ShenbingOrderKey firstKey) {
    std::vector<ShenbingEntry> owned;
    for (const auto& r : model.playershenbing) {
        ShenbingEntry e;
        e.owned = r.get();
        e.rowId = r->sid;
        owned.push_back(e);
    }
    // Sorts the copied entries and leaves the model's own order alone. With Quality as the first
    // key the grade is not compared, and full ties keep the order of playershenbing.
    std::stable_sort(owned.begin(), owned.end(), [firstKey](const ShenbingEntry& a, const ShenbingEntry& b) {
        const std::int64_t ka = firstKey == ShenbingOrderKey::Quality ? a.owned->quality : a.owned->grade;
        const std::int64_t kb = firstKey == ShenbingOrderKey::Quality ? b.owned->quality : b.owned->grade;
        if (ka != kb) return ka > kb;
        if (a.owned->level != b.owned->level) return a.owned->level > b.owned->level;
        return a.owned->sortid < b.owned->sortid;
    });

    struct Unowned {
        ShenbingEntry entry;
        std::int64_t sort = 0;
    };
    std::vector<Unowned> rows;
    for (const config::Row& row : t_equipment->rows()) {
        if (row.getInt("type") != EEquipType::ShenBing) continue;
        const auto id = static_cast<std::int32_t>(row.key());
        // One owned weapon of a sid is enough to leave its table row out; several owned ones each
        // keep an entry of their own above.
        if (std::any_of(owned.begin(), owned.end(), [id](const ShenbingEntry& e) { return e.rowId == id; }))
            continue;
        const config::NumList fragments = row.getNumList("syntheticMaterial");
        Unowned u;
        u.entry.rowId = id;
        u.entry.num = model.getCount(static_cast<std::int32_t>(fragments.intAt(0)));
        u.entry.need = fragments.intAt(1);
        // The list holds the fragment sid and then the needed count; the size test keeps a row
        // lacking either from passing as ready. With 60 fragments held and 50 needed the weapon
        // can be activated.
        u.entry.activatable = fragments.size() >= 2 && u.entry.num >= u.entry.need;
        u.sort = row.getInt("sort");
        rows.push_back(u);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Unowned& a, const Unowned& b) {
        // Orders by fragments held, not by how near the goal is: 30 of 100 comes before 20 of 25.
        if (a.entry.num != b.entry.num) return a.entry.num > b.entry.num;
        return a.sort < b.sort;
    });

    std::vector<ShenbingEntry> out;
    // Two passes over the one sorted list, so each unowned block keeps that order within itself.
    for (const Unowned& u : rows)
        if (u.entry.activatable) out.push_back(u.entry);
    out.insert(out.end(), owned.begin(), owned.end());
    for (const Unowned& u : rows)
        if (!u.entry.activatable) out.push_back(u.entry);
    return out;
}

}  // namespace game
