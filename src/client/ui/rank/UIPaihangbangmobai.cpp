/*
 * Presents the result of one worship as a short timed scene. start fills the texts and images from
 * the reply, hides the award and hands over to animate, which reveals the parts step by step in
 * one tween sequence. isAnimating joins the two: it is set as the scene begins and cleared by its
 * last step, and until then the backdrop does not close the popup. isKuafu decides both the icon
 * and the kind of award.
 */
#include "client/ui/rank/UIPaihangbangmobai.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(UIPaihangbangmobai, .resName = "uiPaihangbangmobai", .uiLayerType = UILayerType::Popup);

void UIPaihangbangmobai::start(const OpenArgs& args) {
    if (const auto* d = popupArgs::at<sc_Rank_Worship>(args, 0))
        data = *d;
    else
        gameTools::logError("worship popup: opened without a worship reply");
    // Without a second argument the popup takes the worship for an own-server one.
    const bool* kuafu = popupArgs::at<bool>(args, 1);
    isKuafu = kuafu && *kuafu;
    isAnimating = false;
    addClickByPath("imgMask", [this](engine::GameObject&) { onCloseClicked(); });
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    set("nodeWindow/txtName", data.name);
    set("nodeWindow/txtOffice", getOfficeName(data.level));
    // The image below is set by sprite name, so the sprite is requested from its atlas first.
    loadSprite("atlas_zhujue", data.head);
    if (auto* i = getCom<engine::Image>("nodeWindow/imgHead")) i->sprite = data.head;
    if (auto* i = getCom<engine::Image>("nodeWindow/imgBody")) i->sprite = bodyImage();
    set("nodeWindow/nodeBubble/txt", lang(13515));
    set("nodeWindow/txtGold", "+" + std::to_string(data.gold));
    // Must agree with the award kind chosen in animate: 005 goes with experience, 004 with gold.
    const std::string icon = isKuafu ? "com_ziyuan005" : "com_ziyuan004";
    loadSprite("atlas_common", icon);
    if (auto* i = getCom<engine::Image>("nodeWindow/imgIcon")) i->sprite = icon;
    // The amount is already written but stays hidden until the award step of animate shows it
    // together with the icon.
    for (const char* path : {"nodeWindow/imgIcon", "nodeWindow/txtGold"})
        if (engine::GameObject* o = getObj(path)) o->setActive(false);
    animate(data.gold);
}

// The outfit's image comes first and the image of the official's grade is the fallback. A grade
// without a row gives an empty name.
std::string UIPaihangbangmobai::bodyImage() const {
    const config::Row* grade = t_government[data.level];
    const std::string official = grade ? std::string(grade->getText("officerImg")) : std::string();
    // A negative sid means no outfit, so it falls back without a warning. From 0 upwards the sid
    // is looked up, and an item without a row or an image is logged.
    if (data.clothe < 0) return official;
    const config::Row* item = t_item[data.clothe];
    if (!item || item->getText("fashionImage").empty()) {
        gameTools::logWarning("worship popup: outfit " + std::to_string(data.clothe) +
                              " names no item with an image; the official image shows");
        return official;
    }
    return std::string(item->getText("fashionImage"));
}

// The delays add up: the bubble shows at 0.5 s, the award at 1.8 s, and the popup can be closed
// from 2.3 s.
void UIPaihangbangmobai::animate(std::int32_t gold) {
    engine::GameObject* bubble = getObj("nodeWindow/nodeBubble");
    if (bubble) bubble->setActive(false);
    isAnimating = true;
    if (!root()) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Each step locks the popup afresh, because it may have closed during the delay before. The
    // weak pointer also keeps the sequence from holding the popup alive.
    auto self = [weak] {
        auto w = std::static_pointer_cast<UIPaihangbangmobai>(weak.lock());
        return w && w->isOpen() ? w : nullptr;
    };
    const int kind = isKuafu ? EAwardType::Exp : EAwardType::Gold;
    engine::tweens->sequence()
        .delay(kBubbleDelay)
        .call([self] {
            if (auto w = self())
                if (engine::GameObject* b = w->getObj("nodeWindow/nodeBubble")) b->setActive(true);
        })
        .delay(kAwardDelay)
        .call([self, kind, gold] {
            // When the popup has closed, the whole step is skipped, the award toast included.
            auto w = self();
            if (!w) return;
            for (const char* path : {"nodeWindow/imgIcon", "nodeWindow/txtGold"})
                if (engine::GameObject* o = w->getObj(path)) o->setActive(true);
            // The reply's gold field is the amount in both cases; kind alone tells whether it is
            // shown as experience or gold.
            uiPopupIconAward::showWithSIDAndNum(kind, -1, gold);
        })
        .delay(kCloseDelay)
        .call([self] {
            auto w = self();
            if (!w) return;
            // Cleared before the level-up check, so the popup can already be closed while that
            // check runs.
            w->isAnimating = false;
            gameTools::CheckLevelUp();
        })
        .target(*root())
        .play();
}

// A tap during the scene is dropped, not remembered; the player has to tap again once it is over.
void UIPaihangbangmobai::onCloseClicked() {
    if (isAnimating) return;
    closeSelf();
}

}  // namespace game
