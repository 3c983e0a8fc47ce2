/*
 * Fills a popup with one row per skill of a single confidante and lets the player raise a skill.
 * Opening stores her sid, hooks the list's row callback and calls init, which copies her skills
 * from confidanteData into the list; drawRow then writes each row. A level-up goes to the server,
 * and its reply updates confidanteData before init reads it again, so the rows show stored state
 * and not a local guess. Closing the window opens the detail window.
 */
#include "client/ui/confidante/UIConfidanteSkill.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/message/confidante/confidanteMsgs.h"
#include "client/ui/confidante/UIConfidanteDetail.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIConfidanteSkill, .resName = "uiHongYanJiNeng", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiHongYanJiNeng", {{"nodeWindow/list/View/Content/nodePrefab/btnUp/txt", 11736}});

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kList = "nodeWindow/list";

}  // namespace

// Only the first group counts; its entry 1 is the mode and entry 2 the amount. With amount 50 at
// level 3, mode 1 gives "150" and another mode gives 3 x 50 / 100, so "1.5%". No group, or one
// with fewer than three entries, gives "0".
std::string UIConfidanteSkill::valueAt(const config::Row& skill, std::int64_t level) {
    const config::GroupList additions = skill.getGroups("additions");
    if (additions.empty() || additions[0].size() < 3) return "0";
    const config::NumList& first = additions[0];
    if (first.intAt(1) == 1) return std::to_string(level * first.intAt(2));
    // The product is taken in double so that fractions survive: level 3 with amount 25 gives
    // "0.75%", where integer division would give 0.
    return confidanteView::plainNumber(static_cast<double>(level) * first[2] / 100.0) + "%";
}

std::string UIConfidanteSkill::attributesOf(const config::Row& skill) {
    std::string out;
    int typed = 0;
    bool first = true;
    for (const config::NumList& entry : skill.getGroups("additions")) {
        if (entry.empty()) continue;
        const std::int64_t type = entry.intAt(0);
        if (!first) out += "、";
        first = false;
        // Types 1 to 4 map to the texts 6018 to 6021.
        if (type >= 1 && type <= 4) {
            out += lang(6017 + type);
            ++typed;
        }
    }
    // The count is of entries and not of distinct types, so a type listed twice counts twice.
    // Exactly four replaces the joined names with one text.
    return typed == 4 ? lang(30207) : out;
}

void UIConfidanteSkill::start(const OpenArgs& args) {
    // Reset first, so an open without a usable argument does not keep the last sid. The cast
    // accepts exactly std::int32_t; another integer type leaves 0.
    sid_ = 0;
    if (!args.empty())
        if (const auto* s = std::any_cast<std::int32_t>(&args.front())) sid_ = *s;
    setText(*this, "nodeWindow/txtExpTitle", lang(6015));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) {
        uiMgr->closeUIConfig("UIConfidanteSkill");
        UIConfidanteDetail::initOpen();
    });
    if (auto* list = getCom<host::UIList>(kList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            const auto* skill = std::any_cast<p_wifeskill>(&data);
            // Looked up at each draw, so the callback keeps no pointer to her record between
            // draws.
            const p_wife* wife = confidanteData->getWifeDataById(sid_);
            if (skill && wife && item.go) drawRow(*item.go, *wife, *skill);
        });
    // No scrolling while the window pops open, so the rows do not drift: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    init();
}

void UIConfidanteSkill::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

// Runs on opening and again after a level-up reply. If confidanteData has no record for sid_, the
// experience reads 0 and the list stays empty.
void UIConfidanteSkill::init() {
    const p_wife* wife = confidanteData->getWifeDataById(sid_);
    setText(*this, "nodeWindow/txtExp", std::to_string(wife ? wife->exp : 0));
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    if (wife)
        for (const p_wifeskill& s : wife->skillList) list->addItem(s);
}

// A row ends in one of four states: no config, locked, top level or raisable. Each branch sets all
// four texts and the button, so nothing of an earlier draw of the same row object can remain.
void UIConfidanteSkill::drawRow(engine::GameObject& row, const p_wife& wife, const p_wifeskill& skill) {
    const config::Row* cfg = dataConfigMgr::getConfidanteSkillData(skill.skillid);
    if (!cfg) {
        for (const char* path : {"txtName", "txtCurrent", "txtNext", "txtCost"})
            setText(*this, path, "", &row);
        setShown(*this, "btnUp", false, &row);
        return;
    }
    const config::Row* menke = dataConfigMgr::getMenkeConfig(cfg->getInt("generalId"));
    const std::string boosted =
        (menke ? lang(menke->getInt("nameid")) : std::string()) + attributesOf(*cfg) + lang(6022);
    const std::string name = lang(cfg->getInt("name"));
    if (!confidanteSkill::isUnlocked(wife, skill.skillid)) {
        // This text has to open the colour tag that the literal "</color>" closes in each locked
        // caption.
        const std::string open = lang(30209);
        setText(*this, "txtName", open + name + "</color>", &row);
        setText(*this, "txtCurrent",
                open + lang(6024) + ": " + boosted + valueAt(*cfg, skill.level) + "</color>", &row);
        setText(*this, "txtNext", "", &row);
        // While the skill is locked, the cost caption holds the config's unlockValue instead of an
        // experience cost.
        setText(*this, "txtCost", open + lang(6025) + std::to_string(cfg->getInt("unlockValue")) + "</color>",
                &row);
        setShown(*this, "btnUp", false, &row);
        return;
    }
    setText(*this, "txtName", name + "(Lv:" + std::to_string(skill.level) + ")", &row);
    setText(*this, "txtCurrent", lang(6016) + ": " + boosted + valueAt(*cfg, skill.level), &row);
    // No cost means there is no further level to buy: the next-level caption becomes a fixed text
    // and the button goes.
    const std::optional<std::int64_t> cost = confidanteSkill::costAt(skill.skillid, skill.level);
    if (!cost) {
        setText(*this, "txtNext", lang(30208), &row);
        setText(*this, "txtCost", "", &row);
        setShown(*this, "btnUp", false, &row);
        return;
    }
    setText(*this, "txtNext", lang(6017) + ": " + boosted + valueAt(*cfg, skill.level + 1), &row);
    setText(*this, "txtCost", lang(6023, *cost), &row);
    setShown(*this, "btnUp", true, &row);
    // Copied because the handler outlives this call, while skill is only a reference to the list's
    // data.
    const std::int32_t skillId = skill.skillid;
    addClick(row.find("btnUp"), [this, skillId](engine::GameObject&) {
        // The reply may come after the window is gone, so it holds a weak pointer. The sound, the
        // stored level and the dot refresh happen either way; only the redraw needs an open
        // window.
        std::weak_ptr<UIBase> weak = weak_from_this();
        gameTools::sendMsg(
            cs_SkillLevelUpWifePort, std::tuple{3, sid_, skillId, 1}, [weak](const MsgData& data) {
                const auto* reply = msgAs<sc_SkillLevelUpWifePort>(data);
                if (!reply) return;
                audioMgr->playSound("get1");
                confidanteData->setWifeSkillData(reply->sid, reply->skillsid, reply->skilllevel, reply->exp);
                if (auto self = std::static_pointer_cast<UIConfidanteSkill>(weak.lock());
                    self && self->isOpen())
                    self->init();
                UIConfidanteDetail::refreshRedOpen();
            });
    });
}

}  // namespace game
