#pragma once
// The item model (gameDataManager.itemData): one record for every t_item row with the count the
// server reports, the in-use flag and the end of validity, the bag's three pages, the fashion
// lists and the compose red dot; beside it the player's equipment and the divine-weapon values.
// It never talks to the server: the items reply loads it whole, and afterwards the item push
// changes counts (client/gameData/item/itemPushes.h). One object per context (itemData); it
// exists for the whole run and serves once `loaded` is true. docs/items.md gives the choices.

#include "client/gameData/item/EquipmentRecord.h"
#include "client/message/item/itemRecords.h"
#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct sc_GET_ITEMS;

struct ItemComposeEntry {
    std::int32_t sid = 0;    // material
    std::int64_t count = 0;  // needed for one
};

// One t_item row with what the player holds of it.
struct ItemRecord {
    std::int32_t sid = 0;
    std::int64_t count = 0;
    std::int64_t visible = 0;  // 1 listed in the bag pages
    bool using_ = false;       // worn (outfit or title); `using` is a keyword
    std::int64_t endtime = 0;  // end of validity, ms; 0 none
    std::int64_t sortid = 0;   // order within a page, ascending
    std::int64_t quality = 0;
    bool red = false;  // can be composed now
    std::string name;
    std::string desc;
    std::string icon_atlas;
    std::string icon;
    std::string border_atlas;
    std::string border;
    std::int64_t fashionTitleID = 0;
    std::string fashionTitle;  // "" when fashionTitleID is 0
    std::string fashionImage;
    std::int64_t overtime = 0;  // length of validity, ms; 0 lasting
    std::vector<ItemComposeEntry> composeItem;
    std::int64_t editShow = 0;
    std::int64_t type = 0;
    bool useForMenke = false;
    bool useForWear = false;
    bool useForCompose = false;
    bool usable = false;
};

// The three fashion lists, each flat (item sid, end of validity in ms) pairs.
struct FashionLists {
    std::vector<std::int64_t> palaceList;
    std::vector<std::int64_t> clothesList;
    std::vector<std::int64_t> npcList;
};

// The player's own look.
struct FashionLook {
    std::optional<std::int32_t> currentSID;
    std::int64_t currentTitleID = 0;
    std::string currentTitle;
    std::optional<std::string> image;
    std::vector<std::string> titles;
    std::vector<std::int32_t> titleItems;
};

// Another player's look.
struct OtherFashionLook {
    std::vector<std::string> titles;
    std::string image;
};

// One gained item for the reward popup: the item award kind, the sid and the amount.
struct ItemBoxAward {
    int type = 0;
    std::int32_t sid = 0;
    std::int64_t num = 0;
};

// The calls the model and the item pushes make into features built elsewhere. An empty slot is
// skipped. A feature fills its slots from a static installer, run once by every model a context
// creates (the installer must not reach itemData itself, which does not exist yet):
//
//   static void installMenkeItemHooks(game::ItemHooks& h) { h.menkeRefreshRed = ...; }
//   GAME_ITEM_HOOKS(installMenkeItemHooks);
struct ItemHooks {
    // The retainer model's red dots, which depend on item counts.
    std::function<void()> menkeRefreshRed;
    // The reward popup showing gained items one by one from `anchor` (the tapped object when
    // the anchor is gone) (uiPopupIconAward.showAsyncAwards).
    std::function<void(const std::vector<ItemBoxAward>& awards, const engine::GameObjectRef& anchor)>
        showAsyncAwards;
    // The estate window: whether it is open, and marking its next commerce collection.
    std::function<bool()> isJingYingOpen;
    std::function<void()> setJingYingTriggerMiracle;
    // The miracle banner UIPopupShenji with its t_miracle row.
    std::function<void(std::int32_t sid)> openShenji;
};

using ItemHookInstaller = void (*)(ItemHooks&);
std::vector<ItemHookInstaller>& itemHookInstallers();
struct ItemHookRegistrar {
    explicit ItemHookRegistrar(ItemHookInstaller install) { itemHookInstallers().push_back(install); }
};

class ItemData {
public:
    ItemData();

    // Bag pages.
    static constexpr int kPageUse = 1;
    static constexpr int kPageCompose = 2;
    static constexpr int kPageWear = 3;

    std::map<std::int32_t, ItemRecord> items;  // every t_item row
    std::vector<ItemRecord*> items_use;        // page 1: visible, not a fashion kind
    std::vector<ItemRecord*> items_compose;    // page 2: visible, with compose materials
    std::vector<ItemRecord*> items_wear;       // page 3: visible fashion kinds 28 to 30
    // All the player's equipment, and the divine weapons among them (the same records).
    std::vector<std::shared_ptr<EquipmentRecord>> playerequipment;
    std::vector<std::shared_ptr<EquipmentRecord>> playershenbing;
    std::optional<FashionLists> fashionData;  // the lists that last set the end times
    bool red = false;                         // some item can be composed now
    bool loaded = false;
    // The node the item push shows gained items from; a window asking for items sets it before
    // its request.
    engine::GameObjectRef anchorNode;
    ItemHooks hooks;

    // ---- bag ----
    // Rebuilds the whole model from the items reply: every t_item row, then the reply's counts and
    // equipment, pages sorted, red dots, the fashion end times of the player record; loaded.
    void loadAll(const sc_GET_ITEMS& reply);
    void loadAll(std::span<const p_item> itemList, std::span<const p_equipment> equips);
    // Empties the records, the pages and the equipment lists.
    void clear();
    // Builds the record of one t_item row and puts it on its pages; a sid without a row is
    // logged and skipped.
    void load(std::int32_t sid);
    // Applies one bag entry: sid 0 is skipped, an unknown sid is skipped with the warning line.
    void addItem(const p_item& record);
    // The record, or nullptr after the warning line "警告！！！道具不存在,ID = <sid>".
    ItemRecord* get(std::int32_t sid);
    const ItemRecord* get(std::int32_t sid) const;
    // The held count; 0 for an sid without a record (silent).
    std::int64_t getCount(std::int32_t sid) const;
    // Page 1: its records with a count above 0; pages 2 and 3: the whole page; other pages: none.
    std::vector<ItemRecord*> getList(int page) const;
    // Spends `count` (a negative count adds). False with nothing changed when the item is unknown
    // (logged: lang(30061) and the sid), when count is 0 and none is held, or when fewer than
    // count are held (toast lang(10037)). Otherwise clears `using_`, changes the count, calls
    // callback and gives true.
    bool use(std::int32_t sid, std::int64_t count = 1, const std::function<void()>& callback = {});
    // Gains `count` (may be negative). False with nothing changed when the item is unknown
    // (logged: lang(30061) and the sid) or the count would fall below 0 (logged: lang(30383)).
    bool add(std::int32_t sid, std::int64_t count = 1, const std::function<void()>& callback = {});
    // Recomputes every record's `red` and the model's; gives the bag's three tab dots:
    // false, red, false. Unknown materials count as none held.
    std::array<bool, 3> refreshRed();

    // ---- fashion ----
    // Keeps the lists (nullptr: none) and sets the end times of the items they name; an odd last
    // value and sids without a record are skipped. Items absent from the lists keep theirs.
    void resetFashion(const FashionLists* data);
    // The player's own look for an official grade: the last title decides image and title, else
    // the first outfit's image, else the grade's officerImg (none when the grade has no row).
    FashionLook getFashionData(std::int32_t grade) const;
    // Another player's look: `titles` is a comma-separated list of t_palace ids ("" none);
    // fashionItemID above 0 names their outfit item.
    OtherFashionLook getOtherFashionData(std::int32_t grade, std::string_view titles,
                                         std::int32_t fashionItemID) const;

    // ---- equipment ----
    // Builds the record from its row and the wire record and appends it (kind 4 also to
    // playershenbing). sid 0 is skipped; an sid without a row is logged (lang(30060) and the sid)
    // and skipped. Gives the new record or nullptr.
    std::shared_ptr<EquipmentRecord> addEquipment(const p_equipment& record);
    // A divine weapon just made: addEquipment, then playershenbing is ordered again.
    std::shared_ptr<EquipmentRecord> addEquipmentByData(const p_equipment& record);
    // The first record with that id in playerequipment, or nullptr.
    EquipmentRecord* getEquipmentById(std::int64_t id) const;
    // The last divine weapon of that row in playershenbing order, or nullptr when not owned.
    EquipmentRecord* getshenbing(std::int32_t sid) const;
    // The id of the divine-weapon row (lowest id) whose exclusive retainer is `id`, or none.
    std::optional<std::int32_t> getmenkeshengbinSid(std::int32_t id) const;
    // After a level or grade reply; an unknown id is logged and nothing changes. gradeup also sets
    // the level back to 1. Both keep playershenbing ordered.
    void levelup(std::int64_t id, std::int32_t newlevel);
    void gradeup(std::int64_t id, std::int32_t newgrade);
    // The values at the record's level and grade, and at the next level of the same grade.
    ShenbingValues shenbingshuxing(const EquipmentRecord& record) const;
    ShenbingValues shenbingNextLevelshuxing(const EquipmentRecord& record) const;
    // How many of each level-up material one level costs now; 0 for an unknown id.
    std::int64_t shenbingupcost(std::int64_t id) const;
    // Readiness for a level step, a grade step, and for whichever step the level allows; false
    // for an unknown id.
    bool shenbingcanLevelUp(std::int64_t id) const;
    bool shenbingcanGrowUp(std::int64_t id) const;
    bool shenbingcancaozuo(std::int64_t id) const;
    // Whether any equipment record is ready for a step (the main city's red dot).
    bool shenbinred() const;
    // The grade cap of every divine weapon (t_global 229); 0 when the row gives none.
    static std::int64_t shenbingGradeCap();
    // Orders playershenbing: grade descending, level descending, sortid ascending.
    void sortShenbing();

private:
    std::vector<std::string> borderList_;  // only while records are built
    void buildBorderList();
    void removeFromPages(const ItemRecord* record);
};

inline constexpr engine::Singleton<ItemData> itemData{};

// The divine weapons in list order, for the pavilion and the detail window's browse list. An
// entry is an owned record, or a row not owned with its held fragment count.
struct ShenbingEntry {
    EquipmentRecord* owned = nullptr;  // set for an owned weapon
    std::int32_t rowId = 0;            // t_equipment id (also for an owned one)
    std::int64_t num = 0;              // held fragments of a row not owned
    std::int64_t need = 0;             // fragments needed to activate it
    bool activatable = false;          // not owned and num >= need
};
// The first key of the owned weapons: quality in the pavilion, grade in the browse list.
enum class ShenbingOrderKey { Quality, Grade };
// Activatable rows (by held fragments descending, then sort), then the owned weapons (the first
// key descending, then level descending, then sortid), then every other row not owned.
std::vector<ShenbingEntry> shenbingList(const ItemData& model, ShenbingOrderKey firstKey);

// Called when a practice ends: while xiulianRunning2 is set, clears it and broadcasts
// RefreshPlayerItems once; otherwise does nothing.
void dealBroadcastItemInfo();

}  // namespace game

#define GAME_ITEM_HOOKS_CONCAT2(a, b) a##b
#define GAME_ITEM_HOOKS_CONCAT(a, b) GAME_ITEM_HOOKS_CONCAT2(a, b)
#define GAME_ITEM_HOOKS(installer)                                                         \
    static const ::game::ItemHookRegistrar GAME_ITEM_HOOKS_CONCAT(kItemHooks_, __LINE__) { \
        installer                                                                          \
    }
