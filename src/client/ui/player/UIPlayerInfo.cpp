/*
 * Shows the player's own data and carries out the office promotion in three layers: the main
 * window, the officer panel with conditions and rewards, and the edict panel played after a
 * promotion. initData and openOfficerPanel take their values from the store and the config tables,
 * so calling them again refreshes what is shown. A promotion runs from onShengGuanClicked through
 * the reply callback to sendMsgUpOfficerSuccess, which refreshes both views and then starts the
 * edict. IsPlayPowerEffect is off from just before the request until the callback runs, or until
 * it turns out that nothing was sent.
 */
#include "client/ui/player/UIPlayerInfo.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/player/profileHooks.h"
#include "platform/host/Clipboard.h"

namespace game {

GAME_REGISTER_UI(UIPlayerInfo, .resName = "uiPlayerInfo", .scale = "nodeWindow");

namespace {

constexpr std::string_view kKey = "UIPlayerInfo";
constexpr std::string_view kBarMet = "com_bar005";
constexpr std::string_view kBarUnmet = "com_bar003";

std::string textOf(std::int64_t textId) {
    return lang(textId);
}

}  // namespace

void UIPlayerInfo::start(const OpenArgs& /*args*/) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    // This window shows the VIP icon alone.
    if (engine::GameObject* badge = getObj("nodeWindow/imgVip/txtVip")) badge->setActive(false);
    if (auto* t = getCom<engine::Text>("nodeWindow/btnCopy/txtCopy")) t->text = lang(35141);
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnCopy", &UIPlayerInfo::onCopyBtnClick);
    addClickByPath("nodeWindow/btnShengGuan", [this](engine::GameObject&) { openOfficerPanel(); });
    // Hides the panel alone; its slots keep their boxes until the next fillRewards replaces them.
    addClickByPath("nodeOfficer/btnClose", [this](engine::GameObject&) {
        if (engine::GameObject* panel = getObj("nodeOfficer")) panel->setActive(false);
    });
    addClickByPath("nodeOfficer/btnPromote", &UIPlayerInfo::onShengGuanClicked);
    addClickByPath("nodeJinSheng/btnBackdrop", &UIPlayerInfo::onCloseJinShengPanelBtnClick);
    // Both slot sets have to be bound before fillRewards runs, because it reaches the nodes
    // through these references and not by path.
    bindSlots(officerSlots_, "nodeOfficer/nodeReward/nodeItem");
    bindSlots(upSlots_, "nodeJinSheng/nodeEdict/nodeReward/nodeItem");
    unrolled_ = false;
    // A readiness change also refills the promotion panel while it is shown: it must not offer
    // as unmet what the store now holds met (after a reconnect, say).
    registerEvent(EventType::RefreshPlayerUpgrade, this, [this](const EventParams&) {
        initData();
        // The activeSelf test matters because openOfficerPanel also shows the panel: without it a
        // readiness event would pop the panel open unasked.
        if (engine::GameObject* panel = getObj("nodeOfficer"); panel && panel->activeSelf())
            openOfficerPanel();
    });
    initData();
}

// Node names count from 1, so slot 0 is bound to base + "1". A missing node leaves an empty
// reference, which fillRewards passes over, and the other slots still work.
void UIPlayerInfo::bindSlots(Slots& slots, const std::string& base) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string path = base + std::to_string(i + 1);
        engine::GameObject* node = getObj(path);
        if (!node) getCom(path, UICom::Image);  // logs the missing node
        slots[i] = {node ? engine::GameObjectRef(node->shared_from_this()) : engine::GameObjectRef(),
                    nullptr};
    }
}

// An edict still unrolling is stopped first, then the nodes and boxes of both slot sets are let
// go.
void UIPlayerInfo::onClear() {
    if (edict_) engine::tweens->kill(edict_, false);
    edict_ = {};
    officerSlots_ = {};
    upSlots_ = {};
}

// Runs at start, at each readiness event and after a promotion, so anything it shows must be set
// on every call, the hidden state included.
void UIPlayerInfo::initData() {
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    // While the readiness is not yet known it counts as not ready, and the light stays off.
    const bool valid = store.levelUpValid.value_or(false);
    if (engine::GameObject* light = getObj("nodeWindow/btnShengGuan/effLight"))
        light->setActive(valid && p.grade != kTopGrade);
    if (auto* i = getCom<engine::Image>("nodeWindow/imgVip")) i->sprite = "vip" + std::to_string(p.vipLv);
    const config::Row* grade = dataConfigMgr::getGradeData(p.grade);
    set("nodeWindow/txtOffice", grade ? textOf(grade->getInt("officeName")) : std::string());
    std::string level = lang(30597, p.level);
    // The row count of t_newLevel serves as the top level: with 100 rows, a player of level 100 or
    // more gets the suffix.
    if (p.level >= static_cast<std::int64_t>(t_newLevel->size())) level += lang(30628);
    set("nodeWindow/txtLevel", level);
    if (engine::GameObject* entry = getObj("nodeWindow/btnShengGuan")) entry->setActive(p.grade != kTopGrade);
    set("nodeWindow/txtName", p.name);
    set("nodeWindow/txtId", lang(30281) + std::to_string(p.id));
    set("nodeWindow/txtPower", lang(30282, gameTools::bigNumberConvert(p.power)));
    set("nodeWindow/txtWuli", lang(10002) + gameTools::bigNumberConvert(store.getPlayerWuli()));
    set("nodeWindow/txtZhili", lang(10003) + gameTools::bigNumberConvert(store.getPlayerZhili()));
    set("nodeWindow/txtZhengzhi", lang(10004) + gameTools::bigNumberConvert(store.getPlayerZhengzhi()));
    set("nodeWindow/txtMeili", lang(10005) + gameTools::bigNumberConvert(store.getPlayerMeili()));
    // The experience goal belongs to the current level's row; without such a row it is shown as 0.
    const config::Row* levelRow = t_newLevel[p.level];
    set("nodeWindow/txtExp", lang(30283) + gameTools::bigNumberConvert(p.exp) + "/" +
                                 gameTools::bigNumberConvert(levelRow ? levelRow->getInt("exp") : 0));
    set("nodeWindow/txtMoney", lang(30284, gameTools::bigNumberConvert(p.money)));
    set("nodeWindow/txtFood", lang(30285, gameTools::bigNumberConvert(p.food)));
    set("nodeWindow/txtSoldier", lang(30286, gameTools::bigNumberConvert(p.soldier)));
    const FashionLook look = itemData->getFashionData(p.grade);
    if (auto* i = getCom<engine::Image>("nodeWindow/imgBody")) i->sprite = look.image.value_or("");
    if (auto* i = getCom<engine::Image>("nodeWindow/imgHead")) i->sprite = p.head;
}

// Puts the current office on the left, the next one on the right, up to three conditions and the
// next office's reward between the two states. It can be called while the panel is already open.
void UIPlayerInfo::openOfficerPanel() {
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    auto sprite = [this](std::string_view path, std::string_view name) {
        if (auto* i = getCom<engine::Image>(path)) i->sprite = std::string(name);
    };
    auto show = [this](std::string_view path, bool visible) {
        if (engine::GameObject* o = getObj(path)) o->setActive(visible);
    };
    show("nodeOfficer", true);
    const config::Row* current = dataConfigMgr::getGradeData(p.grade);
    set("nodeOfficer/nodeLeft/txtName", current ? textOf(current->getInt("officeName")) : std::string());
    sprite("nodeOfficer/nodeLeft/imgBody", current ? current->getText("officerImg") : std::string_view());
    sprite("nodeOfficer/nodeLeft/imgHead", p.head);

    // An id of 0 ends the ladder. A missing row for the current or the next office is handled the
    // same way, through the else branch below.
    const std::int64_t nextId = current ? current->getInt("nextOfficerId") : 0;
    const config::Row* next = nextId > 0 ? dataConfigMgr::getGradeData(nextId) : nullptr;
    // showCondition can only switch lines on, so all three are hidden first; otherwise a refill
    // with fewer conditions would leave old lines standing.
    for (int i = 1; i <= 3; ++i) show("nodeOfficer/nodeCondition" + std::to_string(i), false);
    if (next && current) {
        show("nodeOfficer/nodeRight", true);
        sprite("nodeOfficer/nodeRight/imgBody", next->getText("officerImg"));
        sprite("nodeOfficer/nodeRight/imgHead", p.head);
        set("nodeOfficer/nodeRight/txtName", textOf(next->getInt("officeName")));
        set("nodeOfficer/nodeRight/txtJurisdiction", textOf(next->getInt("jurisdiction")));
        // Before the totals have arrived a default record takes their place, so the conditions are
        // still listed.
        const sc_GET_GOVERNMENT_LV_INFO totals = store.levelUpData.value_or(sc_GET_GOVERNMENT_LV_INFO{});
        // The requirements for leaving an office stand in the current office's row, while the
        // reward and the right side come from the next one's.
        const config::Row& r = *current;
        int row = 1;
        row = showCondition(row, totals.newLevel, r.getInt("newLevel"), lang(30629));
        // Passes its own texts, so the line shows shortened numbers while the comparison and the
        // bar use the full ones.
        row = showCondition(row, totals.power, r.getInt("totalPower"), lang(30630),
                            gameTools::bigNumberConvert(totals.power),
                            gameTools::bigNumberConvert(r.getInt("totalPower")));
        row = showCondition(row, totals.wifeIntimacy, r.getInt("totalWifeIntimacy"), lang(30631));
        // Lowering both sides by 1 leaves the comparison as it is but changes the numbers shown:
        // chapter 4 against a required 5 reads 3/4. A required 0 or 1 becomes -1 or 0 and is
        // skipped.
        row = showCondition(row, std::int64_t{totals.chapterSid} - 1, r.getInt("guanQiaChapterSid") - 1,
                            lang(30632));
        row = showCondition(row, totals.wifeCount, r.getInt("totalWifeCount"), lang(30633));
        row = showCondition(row, totals.guestCount, r.getInt("totalGuestCount"), lang(30634));
        // Read as a title id and a count. A list of any other length gives a count of 0, which
        // skips the condition. A title id of 0 is valid: {0, 5} asks for 5 and takes its name from
        // lang(30635).
        const config::NumList title = r.getNumList("totalGuestTitleCount");
        const std::int64_t titleId = title.size() == 2 ? title.intAt(0) : 0;
        const std::int64_t titleCount = title.size() == 2 ? title.intAt(1) : 0;
        const config::Row* titleRow = titleId != 0 ? t_menkeTitle[titleId] : nullptr;
        const std::string titleName = titleId == 0 ? lang(30635)
                                      : titleRow   ? textOf(titleRow->getInt("nameid"))
                                                   : "";
        row = showCondition(row, totals.guestTitleCount, titleCount, titleName + lang(30636));
        row = showCondition(row, totals.childrenCount, r.getInt("totalChildrenCount"), lang(30637));
        row = showCondition(row, totals.marriageCount, r.getInt("totalMarriageCount"), lang(30638));
        row = showCondition(row, totals.xunFangCount, r.getInt("totalXunFangCount"), lang(30639));
        // The last condition, so the returned line number is not needed.
        showCondition(row, totals.yaMenFightCount, r.getInt("totalYaMenFightCount"), lang(30640));
        show("nodeOfficer/btnPromote", true);
        fillRewards(officerSlots_, next->getInt("prizeSid"));
    } else {
        // The top office: nothing lies beyond; the current office moves to the middle.
        set("nodeOfficer/nodeRight/txtName", lang(30251));
        set("nodeOfficer/nodeRight/txtJurisdiction", "");
        // Reached with the panel open when a promotion has just led to the top office, so the
        // slots may still hold that promotion's reward; an id of 0 empties them.
        fillRewards(officerSlots_, 0);
        show("nodeOfficer/btnPromote", false);
        show("nodeWindow/btnShengGuan/effLight", false);
        show("nodeOfficer/nodeRight", false);
        if (engine::GameObject* left = getObj("nodeOfficer/nodeLeft")) {
            const engine::Vec3 at = left->position();
            left->setPosition({0.0f, at.y, at.z});
        }
    }
}

int UIPlayerInfo::showCondition(int row, std::int64_t total, std::int64_t required,
                                const std::string& labelFormat) {
    return showCondition(row, total, required, labelFormat, std::to_string(total), std::to_string(required));
}

int UIPlayerInfo::showCondition(int row, std::int64_t total, std::int64_t required,
                                const std::string& labelFormat, const std::string& shownTotal,
                                const std::string& shownRequired) {
    // Skips when the three lines are used up or when the office does not ask for this condition.
    // It also keeps the division below from meeting a zero.
    if (row > 3 || required <= 0) return row;
    const std::string base = "nodeOfficer/nodeCondition" + std::to_string(row);
    if (engine::GameObject* o = getObj(base)) o->setActive(true);
    const bool met = total >= required;
    if (auto* t = getCom<engine::Text>(base + "/txtLabel"))
        t->text = stringFormat(labelFormat, getCostTextWithColor(met, shownRequired));
    if (auto* t = getCom<engine::Text>(base + "/txtValue")) t->text = shownTotal + "/" + shownRequired;
    if (auto* i = getCom<engine::Image>(base + "/sliderBar/imgFill"))
        i->sprite = std::string(met ? kBarMet : kBarUnmet);
    // The division is done in double, since whole numbers would turn 3 of 4 into 0.
    if (auto* s = getCom<engine::Slider>(base + "/sliderBar"))
        s->setValueWithoutNotify(
            static_cast<float>(static_cast<double>(total) / static_cast<double>(required)));
    return row + 1;
}

// Unloads the old boxes and hides every slot before filling, so repeated calls do not pile boxes
// up in one node and unused slots stay hidden. Awards beyond the number of slots are left out.
void UIPlayerInfo::fillRewards(Slots& slots, std::int64_t prizeSid) {
    for (RewardSlot& slot : slots) {
        if (slot.box) unloadItemBox(slot.box);
        slot.box.reset();
        if (engine::GameObject* o = slot.node.get()) o->setActive(false);
    }
    // A prize id without a row gives no awards.
    const AwardList awards =
        prizeSid > 0 && t_prize[prizeSid] ? gameTools::analyzeAwardConfig(prizeSid) : AwardList{};
    for (std::size_t i = 0; i < slots.size() && i < awards.size(); ++i) {
        engine::GameObject* node = slots[i].node.get();
        if (!node) continue;
        node->setActive(true);
        slots[i].box =
            loadAwardBox(node, awards[i].type, awards[i].sid.value_or(0), awards[i].num.value_or(0));
    }
}

void UIPlayerInfo::onShengGuanClicked(engine::GameObject& /*object*/) {
    // An unknown readiness is refused as well, and nothing is sent.
    if (!gameDataManager->levelUpValid.value_or(false)) {
        alert(lang(30641));
        return;
    }
    // The promotion's power push must not show its own tip over the edict.
    gameDef->IsPlayPowerEffect = false;
    // The window may be closed before the answer comes, so the callback holds a weak reference and
    // not this. isOpen is asked too, because the object can outlive its closing.
    std::weak_ptr<UIBase> weak = weak_from_this();
    const int sent = gameTools::sendMsg(cs_governmentLV_UP(1), [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_governmentLV_UP>(data);
        auto w = std::static_pointer_cast<UIPlayerInfo>(weak.lock());
        // A reply of another type also takes the path below, where just the welfare data is left
        // out.
        if (reply && w && w->isOpen()) {
            w->sendMsgUpOfficerSuccess(*reply);
            return;
        }
        // The window was closed meanwhile: the store's part of the answer still applies.
        gameDef->IsPlayPowerEffect = true;
        if (reply) gameDataManager->setXianShiLiBaoData(reply->levelDirectWelfare);
        eventMgr->broadcastEvent(EventType::RefreshPlayerInfo, false);
        gameDataManager->initLevelUpData();
    });
    if (sent == 0) gameDef->IsPlayPowerEffect = true;  // nothing went out: no reply will turn it on
}

// Refreshes the window and the officer panel before the edict is laid over them, then passes the
// news on to the other views. The closed-window path in onShengGuanClicked repeats the store and
// event steps, so a change to those belongs in both places.
void UIPlayerInfo::sendMsgUpOfficerSuccess(const sc_governmentLV_UP& reply) {
    gameDef->IsPlayPowerEffect = true;
    initData();
    openOfficerPanel();
    openOfficerUpPanel();
    gameDataManager->setXianShiLiBaoData(reply.levelDirectWelfare);
    // The house hook is called only while that window is open and a hook is set.
    if (!uiMgr->isUIConfigExistOpenList("UIHouse").empty() && profileHooks->houseActivityCtrl)
        profileHooks->houseActivityCtrl();
    eventMgr->broadcastEvent(EventType::RefreshPlayerInfo, false);
    gameDataManager->initLevelUpData();
}

// Takes the office from the store, which must therefore already hold the new grade. Its prizeSid
// is then the reward that the officer panel offered for the next office before the promotion.
void UIPlayerInfo::openOfficerUpPanel() {
    audioMgr->playSound("levelup", true);
    const config::Row* office = dataConfigMgr::getGradeData(gameDataManager->getGrade());
    // Kept hidden until the last step of the sequence, so the rewards appear on the fully unrolled
    // edict.
    if (engine::GameObject* o = getObj("nodeJinSheng/nodeEdict/nodeReward")) o->setActive(false);
    fillRewards(upSlots_, office ? office->getInt("prizeSid") : 0);
    unrolled_ = false;
    if (engine::GameObject* o = getObj("nodeJinSheng")) o->setActive(true);
    engine::GameObject* edict = getObj("nodeJinSheng/nodeEdict");
    if (!edict) {
        getCom("nodeJinSheng/nodeEdict", UICom::CanvasGroup);  // logs
        // No animation will run to set the flag, and without it the panel could not be closed.
        unrolled_ = true;
        return;
    }
    // The starting state of the animation: narrow and fully transparent.
    edict->setSize({kEdictStartWidth, kEdictHeight});
    if (auto* g = edict->getComponent<engine::CanvasGroup>()) g->alpha = 0.0f;

    // Two sequences would otherwise resize the same node at once.
    if (edict_) engine::tweens->kill(edict_, false);
    engine::GameObjectRef node(edict->shared_from_this());
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Waits 0.5 s, fades in for 0.5 s and widens for 1 s, so the rewards show and closing is
    // allowed after about 2 s. The steps check their references each time, as the node or the
    // window may be gone by then.
    edict_ =
        engine::tweens->sequence()
            .delay(0.5)
            .fade(*edict, 1.0f, 0.5, engine::Ease::Linear)
            .value(
                0.0f, 1.0f, 1.0,
                [node](float v) {
                    // Blends from the start width to the full width: at v = 0.5 the edict is
                    // halfway between them. The height stays fixed.
                    if (engine::GameObject* o = node.get())
                        o->setSize({kEdictStartWidth + (kEdictWidth - kEdictStartWidth) * v, kEdictHeight});
                })
            .call([weak] {
                auto w = std::static_pointer_cast<UIPlayerInfo>(weak.lock());
                if (!w) return;
                if (engine::GameObject* o = w->getObj("nodeJinSheng/nodeEdict/nodeReward"))
                    o->setActive(true);
                w->unrolled_ = true;
                w->edict_ = {};
            })
            .target(*edict)
            .play();

    // The edict's contents are set during the sequence's opening delay, before the fade makes them
    // visible.
    const PlayerInfo& p = gameDataManager->playerInfo;
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    if (auto* i = getCom<engine::Image>("nodeJinSheng/nodeEdict/imgHead")) i->sprite = p.head;
    if (auto* i = getCom<engine::Image>("nodeJinSheng/nodeEdict/imgBody"))
        i->sprite = office ? std::string(office->getText("officerImg")) : std::string();
    const std::string name = office ? textOf(office->getInt("officeName")) : std::string();
    set("nodeJinSheng/nodeEdict/txtOffice", name);
    set("nodeJinSheng/nodeEdict/txtTitle", lang(30288, name));
    set("nodeJinSheng/nodeEdict/txtPrivTitle", lang(30289));
    set("nodeJinSheng/nodeEdict/txtJurisdiction",
        office ? textOf(office->getInt("jurisdiction")) : std::string());
}

void UIPlayerInfo::onCopyBtnClick(engine::GameObject& /*object*/) {
    // Copies the bare number, without the label that initData puts in front of it.
    const std::string idText = std::to_string(gameDataManager->getId());
    host::clipboard->setText(idText);
    alert(lang(30179, idText));
}

void UIPlayerInfo::onCloseJinShengPanelBtnClick(engine::GameObject& /*object*/) {
    // Taps on the backdrop count only once the edict has finished unrolling, so the player cannot
    // dismiss it before the rewards appear.
    if (!unrolled_) return;
    if (engine::GameObject* o = getObj("nodeJinSheng")) o->setActive(false);
}

}  // namespace game
