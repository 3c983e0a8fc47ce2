/*
 * Packs a goods record and an optional limit into positional open arguments, which start unpacks
 * by the same positions. The limit and the remaining count meet in countPicker::goodsMaxCount, and
 * maxCount is in place before setUp runs.
 */
#include "client/ui/popup/uiPopupMultipleBuy.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"

namespace game {

GAME_REGISTER_UI(uiPopupMultipleBuy, .resName = "uiPopupMultipleBuy", .uiLayerType = UILayerType::Popup,
                 .singleton = false);

void uiPopupMultipleBuy::show(const PopupGoods& data, PopupCountCallback confirmCallback,
                              std::any confirmTable, std::optional<std::int64_t> num) {
    OpenArgs args = makeArgs(data, std::move(confirmCallback), std::move(confirmTable));
    // An absent limit still fills position 3, with an empty any, so the argument list has the same
    // length either way.
    args.emplace_back(num ? std::any(*num) : std::any{});
    uiMgr->openUI("uiPopupMultipleBuy", true, std::move(args));
}

void uiPopupMultipleBuy::start(const OpenArgs& args) {
    const PopupGoods* goods = popupArgs::at<PopupGoods>(args, 0);
    if (!goods) gameTools::logError("uiPopupMultipleBuy: opened without a goods record");
    const PopupGoods data = goods ? *goods : PopupGoods{};
    sid = data.sid;
    confirmCallback = {};
    if (const auto* f = popupArgs::at<PopupCountCallback>(args, 1)) confirmCallback = *f;
    confirmTable = popupArgs::value(args, 2);
    maxCount = countPicker::goodsMaxCount(data.countRemain, popupArgs::integer(args, 3));
    setUp(true);
    // items is flat: {1001, 5} gives item 1001 with count 5, {1001} gives count 0, and an empty
    // list gives 0 for both.
    const std::int64_t itemSid = data.items.empty() ? 0 : data.items[0];
    const std::int64_t itemCount = data.items.size() > 1 ? data.items[1] : 0;
    writeItemTexts(itemSid);
    if (engine::GameObject* parent = requireObj(*this, "nodeRoot/nodeDaoJu"))
        itemNode = loadAwardBox(parent, EAwardType::Item, itemSid, itemCount);
}

}  // namespace game
