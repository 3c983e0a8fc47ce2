/*
 * Fills a banner from one t_miracle row and closes it from a per-frame tick. start looks the row
 * up once, writes the picture and the text where both the widget and the row exist, then resets
 * the timer and starts the tick. A missing row is logged, yet the window still opens and times out
 * as usual.
 */
#include "client/ui/popup/UIPopupShenji.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Clock.h"

namespace game {

GAME_REGISTER_UI(UIPopupShenji, .resName = "uiPopupShenji", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void UIPopupShenji::start(const OpenArgs& args) {
    audioMgr->playSound("miracle");
    sid = popupArgs::integer(args, 0).value_or(0);
    const config::Row* row = t_miracle[sid];
    if (!row) gameTools::logError("UIPopupShenji: no t_miracle row " + std::to_string(sid));
    if (auto* img = getCom<engine::Image>("nodeName/imgBg/imgName"); img && row) {
        const std::string icon(row->getText("icon"));
        // The atlas column is optional in the table: without it the sprite name alone is kept.
        const std::string atlas =
            row->has("icon_atlas") ? std::string(row->getText("icon_atlas")) : std::string();
        if (atlas.empty() || loadSprite(atlas, icon)) img->sprite = icon;
    }
    if (auto* txt = getCom<engine::Text>("nodeDesc/imgBg/txtDesc"); txt && row) {
        // Both columns hold a text id that lang turns into the text; tips wins where the row has
        // it.
        const char* column = row->has("tips") ? "tips" : "desc";
        txt->text = lang(row->getInt(column));
    }
    acc = 0.0;
    startTick(&UIPopupShenji::tick);
}

void UIPopupShenji::tick() {
    if (!isOpen()) return;
    acc += engine::frameClock->deltaTime();
    // Strictly greater: with frames of 0.5 s the fourth brings acc to 2.0 and the fifth closes the
    // window.
    if (acc > kLife) closeSelf();
}

}  // namespace game
