#include "client/ui/item/UIItemDetail.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

GAME_REGISTER_UI(UIItemDetail, .resName = "uiItemDetail", .uiLayerType = UILayerType::Dialog,
                 .singleton = false, .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiItemDetail", {{"nodeWindow/btnOk/txt", 6083}});

void UIItemDetail::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnOk", [this](engine::GameObject&) { closeSelf(); });
    // A window's own record of a reward (its sid, name, description and count) comes with the
    // reward's kind; otherwise the item's or the reward's sid, kind and count.
    const auto* record = args.empty() ? nullptr : std::any_cast<ItemRecord>(&args.front());
    const std::int64_t sid = record ? record->sid : popupArgs::integer(args, 0).value_or(0);
    const std::optional<std::int64_t> kind = popupArgs::integer(args, 1);
    const std::int64_t count = record ? record->count : popupArgs::integer(args, 2).value_or(0);

    std::string name;
    std::string desc;
    if (record) {
        name = record->name;
        desc = record->desc;
    } else if (!kind || *kind == EAwardType::Item) {
        if (const ItemRecord* r = itemData->get(static_cast<std::int32_t>(sid))) {
            name = r->name;
            desc = r->desc;
        }
    } else {
        name = gameTools::getAwardName(static_cast<int>(*kind), sid);
    }
    if (auto* t = getCom<engine::Text>("nodeWindow/txtName")) t->text = name;
    if (auto* t = getCom<engine::Text>("nodeWindow/txtDesc")) t->text = desc;
    engine::GameObject* slot = getObj("nodeWindow/nodeItem");
    if (!slot) {
        getCom("nodeWindow/nodeItem", UICom::Text);
        return;
    }
    // The box of a popup takes no click of its own: tapping it must not open another popup.
    auto none = [](engine::GameObject&) {};
    if (!kind)
        box_ = loadItemBox(slot, sid, 0, none);
    else
        box_ = loadAwardBox(slot, static_cast<int>(*kind), sid, count, none);
}

}  // namespace game
