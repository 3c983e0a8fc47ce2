/*
 * Shows one claimed award, once. start reads the award and its kind from the open arguments, shows
 * the matching picture and leaves the slots to crossFightAwardSlots::draw.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightGetAward.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightGetAward, .resName = "uiLianMengCrossFightGetAward",
                 .uiLayerType = UILayerType::Popup);

void UIAllianceCrossFightGetAward::start(const OpenArgs& args) {
    const auto* award = args.size() > 0 ? std::any_cast<p_alliancefight_award_item>(&args[0]) : nullptr;
    const auto* type = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
    if (!award || !type)
        gameTools::logError("UIAllianceCrossFightGetAward: opened without the claimed award");
    // With either argument missing the window still opens after the error: without an award it
    // draws an empty item, without a type it counts as personal.
    const p_alliancefight_award_item shown = award ? *award : p_alliancefight_award_item{};
    // The argument has to be held as exactly std::int32_t, or the cast above gives null. A value
    // other than 1 shows the personal picture.
    const bool alliance = type && *type == 1;
    addClickByPath("imgMask", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    setText(*this, "nodeWindow/txtTitle", lang(30752));
    setShown(*this, "nodeWindow/nodeAward/slot1/imgAlliance", alliance);
    setShown(*this, "nodeWindow/nodeAward/slot1/imgPersonal", !alliance);
    crossFightAwardSlots::draw(*this, "nodeWindow/nodeAward", shown, boxes_);
}

}  // namespace game
