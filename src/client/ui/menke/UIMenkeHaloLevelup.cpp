/*
 * Fills a popup once from its opening arguments, which are a retainer, a halo id and the halo's
 * level before the raise, in that order. The window's start prints the given level and the one
 * after it, and has two static helpers word the attributes and both bonuses. The helpers read
 * config tables and language texts but no window state.
 */
#include "client/ui/menke/UIMenkeHaloLevelup.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkeOpenArgs.h"
#include "client/ui/popup/popupArgs.h"

#include <memory>
#include <vector>

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIMenkeHaloLevelup, .resName = "uiMenkeHaloLevelup", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

// The row's type list holds positions, counted from 1, in global text list 2; the first integer of
// the text found there is the language id of the attribute's name. A missing row gives an empty
// text, and a position outside the list gives an empty name instead of an out-of-range read.
std::string UIMenkeHaloLevelup::attributesText(std::int32_t haloSid) {
    const config::Row* row = t_menkehalo[haloSid];
    if (!row) return {};
    const config::NumList type = row->getNumList("type");
    if (type.size() == 4) return lang(30439);
    const std::vector<std::string_view> ids = dataConfigMgr::getGlobalTexts(2);
    std::vector<std::string> names;
    for (double t : type) {
        const auto i = static_cast<std::size_t>(t);
        const std::vector<std::optional<std::int64_t>> id =
            i >= 1 && i <= ids.size() ? splitToInt(ids[i - 1]) : std::vector<std::optional<std::int64_t>>{};
        names.push_back(!id.empty() && id[0] ? lang(*id[0]) : std::string());
    }
    return lang(30440, contactToString(names, "、").value_or(std::string()));
}

std::string UIMenkeHaloLevelup::bonusText(std::int32_t haloSid, std::int64_t level) {
    // Levels of 0 and below have to leave here, because the index below would turn negative and
    // wrap in the unsigned cast.
    if (level <= 0) return lang(14716);
    const config::Row* row = t_menkehalo[haloSid];
    const config::NumList param = row ? row->getNumList("parameter") : config::NumList{};
    // The list is read in pairs and the bonus is the second number of each: counted from 0, level
    // 1 reads element 1, level 2 element 3, level 3 element 5. Past the end of the list, or
    // without a row, the text is 0%.
    const auto at = static_cast<std::size_t>(2 * (level - 1) + 1);  // element 2(level - 1) + 2, from 1
    return menkeWidgets::percentText(at < param.size() ? param[at] : 0) + "%";
}

void UIMenkeHaloLevelup::start(const OpenArgs& args) {
    // Wired before the arguments are checked, so that a window opened with bad ones can still be
    // closed.
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    const std::shared_ptr<Menke> menke = menkeArgAt(args, 0, "UIMenkeHaloLevelup");
    const std::optional<std::int64_t> sid = popupArgs::integer(args, 1);
    const std::optional<std::int64_t> level = popupArgs::integer(args, 2);
    if (!menke) return;
    if (!sid || !level) {
        gameTools::logError("UIMenkeHaloLevelup: opened without a halo and its level");
        return;
    }
    const auto halo = static_cast<std::int32_t>(*sid);
    menkeWidgets::setLargeImage(*this, nullptr, "nodeWindow/imgBsx", menke->bsxImg);
    setShown(*this, "nodeWindow/nodeName", false);
    const config::Row* row = t_menkehalo[halo];
    setText(*this, "nodeWindow/txtHaloName", row ? lang(row->getInt("nameid")) : std::string());
    setText(*this, "nodeWindow/txtLvBefore", stringFormat("Lv.%s", *level));
    setText(*this, "nodeWindow/txtLvAfter", stringFormat("Lv.%s", *level + 1));
    for (const char* part :
         {"nodeWindow/nodeEffect/eff1", "nodeWindow/nodeEffect/eff2", "nodeWindow/nodeEffect/eff3"})
        refreshShader(getObj(part));
    setText(*this, "nodeWindow/txtAttr", attributesText(halo));
    setText(*this, "nodeWindow/txtBonusBefore", bonusText(halo, *level));
    setText(*this, "nodeWindow/txtBonusAfter", bonusText(halo, *level + 1));
}

}  // namespace game
