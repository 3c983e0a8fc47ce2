/*
 * Lets the player pick a sex and a portrait, either to create a role or, when the open bag has
 * asked for it, to change the portrait of the existing one. Clicks change the selected sex or
 * position, and refresh() then rebuilds the list and slides the new portrait in. While the slide
 * runs, further picks are ignored. The main button sends one of two requests depending on the
 * mode, and the player data changes only after the server's answer.
 */
#include "client/ui/login/UICreateRole.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/levelManager.h"
#include "client/framework/sdkManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/item/UIItem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <random>

namespace game {

GAME_REGISTER_UI(UICreateRole, .resName = "uiChuangjianJuese");

namespace {
// Portraits are sprites of this atlas; the icon text is also the portrait id the server keeps.
constexpr const char* kPortraitAtlas = "atlas_zhujue";
constexpr const char* kNamePath = "nodeName/inputName";
constexpr const char* kList = "listHead";

// Null unless the bag is open at this moment, so a flag left on a closed bag does not count.
std::shared_ptr<UIItem> openBag() {
    auto bag = uiMgr->getUIAs<UIItem>("UIItem");
    return bag && bag->uiState == EUIState::Open ? bag : nullptr;
}
}  // namespace

std::string UICreateRole::portrait(const std::string& icon) {
    // The name stays on the image either way; a sprite the atlas lacks is logged by the loader.
    if (!icon.empty()) loadSprite(kPortraitAtlas, icon);
    return icon;
}

// The mode is not stored here but read from the bag each time. onCloseClick() resets the flag, so
// anything that depends on the mode has to ask before that.
bool UICreateRole::changeHeadMode() const {
    auto bag = openBag();
    return bag && bag->isChangeHead;
}

int UICreateRole::randomPosition() {
    // Both ends are included, and positions count from 1, as iconAt() expects.
    return std::uniform_int_distribution<int>(1, 10)(gameDataManager->random);
}

// Position 1 is rows[0]. Position 0 and those past the end give an empty icon instead of reading
// outside the table.
std::string UICreateRole::iconAt(int sex, int position) const {
    const auto rows = dataConfigMgr::getHeadPortraitBySex(sex);
    if (position < 1 || position > static_cast<int>(rows.size())) return {};
    return std::string(rows[position - 1]->getText("icon"));
}

// 0 means that the player's portrait is not in the table for their sex; callers test for it and
// keep the position they had.
int UICreateRole::currentPortraitPosition() const {
    const PlayerInfo& p = gameDataManager->playerInfo;
    const auto rows = dataConfigMgr::getHeadPortraitBySex(p.sex);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->getText("icon") == p.head) return static_cast<int>(i) + 1;
    return 0;
}

void UICreateRole::start(const OpenArgs& /*args*/) {
    // 1.
    addClickByPath("btnClose", &UICreateRole::onCloseClick);
    addClickByPath("btnMain", &UICreateRole::onMainClick);
    addClickByPath("btnMale", [this](engine::GameObject&) { onSexClick(1); });
    addClickByPath("btnFemale", [this](engine::GameObject&) { onSexClick(2); });
    addClickByPath("nodeName/btnRandom", [this](engine::GameObject&) { randomName(); });
    if (auto* t = getCom<engine::Text>("btnMain/txt")) t->text = lang(6181);
    if (auto* t = getCom<engine::Text>("txtListTitle")) t->text = lang(6180);
    std::weak_ptr<UIBase> weak = weak_from_this();
    if (auto* list = getObj(kList) ? getObj(kList)->getComponent<host::UIList>() : nullptr) {
        list->setProxy(weak, "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            engine::GameObject* cell = item.go.get();
            const auto* icon = std::any_cast<std::string>(&data);
            if (!cell || !icon) return;
            // List indices start at 0 and positions at 1, so the first cell is position 1.
            const int position = item.index + 1;
            if (auto* img = cell->find("imgIcon")) {
                if (auto* image = img->getComponent<engine::Image>()) image->sprite = portrait(*icon);
                addClick(img, [this, position](engine::GameObject&) { onPortraitClick(position); });
            }
            if (auto* sel = cell->find("imgSelect")) sel->setActive(position == position_);
        });
    }
    // 2.
    sex_ = 1;
    // A role creation starts with sex 1 and a random portrait. Setting shownPosition_ to the same
    // value makes the first slide show one portrait twice instead of changing pictures.
    position_ = randomPosition();
    randomName();
    lastSendTime_ = 0;
    shownPosition_ = position_;
    sliding_ = false;
    // 3.
    if (changeHeadMode()) {
        if (auto* close = getObj("btnClose")) close->setActive(true);
        if (auto* name = getObj("nodeName")) name->setActive(false);
        if (auto* title = getCom<engine::Image>("imgTitle")) {
            if (auto sprite = loadSprite("atlas_chuangjianjuese", "chuangjianjuese_title002_bdh"))
                title->sprite = sprite->name();
        }
        if (auto* t = getCom<engine::Text>("btnMain/txt")) t->text = lang(6182);
        const PlayerInfo& p = gameDataManager->playerInfo;
        // Anything but 2 is taken as 1, so that one of the two tabs is marked.
        sex_ = p.sex == 2 ? 2 : 1;
        // The item selected in the bag is noted now, because the change request has to name it.
        if (auto bag = openBag()) itemSid_ = bag->m_selected;
        if (const int current = currentPortraitPosition()) position_ = current;
        shownPosition_ = position_;
    }
    // 4.
    refresh();
    selectSexTab();
}

void UICreateRole::selectSexTab() {
    if (auto* mark = getObj("btnMale/imgSelect")) mark->setActive(sex_ == 1);
    if (auto* mark = getObj("btnFemale/imgSelect")) mark->setActive(sex_ == 2);
}

// Draws family and given name until shieldStr() accepts the pair, at most 1000 times. Each
// rejected name is cleared, so if none passes the field is left empty and not filled with a
// refused one.
void UICreateRole::randomName() {
    std::string name;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        name = dataConfigMgr::getRandomFamilyName() + dataConfigMgr::getRandomName();
        if (gameTools::shieldStr(name)) break;
        name.clear();
    }
    if (auto* field = getCom<engine::InputField>(kNamePath)) field->setTextWithoutNotify(name);
}

// Redraws everything from sex_ and position_ and starts the slide. nodeBody1 holds the portrait on
// its way out, nodeBody2 the one coming in.
void UICreateRole::refresh() {
    const auto rows = dataConfigMgr::getHeadPortraitBySex(sex_);
    const std::string shown = iconAt(sex_, shownPosition_);
    const std::string selected = iconAt(sex_, position_);
    if (auto* img = getCom<engine::Image>("nodeBody1/imgHead")) img->sprite = portrait(shown);
    if (auto* img = getCom<engine::Image>("nodeBody2/imgHead")) img->sprite = portrait(selected);
    if (auto* list = getObj(kList) ? getObj(kList)->getComponent<host::UIList>() : nullptr) {
        // The rows are built anew, which also moves the selection mark, since a cell compares its
        // position with position_ when drawn.
        list->clear();
        for (const config::Row* row : rows) list->addItem(std::string(row->getText("icon")));
    }
    // The slide: the new portrait comes in from the left when it lies before the shown one.
    engine::GameObject* body1 = getObj("nodeBody1");
    engine::GameObject* body2 = getObj("nodeBody2");
    if (!body1 || !body2) return;
    // Set only once both bodies are known to exist. Just the end of the slide resets it, so
    // setting it earlier would block the clicks for good if a body were missing.
    sliding_ = true;
    // Going from position 5 to 3 gives -1: the new portrait starts at the left and the old one
    // leaves to the right. From 3 to 5 it is the other way round, and an equal position counts as
    // forward.
    const float side = position_ < shownPosition_ ? -1.0f : 1.0f;
    const engine::Vec3 rest{0.0f, body1->position().y, 0.0f};
    body1->setPosition(rest);
    body2->setPosition({rest.x + side * static_cast<float>(kSlideDistance), rest.y, rest.z});
    // The tween can outlast the window, so its end holds a weak reference and checks that the
    // window is still open.
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::tweens->move(*body1, {rest.x - side * static_cast<float>(kSlideDistance), rest.y, rest.z},
                         kSlideSeconds);
    engine::tweens->sequence()
        .move(*body2, rest, kSlideSeconds)
        .onComplete([weak, rest, side] {
            auto self = std::static_pointer_cast<UICreateRole>(weak.lock());
            if (!self || !self->isOpen()) return;
            self->sliding_ = false;
            // The shown position catches up only now; until then refresh() needs the old one for
            // the outgoing picture and the direction.
            self->shownPosition_ = self->position_;
            const std::string icon = self->iconAt(self->sex_, self->position_);
            const std::string loaded = self->portrait(icon);
            // Both bodies get the same portrait before nodeBody1 jumps back to the middle, so the
            // exchange of the two does not show.
            if (auto* img = self->getCom<engine::Image>("nodeBody1/imgHead")) img->sprite = loaded;
            if (auto* img = self->getCom<engine::Image>("nodeBody2/imgHead")) img->sprite = loaded;
            if (auto* b1 = self->getObj("nodeBody1")) b1->setPosition(rest);
            if (auto* b2 = self->getObj("nodeBody2"))
                b2->setPosition({rest.x - side * static_cast<float>(kSlideDistance), rest.y, rest.z});
        })
        .play();
}

void UICreateRole::onPortraitClick(int position) {
    // A second slide would fight over the same two bodies, so taps are dropped until the first has
    // ended.
    if (sliding_ || position == position_) return;
    position_ = position;
    refresh();
}

void UICreateRole::onSexClick(int sex) {
    if (sliding_ || sex == sex_) return;
    sex_ = sex;
    const PlayerInfo& p = gameDataManager->playerInfo;
    // Positions belong to one sex's table, so the other sex gets a random one. Back on the
    // player's own sex, the change mode returns to the portrait in use; a role creation keeps its
    // position.
    if (sex != p.sex) {
        position_ = randomPosition();
    } else if (changeHeadMode()) {
        if (const int current = currentPortraitPosition()) position_ = current;
    }
    refresh();
    selectSexTab();
}

int UICreateRole::checkName(const std::string& name) {
    return checkRoleName(name);
}

void UICreateRole::onMainClick(engine::GameObject& /*object*/) {
    const std::string icon = iconAt(sex_, position_);
    std::weak_ptr<UIBase> weak = weak_from_this();
    if (changeHeadMode()) {
        PlayerInfo& p = gameDataManager->playerInfo;
        // With the portrait unchanged no request is sent; the window just closes.
        if (icon == p.head) {
            onCloseClick(*root());
            return;
        }
        // Sex and icon are captured by value, since the window and its members may be gone when
        // the answer comes.
        const int sex = sex_;
        gameTools::sendMsg(
            cs_CHANGE_HEAD(6, itemSid_, icon, static_cast<std::int8_t>(sex)),
            [weak, icon, sex](const MsgData&) {
                if (auto self = std::static_pointer_cast<UICreateRole>(weak.lock()); self && self->isOpen())
                    self->onCloseClick(*self->root());
                // This stands outside the window test on purpose: the server has accepted the
                // change, so the player data and the other windows must follow even if this one is
                // closed.
                gameDataManager->playerInfo.head = icon;
                gameDataManager->playerInfo.sex = sex;
                alert(lang(30216));
                eventMgr->broadcastEvent(EventType::RefreshPlayerItems, false);
                eventMgr->broadcastEvent(EventType::RefreshPlayerInfo, false);
            },
            [](const MsgData&) {
                alert(lang(30140));
                eventMgr->broadcastEvent(EventType::RefreshPlayerItems, false);
            });
        return;
    }
    auto* field = getCom<engine::InputField>(kNamePath);
    const std::string name = field ? field->text() : std::string();
    if (const int refusal = checkName(name)) {
        alert(lang(refusal));
        return;
    }
    const std::int64_t now = engine::frameClock->wallClockSeconds();
    // Whole seconds are compared, so a click in second 100 blocks those in 100 and 101, and 102
    // sends again. The time is noted only for names that passed the check.
    if (now - lastSendTime_ <= 1) return;
    lastSendTime_ = now;
    const std::string token = gameDataManager->gameToken.value_or("");
    gameTools::sendMsg(
        cs_CreatPort(0, token, name, static_cast<std::int8_t>(sex_), icon),
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UICreateRole>(weak.lock())) self->onCreateReply(d);
        },
        [weak](const MsgData& d) {
            if (auto self = std::static_pointer_cast<UICreateRole>(weak.lock())) self->onCreateFailed(d);
        });
}

void UICreateRole::onCreateReply(const MsgData& data) {
    const auto* reply = msgAs<sc_CreatPort>(data);
    // Without a player record there is nothing to enter the game with, so the window stays open
    // and the failure is logged.
    if (!reply || !reply->player_bytesWriteFore) {
        gameTools::logError("role creation answered 0 without a player record");
        return;
    }
    // The player data is set before the SDK is told and the scene changes, so both find the new
    // role in place.
    gameDataManager->setPlayerInfo(*reply->player_bytesWriteFore);
    sdkMgr->createRole();
    closeSelf();
    levelMgr->changeScene(ESceneName::MainCity);
}

void UICreateRole::onCreateFailed(const MsgData& data) {
    if (data.result == 2) alert(lang(30215));
}

void UICreateRole::onCloseClick(engine::GameObject& /*object*/) {
    // Without this reset the open bag would still ask for a portrait change the next time the
    // window starts.
    if (auto bag = openBag()) bag->isChangeHead = false;
    closeSelf();
}

}  // namespace game
