/*
 * Draws the outcome of a promotion from the retainer model alone, without any old or new values
 * passed in. The model must therefore already carry the new title and have been refreshed when
 * this opens, as the promotion's reply handler does.
 */
#include "client/ui/menke/UIMenkePromoteSuccess.h"

#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkeOpenArgs.h"

#include <memory>

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIMenkePromoteSuccess, .resName = "uiMenkePromoteSuccess", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

void UIMenkePromoteSuccess::start(const OpenArgs& args) {
    addClickByPath("imgMask", [this](engine::GameObject&) { closeSelf(); });
    const std::shared_ptr<Menke> menke = menkeArgAt(args, 0, "UIMenkePromoteSuccess");
    if (!menke) return;
    const Menke& m = *menke;
    // An icon value of "1" marks a title without a plaque; the image is then hidden and no sprite
    // is loaded for it.
    const bool plaque = m.titleIcon != "1";
    setShown(*this, "nodeWindow/imgTitle", plaque);
    if (plaque)
        menkeWidgets::setSprite(*this, nullptr, "nodeWindow/imgTitle", m.titleIcon_atlas, m.titleIcon);
    setText(*this, "nodeWindow/txtName", m.name);
    menkeWidgets::setLargeImage(*this, nullptr, "nodeWindow/imgHeadBg", m.headBg);
    menkeWidgets::setLargeImage(*this, nullptr, "nodeWindow/imgHead", m.icon);
    menkeWidgets::setLargeImage(*this, nullptr, "nodeWindow/imgHeadBorder", m.headBorder);
    // The last and current names both come from the model, so a stale model would show the wrong
    // change here.
    setText(*this, "nodeWindow/txtChange", lang(4912, m.titleNameLast, m.titleNameCurrent));
    setText(*this, "nodeWindow/txtCap", std::to_string(m.titleValueCurrent));
    setText(*this, "nodeWindow/txtBookCap", std::to_string(m.maxlevel_book));
    setText(*this, "nodeWindow/txtAward", lang(30441) + std::to_string(m.titleReward));
    // Reached only with a valid retainer, since the early return above skips it.
    gameDataManager->initLevelUpData();
}

}  // namespace game
