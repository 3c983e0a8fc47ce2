/*
 * Builds the level-up popup in one pass of start: the level text and effects, then a line for each
 * allowance that grew, a line for each feature opened in the level range, and last the prize
 * boxes. Both kinds of line go through addLine, which shares one counter and one running delay, so
 * the lines slide in one after another in the order they were added. A missing config row drops
 * just the parts that need it. Closing goes through onMask, which waits for the time set in start,
 * and onClear then lets go of the boxes.
 */
#include "client/ui/player/UILevelUp.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

namespace game {

GAME_REGISTER_UI(UILevelUp, .resName = "uiLevelUp", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {

// The allowances compared, in the order of their lines, with their labels.
struct Allowance {
    const char* column;
    int label;
};
constexpr std::array<Allowance, 6> kAllowances{{{"businessCount", 30613},
                                                {"farmCount", 30614},
                                                {"soldierCount", 30615},
                                                {"governmentCount", 30616},
                                                {"governmentExp", 30617},
                                                {"salary", 30618}}};

// The conditionType of the t_systemOpen rows whose value is compared with the player level; rows
// of other types are skipped.
constexpr int kLevelCondition = 10;

}  // namespace

void UILevelUp::start(const OpenArgs& args) {
    const std::int64_t oldLevel = popupArgs::integer(args, 0).value_or(0);
    const std::int64_t newLevel = popupArgs::integer(args, 1).value_or(0);
    // Reset before the first addLine: the counter names the line objects and the delay times their
    // slides.
    lines_ = 0;
    nextDelay_ = 1.0;
    prizes_ = {};

    if (auto* t = getCom<engine::Text>("nodeWindow/txtPrizeTitle")) t->text = lang(30612);
    audioMgr->playSound("MainlevelUp");
    if (auto* mask = getCom<engine::Image>("imgMask")) mask->raycastTarget = true;
    closeTime_ = engine::frameClock->realtimeSinceStartup() + kGuardSeconds;
    addClickByPath("imgMask", &UILevelUp::onMask);

    if (auto* t = getCom<engine::Text>("nodeWindow/txtLevel")) t->text = lang(14715, newLevel);
    for (const char* path : {"nodeWindow/effect1", "nodeWindow/effect2"})
        if (auto* p = getCom<engine::ParticleSystem>(path)) p->play();

    const config::Row* before = t_newLevel[oldLevel];
    const config::Row* after = t_newLevel[newLevel];
    if (!after) gameTools::logError("level-up: no t_newLevel row " + std::to_string(newLevel));
    // Without both rows there is nothing to compare; the opened features are still listed.
    if (before && after) {
        for (const Allowance& a : kAllowances) {
            const std::int64_t was = before->getInt(a.column);
            const std::int64_t now = after->getInt(a.column);
            if (now > was) addLine(lang(a.label), std::to_string(was), std::to_string(now));
        }
    }
    // Row-id order: the order of several features of one level-up is otherwise free.
    for (const config::Row& row : t_systemOpen->rows()) {
        if (row.getInt("conditionType") != kLevelCondition) continue;
        const std::int64_t value = row.getInt("value");
        // The old level is excluded and the new one included: from 9 to 12 the values 10, 11 and
        // 12 give lines and 9 does not, so a jump over several levels loses no feature.
        if (value > oldLevel && value <= newLevel) addLine(lang(30619), "", lang(row.getInt("name")));
    }

    AwardList awards;
    if (after && after->getInt("prizeSid") > 0)
        awards = gameTools::analyzeAwardConfig(after->getInt("prizeSid"));
    // The prefab numbers its slots from 1, the array from 0. Slots without an award are switched
    // off, and awards beyond the array's size have no slot.
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        engine::GameObject* slot = getObj("nodeWindow/nodePrize/nodeItem" + std::to_string(i + 1));
        if (!slot) {
            getCom("nodeWindow/nodePrize/nodeItem" + std::to_string(i + 1), UICom::Text);  // logs
            continue;
        }
        slot->setActive(i < awards.size());
        if (i < awards.size())
            prizes_[i] =
                loadAwardBox(slot, awards[i].type, awards[i].sid.value_or(0), awards[i].num.value_or(0));
    }
}

// Clones the template, fills the copy, parks it at kLineStartX and slides it in after the current
// delay. The delay then grows by 0.3 s, so lines start at 1.0, 1.3, 1.6 s and so on; a slide takes
// 0.5 s, so neighbours overlap.
void UILevelUp::addLine(const std::string& label, const std::string& oldValue, const std::string& newValue) {
    engine::GameObject* list = getObj("nodeWindow/nodeList");
    engine::GameObject* tpl = getObj("nodeWindow/nodeList/nodeLine");
    if (!list || !tpl) {
        getCom("nodeWindow/nodeList/nodeLine", UICom::Text);  // logs the missing template
        return;
    }
    ++lines_;
    std::shared_ptr<engine::GameObject> line = engine::instantiate(*tpl, list);
    if (!line) return;
    line->setName("line" + std::to_string(lines_));
    line->setActive(true);
    if (auto* t = getCom<engine::Text>("txtLabel", line.get())) t->text = label;
    if (auto* t = getCom<engine::Text>("txtNew", line.get())) t->text = newValue;
    if (auto* t = getCom<engine::Text>("txtOld", line.get())) t->text = oldValue;
    if (engine::GameObject* o = line->find("txtOld")) o->setActive(!oldValue.empty());
    if (engine::GameObject* o = line->find("imgArrow")) o->setActive(!oldValue.empty());
    const engine::Vec3 at = line->position();
    // Just x is changed; y and z stay as the clone had them.
    line->setPosition({kLineStartX, at.y, at.z});
    engine::Sequence seq = engine::tweens->sequence();
    seq.delay(nextDelay_).move(*line, {1.0f, at.y, at.z}, 0.5);
    if (engine::GameObject* grow = line->find("txtNew"))
        seq.scale(*grow, engine::Vec3::uniform(1.8f), 0.3).scale(*grow, engine::Vec3::one(), 0.2);
    seq.target(*line).play();
    nextDelay_ += 0.3;
}

void UILevelUp::onMask(engine::GameObject& /*object*/) {
    if (engine::frameClock->realtimeSinceStartup() < closeTime_) return;
    closeSelf();
}

void UILevelUp::onClear() {
    prizes_ = {};
    levelUpFlags->levelUpVisible = false;
}

}  // namespace game
