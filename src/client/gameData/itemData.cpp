/*
 * Builds and maintains the player's item records in a map keyed by sid, with the bag pages holding
 * plain pointers into that map. loadAll creates the records from the config rows, lays the
 * server's counts, equipment and fashion end times over them, and sorts the pages. Later changes
 * go through add and use, which leave the red dots alone: the caller runs refreshRed once its
 * changes are done. resetFashion keeps the lists that getFashionData later reads to work out the
 * player's look.
 */
#include "client/gameData/itemData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/item/itemMsgs.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::int64_t kBorderListGlobal = 16;

bool isFashionKind(std::int64_t type) {
    return type == 28 || type == 29 || type == 30;
}
bool isMenkeKind(std::int64_t type) {
    return (type >= 16 && type <= 21) || type == 31;
}

void sortPage(std::vector<ItemRecord*>& page) {
    // Stable, so records with equal sortid keep the order in which load appended them.
    std::stable_sort(page.begin(), page.end(),
                     [](const ItemRecord* a, const ItemRecord* b) { return a->sortid < b->sortid; });
}

void unknownItem(std::int32_t sid) {
    gameTools::logError(lang(30061) + std::to_string(sid));
}

}  // namespace

std::vector<ItemHookInstaller>& itemHookInstallers() {
    // Created on the first call, because registrars in other source files run during static
    // initialization in no fixed order and may need the list before this file's own statics are
    // ready.
    static std::vector<ItemHookInstaller> installers;
    return installers;
}

ItemData::ItemData() {
    // Installers run in registration order on the same hooks object, so a later one replaces a
    // slot that an earlier one filled.
    for (ItemHookInstaller install : itemHookInstallers()) install(hooks);
}

void ItemData::buildBorderList() {
    borderList_.clear();
    for (std::string_view text : dataConfigMgr::getGlobalTexts(kBorderListGlobal))
        borderList_.emplace_back(text);
}

void ItemData::loadAll(const sc_GET_ITEMS& reply) {
    loadAll(reply.items, reply.equips);
}

// The order of steps matters. load reads the border list, addItem updates only records that load
// has created, and refreshRed needs the final counts. The model is marked loaded before the
// retainer hook runs, so code reached from the hook already sees it as loaded.
void ItemData::loadAll(std::span<const p_item> itemList, std::span<const p_equipment> equips) {
    buildBorderList();
    clear();
    for (const config::Row& row : t_item->rows()) load(static_cast<std::int32_t>(row.key()));
    for (const p_item& record : itemList) addItem(record);
    for (const p_equipment& record : equips) addEquipment(record);
    borderList_.clear();
    sortPage(items_use);
    sortPage(items_compose);
    sortPage(items_wear);
    std::stable_sort(playerequipment.begin(), playerequipment.end(),
                     [](const auto& a, const auto& b) { return a->sortid < b->sortid; });
    sortShenbing();
    refreshRed();
    const PlayerInfo& player = gameDataManager->playerInfo;
    const FashionLists lists{player.palaceList, player.clothesList, player.npcList};
    // Comes after addItem, so for an item named in both, the end time from the fashion list
    // replaces the reply's overTime.
    resetFashion(&lists);
    loaded = true;
    if (hooks.menkeRefreshRed) hooks.menkeRefreshRed();
}

// The pages go before the records they point into. Pointers obtained earlier from get or getList
// are invalid afterwards. fashionData, hooks, anchorNode and loaded keep their values.
void ItemData::clear() {
    items_use.clear();
    items_compose.clear();
    items_wear.clear();
    items.clear();
    playerequipment.clear();
    playershenbing.clear();
}

void ItemData::removeFromPages(const ItemRecord* record) {
    for (auto* page : {&items_use, &items_compose, &items_wear}) std::erase(*page, record);
}

void ItemData::load(std::int32_t sid) {
    const config::Row* row = t_item[sid];
    if (!row) {
        gameTools::logError("item model: t_item has no row " + std::to_string(sid) + "; skipped");
        return;
    }
    ItemRecord r;
    r.sid = sid;
    r.visible = row->getInt("visible");
    r.sortid = row->getInt("sort");
    r.quality = row->getInt("quality");
    r.name = dataConfigMgr::getLanguage(row->getInt("nameid"));
    r.desc = dataConfigMgr::getLanguage(row->getInt("descid"));
    r.icon_atlas = row->getText("icon_atlas");
    r.icon = row->getText("icon");
    // Entry 0 is the atlas and entry n the border for quality n. With 6 entries, qualities 1 to 5
    // get a border, while 0 or 6 leaves it empty. The list is filled only during loadAll; without
    // it both texts stay empty.
    if (!borderList_.empty()) {
        r.border_atlas = borderList_[0];
        if (r.quality >= 1 && static_cast<std::size_t>(r.quality) < borderList_.size())
            r.border = borderList_[static_cast<std::size_t>(r.quality)];
    }
    r.fashionTitleID = row->getInt("fashionTitleID");
    if (r.fashionTitleID != 0) r.fashionTitle = dataConfigMgr::getLanguage(r.fashionTitleID);
    r.fashionImage = row->getText("fashionImage");
    r.overtime = row->getInt("fashionOverTime");
    // Flat pairs of material sid and amount: {101, 2, 102, 5} gives two entries. Testing i + 1
    // ignores an odd last value and also copes with an empty list, where size() - 1 would wrap
    // around.
    const config::NumList materials = row->getNumList("syntheticMaterial");
    for (std::size_t i = 0; i + 1 < materials.size(); i += 2)
        r.composeItem.push_back({static_cast<std::int32_t>(materials.intAt(i)), materials.intAt(i + 1)});
    r.editShow = row->getInt("editShow");
    r.type = row->getInt("type");
    r.useForMenke = isMenkeKind(r.type);
    r.useForWear = isFashionKind(r.type);
    r.useForCompose = !r.composeItem.empty();
    r.usable = r.useForWear || r.useForMenke || r.type == 22 || r.type == 27 || row->getInt("use") == 1;

    auto found = items.find(sid);
    // Loading a sid again reuses its map node, so the address stays the same. The old page entries
    // must go first, or the record could be listed twice or stay on a page its new row does not
    // belong to.
    if (found != items.end()) removeFromPages(&found->second);
    ItemRecord& stored = items[sid];
    // Replaces the whole record, so count, endtime, using_ and red return to their defaults until
    // server data is applied again.
    stored = std::move(r);
    // A hidden item still has its record, so counting, spending and composing work for it; it just
    // appears on no page.
    if (stored.visible != 1) return;
    // Wear and use exclude each other, but the compose page is additional: an outfit with
    // materials is on both the wear and compose pages.
    if (stored.useForWear)
        items_wear.push_back(&stored);
    else
        items_use.push_back(&stored);
    if (stored.useForCompose) items_compose.push_back(&stored);
}

void ItemData::addItem(const p_item& record) {
    if (record.sid == 0) return;
    ItemRecord* item = get(record.sid);
    if (!item) return;
    item->count = record.count;
    item->using_ = record.use == 1;
    item->endtime = record.overTime;
}

ItemRecord* ItemData::get(std::int32_t sid) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Dropping const is allowed because the model here is not const.
    return const_cast<ItemRecord*>(std::as_const(*this).get(sid));
}

const ItemRecord* ItemData::get(std::int32_t sid) const {
    auto it = items.find(sid);
    if (it == items.end()) {
        gameTools::logWarning("警告！！！道具不存在,ID = " + std::to_string(sid));
        return nullptr;
    }
    return &it->second;
}

std::int64_t ItemData::getCount(std::int32_t sid) const {
    auto it = items.find(sid);
    return it == items.end() ? 0 : it->second.count;
}

// The vector is a copy, but its pointers lead into items and last only until the next clear or
// loadAll.
std::vector<ItemRecord*> ItemData::getList(int page) const {
    switch (page) {
        case kPageUse: {
            std::vector<ItemRecord*> out;
            for (ItemRecord* r : items_use)
                if (r->count > 0) out.push_back(r);
            return out;
        }
        case kPageCompose:
            return items_compose;
        case kPageWear:
            return items_wear;
        default:
            return {};
    }
}

bool ItemData::use(std::int32_t sid, std::int64_t count, const std::function<void()>& callback) {
    auto it = items.find(sid);
    if (it == items.end()) {
        unknownItem(sid);
        return false;
    }
    ItemRecord& item = it->second;
    // A count of 0 does succeed when some are held: the number stays the same, but using_ is
    // cleared and the callback runs.
    if (count == 0 && item.count == 0) return false;
    // Only positive counts are checked. With 3 held, 5 is refused with the alert, while -2 passes
    // and leaves 3 - (-2) = 5.
    if (count > 0 && item.count < count) {
        alert(lang(10037));
        return false;
    }
    item.using_ = false;  // an outfit that is spent or expires is no longer worn
    item.count -= count;
    // Runs after the change, so the callback reads the new count.
    if (callback) callback();
    return true;
}

bool ItemData::add(std::int32_t sid, std::int64_t count, const std::function<void()>& callback) {
    auto it = items.find(sid);
    if (it == items.end()) {
        unknownItem(sid);
        return false;
    }
    ItemRecord& item = it->second;
    // With 3 held, adding -3 passes and leaves 0, while -5 would give -2 and is refused. Unlike
    // use, a negative amount here does not clear using_.
    if (item.count + count < 0) {
        gameTools::logError(lang(30383));
        return false;
    }
    item.count += count;
    if (callback) callback();
    return true;
}

std::array<bool, 3> ItemData::refreshRed() {
    red = false;
    for (auto& [sid, item] : items) {
        if (item.composeItem.empty()) {
            item.red = false;
            continue;
        }
        // Starts as true and is cleared by one short material: needing 2 of one and 5 of another
        // with 2 and 4 held, the second fails at 4 < 5.
        item.red = true;
        for (const ItemComposeEntry& m : item.composeItem)
            if (getCount(m.sid) < m.count) item.red = false;
        if (item.red) red = true;
    }
    // The slots follow the page numbers less one, so the compose page, number 2, is the middle
    // one.
    return {false, red, false};
}

void ItemData::resetFashion(const FashionLists* data) {
    if (!data) {
        // Forgets the lists only; end times already written to the records stay.
        fashionData.reset();
        return;
    }
    fashionData = *data;
    // Read in this order, so an item named in more than one list ends up with the end time from
    // the last of them.
    for (const auto* list : {&fashionData->palaceList, &fashionData->clothesList, &fashionData->npcList}) {
        for (std::size_t i = 0; i + 1 < list->size(); i += 2) {
            auto it = items.find(static_cast<std::int32_t>((*list)[i]));
            if (it == items.end()) {
                gameTools::logWarning("fashion list: no item " + std::to_string((*list)[i]) +
                                      "; entry skipped");
                continue;
            }
            it->second.endtime = (*list)[i + 1];
        }
    }
}

namespace {
std::string officerImage(std::int32_t grade) {
    const config::Row* row = t_government[grade];
    if (!row) {
        gameTools::logError("look: t_government has no grade " + std::to_string(grade));
        // The empty text is how getFashionData learns that the grade offers no image.
        return {};
    }
    return std::string(row->getText("officerImg"));
}
}  // namespace

FashionLook ItemData::getFashionData(std::int32_t grade) const {
    FashionLook look;
    if (fashionData) {
        const auto& palace = fashionData->palaceList;
        // Each known title overwrites the image and current fields, so the last one wins. With
        // titles 501 and 502, both are listed and 502 decides the look; if 502 has no record, 501
        // does.
        for (std::size_t i = 0; i + 1 < palace.size(); i += 2) {
            auto it = items.find(static_cast<std::int32_t>(palace[i]));
            if (it == items.end()) continue;  // a title the table does not know shows nothing
            const ItemRecord& item = it->second;
            look.titles.push_back(item.fashionTitle);
            look.titleItems.push_back(item.sid);
            look.image = item.fashionImage;
            look.currentSID = item.sid;
            look.currentTitle = item.fashionTitle;
            look.currentTitleID = item.fashionTitleID;
        }
        const auto& clothes = fashionData->clothesList;
        // Stops at the first outfit with a record and does not start when a title has set the
        // image. An assigned image counts as set even if its text is empty, so the later fallbacks
        // are then skipped too.
        for (std::size_t i = 0; i + 1 < clothes.size() && !look.image; i += 2) {
            auto it = items.find(static_cast<std::int32_t>(clothes[i]));
            if (it != items.end()) look.image = it->second.fashionImage;
        }
    }
    if (!look.image) {
        std::string img = officerImage(grade);
        if (!img.empty()) look.image = std::move(img);
    }
    return look;
}

OtherFashionLook ItemData::getOtherFashionData(std::int32_t grade, std::string_view titles,
                                               std::int32_t fashionItemID) const {
    OtherFashionLook look;
    if (!titles.empty()) {
        const std::vector<std::string> texts = splitToString(titles, ",");
        const auto ids = splitToInt(titles, ",");
        for (std::size_t i = 0; i < texts.size() && i < ids.size(); ++i) {
            // The id is tested before it is dereferenced, so a piece without a number, like an id
            // without a row, is logged and left out while the remaining titles still appear.
            const config::Row* row = ids[i] ? t_palace[*ids[i]] : nullptr;
            if (!row) {
                gameTools::logWarning("look: no palace title \"" + texts[i] + "\"; left out");
                continue;
            }
            look.titles.push_back(dataConfigMgr::getLanguage(row->getInt("nameid")));
        }
    }
    // An outfit the table does not know falls back to the grade's look.
    const ItemRecord* item = fashionItemID > 0 ? get(fashionItemID) : nullptr;
    // The fallback depends on the record, not its text: a known outfit with an empty fashionImage
    // gives an empty image.
    look.image = item ? item->fashionImage : officerImage(grade);
    return look;
}

}  // namespace game

namespace game {
namespace {
// The store's getPlayerTitle reads the title items of the player's own look.
void installItemStoreHooks(StoreHooks& h) {
    // The lambda reaches itemData when the store calls it, not when the hook is installed, so each
    // call reflects the current lists and grade.
    h.fashionTitleSids = [] {
        const FashionLook look = itemData->getFashionData(gameDataManager->playerInfo.grade);
        return std::vector<int>(look.titleItems.begin(), look.titleItems.end());
    };
}
}  // namespace
GAME_STORE_HOOKS(installItemStoreHooks);
}  // namespace game
