/*
 * Shows what using an item gave, as a list of portraits with the gain beside each. start() takes
 * the result from the arguments, writes the summary line, and passes each award through rowOf(),
 * which turns it into a display row or drops it. The list's proxy draws those rows later, cell by
 * cell. A tap on a portrait or on the mask closes the window.
 */
#include "client/ui/popup/UIPopupRandomItem.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIPopupRandomItem, .resName = "uiPopupRandomItem", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

// The award kind decides both the config table of the portrait and the label: the Menke kinds read
// the menke config, the Wife kinds the confidante config. Other kinds are left out silently, while
// a supported kind without a config row is also logged.
std::optional<PopupRandomItemRow> UIPopupRandomItem::rowOf(const AwardItem& award) {
    const config::Row* row = nullptr;
    std::int64_t label = 0;
    switch (award.type) {
        case EAwardType::Menke_BookExp:
        case EAwardType::Menke_SkillExp:
            // A missing sid gives no row and so ends in the logged return below. That is why
            // award.sid can be dereferenced further down without another check.
            row = award.sid ? dataConfigMgr::getMenkeConfig(*award.sid) : nullptr;
            label = award.type == EAwardType::Menke_BookExp ? 13150 : 13151;
            break;
        case EAwardType::Wife_ML:
        case EAwardType::Wife_Intimacy:
            row = award.sid ? dataConfigMgr::getConfidante(*award.sid) : nullptr;
            label = award.type == EAwardType::Wife_ML ? 13152 : 13153;
            break;
        default:
            return std::nullopt;
    }
    if (!row) {
        gameTools::logError("UIPopupRandomItem: no portrait row for award kind " +
                            std::to_string(award.type));
        return std::nullopt;
    }
    // Experience goes to one of the player's own retainers: his worn skin's portrait.
    const bool menke = award.type == EAwardType::Menke_BookExp || award.type == EAwardType::Menke_SkillExp;
    std::string portrait = menke ? menkeData->lookOf(static_cast<std::int32_t>(*award.sid)).bsxImg
                                 : std::string(row->getText("bsxImg"));
    return PopupRandomItemRow{std::move(portrait), lang(label), award.num.value_or(0)};
}

void UIPopupRandomItem::start(const OpenArgs& args) {
    const PopupRandomItemResult* result = popupArgs::at<PopupRandomItemResult>(args, 0);
    if (!result) gameTools::logError("UIPopupRandomItem: opened without a result");
    // Without a result the window still opens, with an empty list, so the player can close it as
    // usual.
    const PopupRandomItemResult data = result ? *result : PopupRandomItemResult{};

    std::string name;
    if (const config::Row* item = dataConfigMgr::getItemConfig(data.sid)) name = lang(item->getInt("nameid"));
    if (auto* desc = getCom<engine::Text>("txtMiaoShu")) desc->text = lang(30530, data.count, name);

    auto* list = getCom<host::UIList>("listYiJian");
    if (list) {
        std::weak_ptr<UIBase> weak = weak_from_this();
        // The proxy holds the window weakly, because the list may ask for a cell when the window
        // is gone; the cell is then left as it is. The cast to UIPopupRandomItem relies on weak
        // coming from this very window.
        list->setProxy(weak, "onItemShow", [weak](host::UIListItem& item, const std::any& value) {
            auto self = weak.lock();
            const auto* row = std::any_cast<PopupRandomItemRow>(&value);
            engine::GameObject* cell = item.go.get();
            if (!self || !row || !cell) return;
            auto& me = static_cast<UIPopupRandomItem&>(*self);
            if (auto* img = me.getCom<engine::Image>("imgHongYan", cell)) {
                // The sprite name is set only when the image could be loaded; otherwise the cell
                // keeps its current picture. The click is added in either case.
                if (auto sprite = me.loadLargeImg(row->bsxImg)) img->sprite = row->bsxImg;
                me.addClick(&img->gameObject(), &UIPopupRandomItem::closeAll);
            }
            if (auto* txt = me.getCom<engine::Text>("txtJingYan", cell))
                txt->text = stringFormat("%s +%s", row->detail, std::to_string(row->value));
        });
        // Cleared first so that only this result's rows are listed. Awards dropped by rowOf()
        // leave no gap, so the list can be shorter than data.awards.
        list->clear();
        for (const AwardItem& award : data.awards)
            if (auto row = rowOf(award)) list->addItem(*row);
    }
    addClickByPath("mask", &UIPopupRandomItem::closeAll);
}

void UIPopupRandomItem::closeAll(engine::GameObject& /*object*/) {
    uiMgr->closeUIConfig("UIPopupRandomItem");
}

}  // namespace game
