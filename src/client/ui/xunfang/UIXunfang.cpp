/*
 * Runs the visits window: it sends single and one-key visits, shows their results and refills
 * stamina with pills. A reply's state goes into xunfangData, and the refresh methods draw from
 * that model and the player info. A single visit passes through sendVisit, onEventXunfang,
 * doEventXunfang, stageCard and playResult, and the end of the animation frees the button that
 * sendVisit locked. A one-key visit fills a list of lines instead and frees its button at once.
 * Replies and animation steps hold the window weakly, since it may close before they run.
 */
#include "client/ui/xunfang/UIXunfang.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/xunfang/xunfangData.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/xunfang/xunfangLookups.h"
#include "client/ui/xunfang/xunfangRules.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

GAME_REGISTER_UI(UIXunfang, .resName = "uiXunfang");
GAME_PRELOAD_TEXTS("uiXunfang", {{"nodeBottom/txtStaminaLabel", 5917},
                                 {"nodeBottom/txtVipHint", 5914},
                                 {"nodeBottom/toggleOneKey/txtLabel", 5915},
                                 {"nodeBottom/btnXunfang/txtLabel", 36308},
                                 {"nodeBottom/btnOneKey/txtLabel", 5915},
                                 {"nodeBottom/btnRecover/txtLabel", 5916},
                                 {"nodeRelief/nodeWindow/txtTitle", 5918},
                                 {"nodeRelief/nodeWindow/txtAutoTitle", 5919},
                                 {"nodeRelief/nodeWindow/txtAutoHint", 5927},
                                 {"nodeRelief/nodeWindow/btnMoney/txtName", 5920},
                                 {"nodeRelief/nodeWindow/btnFood/txtName", 5925},
                                 {"nodeRelief/nodeWindow/btnGold/txtName", 5926},
                                 {"nodeRelief/nodeWindow/toggleMoney/txtLabel", 10008},
                                 {"nodeRelief/nodeWindow/toggleFood/txtLabel", 10009},
                                 // The street's buildings, by their names in t_xunFangBuilding.
                                 {"nodeStreet/nodeContent/btn1/txtName", 5001},
                                 {"nodeStreet/nodeContent/btn2/txtName", 5002},
                                 {"nodeStreet/nodeContent/btn3/txtName", 5003},
                                 {"nodeStreet/nodeContent/btn4/txtName", 5004},
                                 {"nodeStreet/nodeContent/btn5/txtName", 5005},
                                 {"nodeStreet/nodeContent/btn6/txtName", 5006},
                                 {"nodeStreet/nodeContent/btn7/txtName", 5007},
                                 {"nodeStreet/nodeContent/btn8/txtName", 5008},
                                 {"nodeStreet/nodeContent/btn9/txtName", 5009},
                                 {"nodeStreet/nodeContent/btn10/txtName", 5010},
                                 {"nodeStreet/nodeContent/btn11/txtName", 5011},
                                 {"nodeStreet/nodeContent/btn12/txtName", 5012},
                                 {"nodeStreet/nodeContent/btn13/txtName", 5013}});

namespace {

constexpr std::string_view kKey = "UIXunfang";
constexpr std::string_view kStreet = "nodeStreet";
constexpr std::string_view kStreetContent = "nodeStreet/nodeContent";
constexpr std::string_view kCard = "nodeResult/nodeContent";
constexpr int kDirectBuyXunfang = 28;
// The hearts are the nodes heart1 to heart4, so this is also the highest number that playResult
// can animate.
constexpr int kHearts = 4;
// Both kinds of portrait are 243 high in the building's list; the width is 243 for a role of type
// 1 and 226 for the others.
constexpr float kConfidantePortrait = 243.0f;
constexpr float kTownsPortrait = 226.0f;
// The card's parts that the reveal makes transparent and the animation fades in.
constexpr std::string_view kFadedParts[] = {"imgRewardBlue",       "imgRewardRed", "imgPortrait",
                                            "imgNamePlate",        "txtSay",       "txtReward",
                                            "imgNamePlate/txtName"};

// Changes the first component found and leaves the rest: on a node with both a CanvasGroup and an
// Image, the group alone gets the new alpha.
void setAlpha(engine::GameObject* node, float a) {
    if (!node) return;
    if (auto* g = node->getComponent<engine::CanvasGroup>())
        g->alpha = a;
    else if (auto* i = node->getComponent<engine::Image>())
        i->color.a = a;
    else if (auto* t = node->getComponent<engine::Text>())
        t->color.a = a;
}

// Picks a role's spoken line by its number, counted from 1: n = 2 reads ids[1]. For n = 0 the
// index wraps to a huge value, but the test of n comes first. A missing or unreadable entry is
// logged and gives an empty text, so the card can still be shown.
std::string sayLine(const config::Row& role, std::int64_t n) {
    const auto ids = splitToInt(role.getText("sayid"));
    const auto index = static_cast<std::size_t>(n - 1);
    if (n < 1 || index >= ids.size() || !ids[index]) {
        gameTools::logError("visits: role " + std::to_string(role.key()) + " has no line " +
                            std::to_string(n));
        return {};
    }
    return lang(*ids[index]);
}

// A role of type 1 has no image of its own here: it takes the one of the confidante it points to.
// Without that row the name is empty, and showLarge then clears the sprite and loads nothing.
std::string portraitOf(const config::Row& role) {
    if (role.getInt("type") != 1) return std::string(role.getText("image"));
    const config::Row* confidante = dataConfigMgr::getConfidante(role.getInt("hongyanid"));
    if (!confidante) {
        gameTools::logWarning("visits: confidante " + std::to_string(role.getInt("hongyanid")) +
                              " has no t_confidante row; no portrait");
        return {};
    }
    return std::string(confidante->getText("bsxImg"));
}

// Portraits and scenes are large images: each comes from its own bundle, counted for the window.
void showLarge(UIBase& window, engine::Image* image, const std::string& name) {
    if (!image) return;
    image->sprite = name;
    if (!name.empty()) window.loadLargeImg(name);
}

}  // namespace

// The relief part can redraw the window through this callback. The captured pointer stays valid
// because relief_ is a member and ends with the window.
UIXunfang::UIXunfang() : relief_(*this, [this] { refresh(); }) {}

void UIXunfang::openFromMainCity() {
    // The window opens from the reload's callback, so its first draw already has the loaded state.
    xunfangData->reload([](int) { uiMgr->openUI(std::string(kKey), true); });
}

void UIXunfang::start(const OpenArgs& /*args*/) {
    if (auto* t = getCom<engine::Text>("nodeBottom/btnRecover/toggleRecoverAll/txtLabel"))
        t->text = lang(5912);
    if (auto* t = getCom<engine::Text>(std::string(kCard) + "/nodeHearts/txtHint")) t->text = lang(5911);
    audioMgr->playMusic("find", true);

    addClickByPath("nodeTop/btnTouxiang", [this](engine::GameObject&) { onClickTouxiang(); });
    addClickByPath("nodeTop/btnAddGold", [this](engine::GameObject&) { onClickAddYuanbao(); });
    addClickByPath("nodeTop/btnClose", [this](engine::GameObject&) { onClickClose(); });
    addClickByPath("nodeTop/btnTips", [this](engine::GameObject&) { onClickTips(); });
    // Rebuilt at each start. A building whose node is not found stays out of the map, and
    // doEventXunfang then ends a visit there without an animation.
    m_btnBuildings.clear();
    for (const config::Row& b : t_xunFangBuilding->rows()) {
        const std::int64_t id = b.key();
        if (engine::GameObject* btn =
                addClickByPath(std::string(kStreetContent) + "/" + std::string(b.getText("node")),
                               [this, id](engine::GameObject&) { onClickBuilding(id); }))
            m_btnBuildings[id] = btn->ref();
    }
    addClickByPath("nodeBuilding/nodeWindow/btnClose",
                   [this](engine::GameObject&) { onClickBuildingClose(); });
    addClickByPath("nodeBottom/btnXunfang", [this](engine::GameObject&) { onClickXunfang(); });
    addClickByPath("nodeBottom/btnOneKey", [this](engine::GameObject&) { onClickOneKey(); });
    addClickByPath("nodeBottom/btnRecover", [this](engine::GameObject&) { onClickRecover(); });
    addClickByPath("nodeBottom/btnAddFate", [this](engine::GameObject&) { relief_.onClickAddFate(); });
    addClickByPath("nodeResult/btnClose", [this](engine::GameObject&) { onClickResultClose(); });
    addClickByPath("nodeOneKeyResult/btnClose", [this](engine::GameObject&) { onClickOneKeyResultClose(); });

    const XunfangData& model = xunfangData.get();
    if (auto* t = getCom<engine::Toggle>("nodeBottom/toggleOneKey")) {
        // Set without notifying, so that restoring the saved choice does not count as a click and
        // run the handler in the middle of start.
        t->setIsOnWithoutNotify(model.isAutoXunfang);
        addToggleValueChange(&t->gameObject(),
                             [this](engine::GameObject&, bool on) { onClickAutoXunfang(on); });
    }
    if (auto* t = getCom<engine::Toggle>("nodeBottom/btnRecover/toggleRecoverAll")) {
        t->setIsOnWithoutNotify(model.isAutoRecover);
        addToggleValueChange(&t->gameObject(),
                             [this](engine::GameObject&, bool on) { onClickRecoverAll(on); });
    }
    if (auto* list = getCom<host::UIList>("nodeBuilding/nodeWindow/list"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // The cell's data is a role id. The pointer form of any_cast gives null for another
            // type, and the cell is then left as it is.
            const auto* roleId = std::any_cast<std::int64_t>(&data);
            const config::Row* role = roleId ? xunfangLookups::role(*roleId) : nullptr;
            engine::GameObject* cell = item.go.get();
            if (!role || !cell) return;
            const bool confidante = role->getInt("type") == 1;
            if (auto* i = getCom<engine::Image>("imgPortrait", cell)) {
                showLarge(*this, i, portraitOf(*role));
                i->gameObject().setSize(
                    {confidante ? kConfidantePortrait : kTownsPortrait, kConfidantePortrait});
            }
            const std::pair<const char*, const char*> texts[] = {{"txtName", "nameid"},
                                                                 {"txtIdentity", "identityid"},
                                                                 {"txtDesc", "descriptionid"},
                                                                 {"txtCondition", "conditionid"}};
            for (const auto& [path, column] : texts)
                if (auto* t = getCom<engine::Text>(path, cell)) t->text = lang(role->getInt(column));
        });
    for (int i = 1; i <= kHearts; ++i)
        if (engine::GameObject* eff =
                getObj(std::string(kCard) + "/nodeHearts/heart" + std::to_string(i) + "/effHeart"))
            eff->setActive(false);
    relief_.start();

    // Two handlers follow this event: this one redraws at once from the data at hand, the next one
    // reloads the visit state and redraws when it has arrived.
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { refresh(); });
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The address of the member serves as a second owner, which tells this registration from the
    // one above under the same event; its value plays no part.
    registerEvent(EventType::RefreshPlayerInfo, &m_skyMoveRate, [weak](const EventParams&) {
        xunfangData->reload([weak](int) {
            if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock()); w && w->isOpen()) w->refresh();
        });
    });
    registerEvent(EventType::RefreshDailyState, &relief_,
                  [this](const EventParams&) { relief_.refreshZZ(); });
    registerEvent(EventType::RefreshPlayerUpgrade, this, [this](const EventParams&) { refreshHead(); });
    startTick(&UIXunfang::update);
    if (auto* i = getCom<engine::Image>("nodeTop/btnTouxiang/imgHead")) {
        i->sprite = gameDataManager->playerInfo.head;
        if (!i->sprite.empty()) loadSprite("atlas_zhujue", i->sprite);
    }
    // A window closed in the middle of a visit never reaches the animation step that clears these
    // flags. Without this reset the buttons would stay locked when the same window object is
    // started again.
    clicking_xunfang = false;
    clicking_onkey = false;
    waitingXunfangAnimation = false;
    refreshHead();
    refresh();
}

void UIXunfang::onClear() {
    // Whatever road closed the window, its animations end with it (close ends the tick).
    killTweens();
    m_btnBuildings.clear();
}

void UIXunfang::killTweens() {
    // Chains are added as they start and dropped here, so the list can also hold handles of
    // animations that have already ended.
    for (engine::TweenHandle h : tweens_) engine::tweens->kill(h, false);
    tweens_.clear();
}

void UIXunfang::onClickTouxiang() {
    uiMgr->openUI("UIPlayerInfo", true);
}

void UIXunfang::onClickAddYuanbao() {
    uiMgr->openUI("UIRecharge", true);
}

void UIXunfang::onClickClose() {
    audioMgr->playMusic("map", true);
    stopTick();
    uiMgr->closeUIConfig(std::string(kKey));
}

void UIXunfang::onClickTips() {
    uiMgr->openUI("UIMenkeTips", true, makeArgs(lang(10034)));
}

// ---- refreshing --------------------------------------------------------------------------------

void UIXunfang::refresh() {
    const PlayerInfo& p = gameDataManager->playerInfo;
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(path)) t->text = text;
    };
    set("nodeTop/txtPower", std::to_string(p.power));
    set("nodeTop/txtName", p.name);
    set("nodeTop/txtMoney", gameTools::bigNumberConvert(p.money));
    set("nodeTop/txtSoldier", gameTools::bigNumberConvert(p.soldier));
    set("nodeTop/txtFood", gameTools::bigNumberConvert(p.food));
    set("nodeTop/txtGold", gameTools::bigNumberConvert(p.gold));
    // The toggle and the hint take turns: from kOneKeyVipLevel on the toggle shows, below it the
    // hint.
    const bool oneKeyOpen = p.vipLv >= kOneKeyVipLevel;
    if (engine::GameObject* o = getObj("nodeBottom/toggleOneKey")) o->setActive(oneKeyOpen);
    if (engine::GameObject* o = getObj("nodeBottom/txtVipHint")) o->setActive(!oneKeyOpen);
    refreshNumbers();
    relief_.refreshZZ();
}

// Kept apart from refresh because update calls it at every tick: the stamina text includes the
// time left, which changes without an event.
void UIXunfang::refreshNumbers() {
    const XunfangData& m = xunfangData.get();
    if (auto* t = getCom<engine::Text>("nodeBottom/txtStamina"))
        t->text = xunfangRules::staminaText(m.power, m.powerMax, m.getLastTime());
    showFortuneStars(*this, "nodeBottom/nodeStars", m.fotune);
    refreshButtons();
}

void UIXunfang::refreshButtons() {
    const XunfangData& m = xunfangData.get();
    // The saved choice alone is not enough, the VIP level must allow it too. So exactly one of the
    // three buttons shows: with 3 stamina and the choice on but the level too low it is
    // btnXunfang, with the level reached btnOneKey, and with 0 stamina btnRecover.
    const bool oneKey = m.isAutoXunfang && gameDataManager->playerInfo.vipLv >= kOneKeyVipLevel;
    if (engine::GameObject* o = getObj("nodeBottom/btnXunfang")) o->setActive(m.power > 0 && !oneKey);
    if (engine::GameObject* o = getObj("nodeBottom/btnOneKey")) o->setActive(m.power > 0 && oneKey);
    if (engine::GameObject* o = getObj("nodeBottom/btnRecover")) o->setActive(m.power <= 0);
}

void UIXunfang::refreshHead() {
    const GameDataManager& store = gameDataManager.get();
    if (engine::GameObject* glow = getObj("nodeTop/btnTouxiang/effGlow"))
        glow->setActive(store.levelUpValid.value_or(false) && store.playerInfo.grade != kTopGrade);
}

// Returns nothing: it writes the red dot from the current stamina, so it has to run after the
// model has changed.
void UIXunfang::isHavePower() {
    gameDataManager->buildRedDot.xuanfang = xunfangData->power > 0;
}

void UIXunfang::update() {
    // Comes first, because refreshNumbers at the end draws the stamina and time that this step
    // brings up to date.
    xunfangData->refreshTimeData();
    relief_.update(engine::frameClock->deltaTime());
    engine::GameObject* content = getObj(kStreetContent);
    if (engine::GameObject* sky = getObj("nodeStreet/imgSky"); sky && content) {
        engine::Vec3 pos = sky->position();
        // The sky follows the street at a fraction of its way: with a rate of 0.5 and the street
        // at -200 it stands at -100. It is worked out from the street's position and not added up,
        // so no error gathers over the ticks.
        pos.x = content->position().x * static_cast<float>(m_skyMoveRate);
        sky->setPosition(pos);
    }
    refreshNumbers();
}

void UIXunfang::onClickAutoXunfang(bool isOn) {
    // Kept in the model, from which start restores the toggle. The redraw swaps the visit button
    // for the one-key button or back.
    xunfangData->isAutoXunfang = isOn;
    refresh();
}

void UIXunfang::onClickRecoverAll(bool isOn) {
    // Needs no redraw: onClickRecover reads the choice when it works out how many pills to offer.
    xunfangData->isAutoRecover = isOn;
}

// ---- building panel ----------------------------------------------------------------------------

void UIXunfang::onClickBuilding(std::int64_t id) {
    const config::Row* b = xunfangLookups::building(id);
    if (!b) return;
    engine::GameObject* panel = getObj("nodeBuilding");
    if (!panel) return;
    panel->setActive(true);
    // The panel has to be active before its window is scaled, or the opening would not be seen.
    if (engine::GameObject* window = getObj("nodeBuilding/nodeWindow")) scaleNode(true, *window);
    if (auto* t = getCom<engine::Text>("nodeBuilding/nodeWindow/txtTitle"))
        t->text = lang(b->getInt("nameid"));
    auto* list = getCom<host::UIList>("nodeBuilding/nodeWindow/list");
    if (!list) return;
    list->clear();
    const config::NumList roles = b->getNumList("roles");
    // The cell handler casts to std::int64_t, so the ids must go in as exactly that type or the
    // cells stay unfilled.
    for (std::size_t i = 0; i < roles.size(); ++i) list->addItem(roles.intAt(i));
    list->refresh();
    // The list is shared by all buildings and may still be scrolled from the one before, so it
    // goes back to its first cell.
    if (host::UIListItem* first = list->getItem(0)) list->moveTo(*first);
}

void UIXunfang::onClickBuildingClose() {
    engine::GameObject* window = getObj("nodeBuilding/nodeWindow");
    engine::GameObject* panel = getObj("nodeBuilding");
    if (!window || !panel) return;
    // The panel is hidden when the shrinking has ended, since hiding it now would cut that off.
    // The node is held by reference because it may be gone by then.
    scaleNode(false, *window, [ref = panel->ref()] {
        if (engine::GameObject* p = ref.get()) p->setActive(false);
    });
}

// ---- visits ------------------------------------------------------------------------------------

void UIXunfang::onClickXunfang() {
    sendVisit(xunfangSubType::kOne, &UIXunfang::clicking_xunfang, &UIXunfang::onEventXunfang);
}

// Sends a visit and locks its button until the outcome is known. guard and onReply are member
// pointers, so the single and one-key visits share this code while each has its own flag and its
// own handler. On success the handler is in charge of clearing the flag, on a refusal the failure
// callback below does it.
void UIXunfang::sendVisit(std::int8_t subType, bool UIXunfang::*guard,
                          void (UIXunfang::*onReply)(const sc_xunfangXUNFANG&)) {
    if (this->*guard) return;
    this->*guard = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(
        cs_xunfangXUNFANG(2, subType),
        [weak, onReply](const MsgData& d) {
            const auto* reply = msgAs<sc_xunfangXUNFANG>(d);
            if (!reply) return;
            auto w = std::static_pointer_cast<UIXunfang>(weak.lock());
            // The stamina is the player's, so the state is stored even when the window has closed.
            // The open window's handlers load it themselves, which is why it is not loaded here
            // for both cases.
            if (w && w->isOpen()) {
                ((*w).*onReply)(*reply);
            } else {
                xunfangData->load(reply->state);
            }
        },
        [weak, guard](const MsgData& d) {
            ProtocolManager::failedFuncCommon(d);
            // A refusal frees the button; the player may try again.
            if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock())) (*w).*guard = false;
        });
}

void UIXunfang::onEventXunfang(const sc_xunfangXUNFANG& reply) {
    xunfangData->load(reply.state);
    // Without a record no animation starts, so nothing later would free the button; it is freed
    // here. A single visit uses the first record of the list.
    if (reply.list.empty()) {
        gameTools::logError("visits: a visit result without a visit");
        clicking_xunfang = false;
    } else {
        doEventXunfang(reply.list.front());
    }
    isHavePower();
}

// Finds the event, building, role and spoken line for a record, then fills the card and plays it.
// Each way out that starts no animation must go through abandon, or the visit button would stay
// locked and the result could not be closed.
void UIXunfang::doEventXunfang(const p_xunfangmodel& record) {
    waitingXunfangAnimation = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameDataManager->initLevelUpData([weak] {
        if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock()); w && w->isOpen()) w->refresh();
    });
    auto abandon = [this] {
        clicking_xunfang = false;
        waitingXunfangAnimation = false;
    };
    const config::Row* event = t_xunFangEvent[record.xunFangSid];
    if (!event) {
        gameTools::logError("visits: no t_xunFangEvent row " + std::to_string(record.xunFangSid));
        return abandon();
    }
    const std::int64_t q = xunfangRules::intimacyOf(record.award);
    const std::int64_t type = event->getInt("type");
    const std::int64_t h =
        type == 1 ? xunfangRules::shownFondness(record.nowHaoGanDu, q, record.award) : record.nowHaoGanDu;
    // Gives the building and role for the other event types; a type 1 event replaces both with the
    // beauty's own.
    const std::optional<XunfangData::RandomResult> random = xunfangData->getRandomResult();
    const config::Row* building = random ? random->building : nullptr;
    const config::Row* role = random ? random->role : nullptr;
    std::string say;
    if (type == 1) {
        audioSound_ = "findBeauty";
        role = xunfangLookups::getHongyanRole(record.beautySid);
        building = role ? xunfangLookups::getRoleBuilding(role->key()) : nullptr;
        if (role) {
            if (q > 0) {
                say = sayLine(*role, 5);
            } else {
                addUnlockWifeFeeling(record.beautySid);
                // The fondness is the line's number, so h = 2 speaks the role's second line. An h
                // of 0 has no line: sayLine logs it and the card plays without words.
                say = sayLine(*role, h);
            }
        }
    } else {
        audioSound_ = "findHouse";
        // Type 2 speaks the role's first line and type 3 the second.
        if (role) say = sayLine(*role, type - 1);
    }
    // The reply's state is already loaded at this point, so giving up costs the player the show
    // and not the stamina count.
    if (!building || !role) return abandon();
    stageCard(*event, *building, *role, record, h, q, say);
    auto btn = m_btnBuildings.find(building->key());
    // The button can be missing in two ways: start did not find it, or its node has been destroyed
    // since. playResult needs it as the point to scroll to.
    engine::GameObject* button = btn == m_btnBuildings.end() ? nullptr : btn->second.get();
    if (!button) {
        gameTools::logError("visits: the street has no button for building " +
                            std::to_string(building->key()));
        return abandon();
    }
    playResult(type, h, q, *button);
}

// Fills the card before playResult reveals it. The same nodes serve each visit, so both the red
// and the blue parts are set every time, or the last card's look would remain.
void UIXunfang::stageCard(const config::Row& event, const config::Row& building, const config::Row& role,
                          const p_xunfangmodel& record, std::int64_t h, std::int64_t q,
                          const std::string& say) {
    const std::string card(kCard);
    const bool beauty = event.getInt("type") == 1;
    auto show = [&](std::string_view path, bool on) {
        if (engine::GameObject* o = getObj(card + "/" + std::string(path))) o->setActive(on);
    };
    auto set = [&](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(card + "/" + std::string(path))) t->text = text;
    };
    // Hearts and reward text exclude each other: hearts show for a type 1 event that brought no
    // intimacy, the text in all other cases.
    const bool hearts = beauty && q <= 0;
    show("nodeHearts", hearts);
    for (int i = 1; i <= kHearts; ++i) {
        const std::string heart = "nodeHearts/heart" + std::to_string(i);
        // Lights the hearts below h and leaves number h to playResult, which switches it on as the
        // new one. With h = 3, hearts 1 and 2 are lit here; with h = 5 all four are, and none is
        // animated.
        show(heart + "/imgOn", hearts && h > i);
        // An earlier animation may have been cut off while a heart was enlarged.
        if (engine::GameObject* o = getObj(card + "/" + heart)) o->setScale(engine::Vec3::one());
    }
    show("imgFrameRed", beauty);
    show("imgRewardRed", beauty);
    show("imgFrameBlue", !beauty);
    show("imgRewardBlue", !beauty);
    show("txtReward", !hearts);
    set("imgNamePlate/txtName", lang(role.getInt("nameid")));
    set("txtSay", say);
    set("txtBuilding", lang(building.getInt("nameid")));
    set("txtReward",
        xunfangRules::getHongyanRewardText(record.xunFangSid, h, q, record.award, record.beautySid, false));
    showLarge(*this, getCom<engine::Image>(card + "/imgScene"), std::string(building.getText("image")));
    showLarge(*this, getCom<engine::Image>(card + "/imgPortrait"), portraitOf(role));
}

// Builds one chain: the street scrolls to the building, its button swells, the card grows, its
// parts fade in, a new heart may pop, and the last step frees the visit button. The values for the
// steps are captured now, while the nodes are looked up or checked again when a step runs.
void UIXunfang::playResult(std::int64_t type, std::int64_t h, std::int64_t q,
                           engine::GameObject& buildingButton) {
    engine::GameObject* content = getObj(kStreetContent);
    engine::GameObject* view = getObj(kStreet);
    engine::GameObject* card = getObj(kCard);
    engine::GameObject* result = getObj("nodeResult");
    // With a node missing there is no chain whose end could clear the flags, so they are cleared
    // here.
    if (!content || !view || !card || !result || !root()) {
        clicking_xunfang = false;
        waitingXunfangAnimation = false;
        return;
    }
    const float origin = content->position().x;
    // The furthest the street may move to either side. With a content 3000 wide in a view of 1000,
    // half is 1000: a button at x 300 gives the target -300, one at 1400 gives -1400, held at
    // -1000. The lower bound of 0 covers a content narrower than the view, as std::clamp needs its
    // limits in order.
    const float half = std::max(0.0f, (content->size().x - view->size().x) / 2);
    const float target = std::clamp(-buildingButton.position().x, -half, half);
    const float d = target - origin;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Every step reaches the window only while it is open; close kills the chain besides.
    auto open = [weak]() -> std::shared_ptr<UIXunfang> {
        auto w = std::static_pointer_cast<UIXunfang>(weak.lock());
        return w && w->isOpen() ? w : nullptr;
    };
    engine::GameObjectRef contentRef = content->ref();
    engine::GameObjectRef buttonRef = buildingButton.ref();
    engine::GameObjectRef cardRef = card->ref();
    // For type 3 only the words and the hearts node fade in; the portrait, name plate and reward
    // keep the alpha 0 that the reveal step gives them.
    const bool fullCard = type != 3;
    engine::Sequence seq = engine::tweens->sequence();
    seq.target(*root())
        .value(
            -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 2, 1.0,
            [open, contentRef, origin, d](float v) {
                engine::GameObject* c = contentRef.get();
                if (!open() || !c) return;
                engine::Vec3 p = c->position();
                // The sine turns the even run of v into a soft start and stop: the factor is 0 at
                // the beginning, 0.5 at v = 0 and 1 at the end. From 100 to -300, d is -400, so
                // the street passes -100 halfway.
                p.x = origin + d * (std::sin(v) + 1) / 2;
                c->setPosition(p);
            },
            engine::Ease::Linear)
        .value(
            -0.5f, 0.5f, 0.5,
            [open, buttonRef](float v) {
                engine::GameObject* b = buttonRef.get();
                // The scale runs from 1.1 up to 1.2 at v = 0 and back to 1.1; the next step then
                // sets it to exactly 1.
                if (open() && b) b->setScale(engine::Vec3::uniform(1.2f - 0.2f * std::abs(v)));
            },
            engine::Ease::Linear)
        .call([open, buttonRef, cardRef, result = result->ref()] {
            auto w = open();
            if (!w) return;
            if (engine::GameObject* b = buttonRef.get()) b->setScale(engine::Vec3::one());
            audioMgr->playSound(w->audioSound_, true);
            // The result node is switched on in the same step that shrinks the card to nothing and
            // makes its parts transparent, so the finished card does not flash up before it grows.
            if (engine::GameObject* r = result.get()) r->setActive(true);
            if (engine::GameObject* c = cardRef.get()) c->setScale(engine::Vec3::zero());
            const std::string base(kCard);
            for (std::string_view path : kFadedParts)
                setAlpha(w->getObj(base + "/" + std::string(path)), 0.0f);
            // The hearts node is not in kFadedParts, so it is made transparent separately; the
            // fade of the words raises it again.
            setAlpha(w->getObj(base + "/nodeHearts"), 0.0f);
        })
        .value(
            0.0f, 1.0f, 0.5,
            [open, cardRef](float v) {
                engine::GameObject* c = cardRef.get();
                if (open() && c) c->setScale(engine::Vec3::uniform(v));
            },
            engine::Ease::Linear);
    const std::string base(kCard);
    if (fullCard) {
        seq.value(
            0.0f, 1.0f, 1.0,
            [open](float a) {
                auto w = open();
                if (!w) return;
                const std::string b(kCard);
                // These three and the three reward parts and words in the next fade together cover
                // kFadedParts. A part added there must join one of the two fades, or it stays
                // invisible.
                for (std::string_view path : {"imgPortrait", "imgNamePlate", "imgNamePlate/txtName"})
                    setAlpha(w->getObj(b + "/" + std::string(path)), a);
            },
            engine::Ease::Linear);
    }
    seq.value(
        0.0f, 1.0f, 1.0,
        [open, fullCard](float a) {
            auto w = open();
            if (!w) return;
            const std::string b(kCard);
            setAlpha(w->getObj(b + "/nodeHearts"), a);
            setAlpha(w->getObj(b + "/txtSay"), a);
            if (!fullCard) return;
            for (std::string_view path : {"txtReward", "imgRewardBlue", "imgRewardRed"})
                setAlpha(w->getObj(b + "/" + std::string(path)), a);
        },
        engine::Ease::Linear);
    // Only a heart that exists can pop: h = 0 has none, and above 4 stageCard has already lit them
    // all. The heart is switched on first, swells to 1.5, returns to its size, and then its effect
    // starts.
    if (type == 1 && q <= 0 && h >= 1 && h <= kHearts) {
        const std::string heart = base + "/nodeHearts/heart" + std::to_string(h);
        if (engine::GameObject* node = getObj(heart)) {
            seq.call([open, heart] {
                   if (auto w = open())
                       if (engine::GameObject* on = w->getObj(heart + "/imgOn")) on->setActive(true);
               })
                .scale(*node, engine::Vec3::uniform(1.5f), 0.2, engine::Ease::Linear)
                .scale(*node, engine::Vec3::one(), 0.2, engine::Ease::Linear)
                .call([open, heart] {
                    if (auto w = open())
                        if (engine::GameObject* eff = w->getObj(heart + "/effHeart")) eff->setActive(true);
                });
        }
    }
    // Added after the optional heart steps, so the button stays locked and the result cannot be
    // closed until the whole chain has played.
    seq.call([open] {
        if (auto w = open()) {
            w->clicking_xunfang = false;
            w->waitingXunfangAnimation = false;
        }
    });
    // Kept so that onClear can stop the chain when the window closes.
    tweens_.push_back(seq.play());
}

void UIXunfang::onClickResultClose() {
    // A click during the reveal is ignored, since the chain would go on playing on a hidden card.
    if (waitingXunfangAnimation) return;
    if (engine::GameObject* r = getObj("nodeResult")) r->setActive(false);
    gameTools::checkShowNewWife();
}

void UIXunfang::onClickOneKey() {
    sendVisit(xunfangSubType::kOneKey, &UIXunfang::clicking_onkey, &UIXunfang::onEventOneKeyXunfang);
}

void UIXunfang::onEventOneKeyXunfang(const sc_xunfangXUNFANG& reply) {
    xunfangData->load(reply.state);
    std::vector<std::string> lines;
    for (const p_xunfangmodel& r : reply.list) {
        // Each record becomes one line. The fondness goes in as reported, without the
        // shownFondness step of the single visit, and the last argument, true here and false for
        // the card, asks for the list's form of the text.
        lines.push_back(xunfangRules::getHongyanRewardText(
            r.xunFangSid, r.nowHaoGanDu, xunfangRules::intimacyOf(r.award), r.award, r.beautySid, true));
        addUnlockWifeFeeling(r.beautySid);
    }
    doEventOnekeyXunfang(lines);
    // Every point is spent, whatever stamina the reply reported, until the next state arrives.
    xunfangData->power = 0;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameDataManager->initLevelUpData([weak] {
        if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock()); w && w->isOpen()) w->refresh();
    });
    // No card animation follows, so the button is free as soon as the lines are handed over.
    clicking_onkey = false;
    // Runs after the stamina was set to 0, so it switches the red dot off.
    isHavePower();
}

void UIXunfang::doEventOnekeyXunfang(const std::vector<std::string>& lines) {
    if (engine::GameObject* panel = getObj("nodeOneKeyResult")) panel->setActive(true);
    auto* list = getCom<host::UIList>("nodeOneKeyResult/list");
    if (!list) return;
    list->clear();
    // The texts are written here directly after adding, so a line whose item or text widget is
    // missing is skipped and the others still show.
    for (const std::string& line : lines)
        if (host::UIListItem* item = list->addItem(line); item && item->go.get())
            if (auto* t = getCom<engine::RichText>("txtLine", item->go.get())) t->text = line;
    engine::GameObject* content = getObj("nodeOneKeyResult/list/View/Content");
    engine::GameObject* view = getObj("nodeOneKeyResult/list/View");
    if (!content || !view) return;
    const auto n = static_cast<float>(lines.size());
    const float contentHeight = kLineHeight * n;
    // The content gets its height from the number of lines before it moves, so that the way it
    // travels fits the list.
    content->setSize({content->size().x, contentHeight});
    const float to =
        contentHeight <= view->size().y ? contentHeight / 2 + kLineHeight * n / 2 : contentHeight;
    engine::Vec3 start = content->position();
    // The lines roll upwards: the content starts at y 0 and rises by its own height, so five lines
    // end at five times kLineHeight.
    start.y = 0;
    content->setPosition(start);
    engine::Vec3 end = start;
    end.y = to;
    tweens_.push_back(
        engine::tweens->sequence().target(*content).move(*content, end, 1.0, engine::Ease::Linear).play());
}

void UIXunfang::onClickOneKeyResultClose() {
    if (engine::GameObject* panel = getObj("nodeOneKeyResult")) panel->setActive(false);
    gameTools::checkShowNewWife();
}

// ---- stamina pills -----------------------------------------------------------------------------

void UIXunfang::onClickRecover() {
    // A visit's reply replaces the stamina in the model, so pills have to wait until the visit is
    // over.
    if (clicking_xunfang) return;
    const XunfangData& m = xunfangData.get();
    // Without a pill in stock the player is offered to buy some instead.
    if (itemData->getCount(xunfangRules::kPillSid) <= 0) return buyPills();
    // Worked out once and captured, so the number used is the one named in the question, even if
    // stamina has grown while the popup was open.
    const std::int64_t count = xunfangRules::pillsToUse(m.power, m.powerMax, m.isAutoRecover);
    std::weak_ptr<UIBase> weak = weak_from_this();
    uiPopupUse::show(xunfangRules::kPillSid, itemData->getCount(xunfangRules::kPillSid), lang(5913, count),
                     [weak, count] {
                         if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock()); w && w->isOpen())
                             w->usePills(count);
                     });
}

void UIXunfang::buyPills() {
    const XunfangData& m = xunfangData.get();
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Given its named type because the arguments travel as std::any, which matches exact types: a
    // bare lambda would be stored under a type of its own. The explicit std::int64_t values below
    // are there for the same reason.
    PopupCountOnlyCallback bought = [weak](std::int64_t count) {
        auto w = std::static_pointer_cast<UIXunfang>(weak.lock());
        if (w) w->afterPills(count);
    };
    uiMgr->openUI("UIPopupGouMaiTiShi", true,
                  makeArgs(static_cast<std::int64_t>(xunfangRules::kPillSid), kDirectBuyXunfang,
                           std::int64_t{0}, bought, xunfangRules::pillsToBuy(m.power, m.powerMax)));
}

void UIXunfang::usePills(std::int64_t count) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::useItem(
        xunfangRules::kPillSid, count,
        [weak, count](const MsgData&) {
            // The message shows even when the window has gone, because the pills are used up
            // either way.
            alert(lang(30513));
            if (auto w = std::static_pointer_cast<UIXunfang>(weak.lock())) w->afterPills(count);
        },
        true);
}

void UIXunfang::afterPills(std::int64_t count) {
    XunfangData& m = xunfangData.get();
    // The gain is worked out here from the number of pills, so the new stamina shows without
    // waiting for another state. The model changes even when the window is closed; the redraw
    // needs it open.
    m.power = xunfangRules::staminaAfterPills(m.power, m.powerMax, count);
    if (isOpen()) refresh();
}

// ---- the main city's visit building ------------------------------------------------------------

namespace {
// The main city opens the visits through this hook and so needs no knowledge of the window's
// class.
void installXunfangEntry() {
    mainCityHooks->openXunfang = [] { UIXunfang::openFromMainCity(); };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installXunfangEntry)

}  // namespace game
