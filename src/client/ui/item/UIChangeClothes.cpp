/*
 * Fills the new-look window once on opening and then animates its name strip frame by frame. start
 * picks one of two layouts from the mode and the item record, puts the strip into its narrow,
 * transparent first state and zeroes the clock. tick derives the strip's alpha and width from that
 * clock alone, and onMask reads the same clock to hold the window open for its minimum time.
 */
#include "client/ui/item/UIChangeClothes.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIChangeClothes, .resName = "uiChangeClothes", .uiLayerType = UILayerType::Popup);

void UIChangeClothes::start(const OpenArgs& args) {
    mode = popupArgs::text(args, 0).value_or("");
    const std::int32_t sid = static_cast<std::int32_t>(popupArgs::integer(args, 1).value_or(0));
    const ItemRecord* r = itemData->get(sid);
    const PlayerInfo& player = gameDataManager->playerInfo;
    // Sprite names only: the drawing layer loads the pictures.
    if (auto* i = getCom<engine::Image>("nodeWindow/imgHead")) i->sprite = player.head;
    if (auto* t = getCom<engine::Text>("nodeWindow/nodeName/txtName"))
        t->text = lang(13154, r ? r->name : "");
    engine::GameObject* title = getObj("nodeWindow/nodeTitle");
    engine::GameObject* validity = getObj("nodeWindow/txtTime");
    // An outfit without a record takes the other branch too, so r can be read here without further
    // checks.
    if (mode == "shizhuang" && r) {
        if (auto* i = getCom<engine::Image>("nodeWindow/imgBody")) i->sprite = r->fashionImage;
        if (title) title->setActive(r->fashionTitleID != 0);
        if (r->fashionTitleID != 0) {
            const config::Row* palace = t_palace[r->sid];
            const std::string name =
                palace ? dataConfigMgr::getLanguage(palace->getInt("nameid")) : r->fashionTitle;
            if (auto* t = getCom<engine::Text>("nodeWindow/nodeTitle/txtTitle")) t->text = name;
        }
        if (validity) validity->setActive(true);
        // An end date needs both fields above zero; otherwise the validity line shows text 13156
        // instead of a formatted date.
        const bool lasts = !(r->overtime > 0 && r->endtime > 0);
        if (auto* t = getCom<engine::Text>("nodeWindow/txtTime"))
            t->text = lang(13155, lasts ? lang(13156) : gameTools::transDateFormat(r->endtime, lang(30072)));
    } else {
        if (title) title->setActive(false);
        if (validity) validity->setActive(false);
        const FashionLook look = itemData->getFashionData(player.grade);
        if (auto* i = getCom<engine::Image>("nodeWindow/imgBody")) i->sprite = look.image.value_or("");
    }
    if (engine::GameObject* strip = getObj("nodeWindow/nodeName")) {
        strip->setSize({kStripStartWidth, kStripHeight});
        if (auto* g = strip->getComponent<engine::CanvasGroup>()) g->alpha = 0.0f;
    }
    refreshShader(getObj("nodeWindow/effect"));
    addClickByPath("imgMask", &UIChangeClothes::onMask);
    time = 0.0;
    startTick(&UIChangeClothes::tick);
}

void UIChangeClothes::tick() {
    // The clock advances even when the strip is missing, so the mask can still close the window.
    time += engine::frameClock->deltaTime();
    engine::GameObject* strip = getObj("nodeWindow/nodeName");
    if (!strip) return;
    // At 0.75 s the strip is half opaque and still 5 wide; at 1.5 s widen is 0.5 and the width 5 +
    // 0.5 * 599 = 304.5.
    const double fade = std::clamp((time - 0.5) / 0.5, 0.0, 1.0);
    const double widen = std::clamp((time - 1.0) / 1.0, 0.0, 1.0);
    if (auto* g = strip->getComponent<engine::CanvasGroup>()) g->alpha = static_cast<float>(fade);
    strip->setSize(
        {kStripStartWidth + static_cast<float>(widen) * (kStripWidth - kStripStartWidth), kStripHeight});
}

void UIChangeClothes::onMask(engine::GameObject& /*object*/) {
    if (time < minStopTime) return;
    stopTick();
    // With the tick stopped and the clock back at 0, a second tap fails the test above.
    time = 0.0;
    uiMgr->closeUIConfig("UIChangeClothes");
}

}  // namespace game
