/*
 * Opens a count picker for a bare item id, in a use or a buy form chosen by one flag. start reads
 * the arguments by the positions show gave them, then the flag goes to setUp and also decides the
 * number on the item box.
 */
#include "client/ui/popup/uiPopupMultipleUse.h"

#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"

namespace game {

GAME_REGISTER_UI(uiPopupMultipleUse, .resName = "uiPopupMultipleUse", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void uiPopupMultipleUse::show(std::int64_t sid, std::int64_t maxCount, const std::string& str,
                              PopupCountCallback confirmCallback, std::any confirmTable, bool buy) {
    uiMgr->openUI("uiPopupMultipleUse", true,
                  makeArgs(sid, str, std::move(confirmCallback), std::move(confirmTable), maxCount, buy));
}

void uiPopupMultipleUse::start(const OpenArgs& args) {
    sid = popupArgs::integer(args, 0).value_or(0);
    confirmCallback = {};
    if (const auto* f = popupArgs::at<PopupCountCallback>(args, 2)) confirmCallback = *f;
    confirmTable = popupArgs::value(args, 3);
    maxCount = popupArgs::integer(args, 4).value_or(0);
    // A null result counts as use, not as buy.
    const bool* buy = popupArgs::at<bool>(args, 5);
    buyItem = buy && *buy;
    setUp(buyItem);
    writeItemTexts(sid);
    // In the use form the box gets the owned count, in the buy form 0.
    if (engine::GameObject* parent = requireObj(*this, "nodeRoot/nodeDaoJu"))
        itemNode = loadItemBox(parent, sid, buyItem ? 0 : itemData->getCount(static_cast<std::int32_t>(sid)));
}

}  // namespace game
