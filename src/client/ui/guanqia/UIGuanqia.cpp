/*
 * Draws the stage map from a copy of the stored stage state and sends the player on to a fight.
 * The opening, the player events and the fight windows all come through bindPanelData, which takes
 * the fresh copy, fills in the figures and lets bindGuanQiaList dress the points. That step also
 * picks the node whose knives swing, and the per-frame onUpdate keeps them moving from then on.
 * Clicks read the live state instead of the copy and may pass through a story before the fight
 * window opens.
 */
#include "client/ui/guanqia/UIGuanqia.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/guanqia/guanqiaData.h"
#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/house/UIHouse.h"

#include <string>

namespace game {

GAME_REGISTER_UI(UIGuanqia, .resName = "uiGuanqia");

namespace {

// From this grade up there is no further promotion to show: the portrait highlight stays off and
// the experience text gives way to a fixed caption.
constexpr int kTopGrade = 18;
constexpr float kTaskFromX = 542.0f, kTaskToX = 208.0f, kTaskY = 141.0f;

void shown(UIBase& w, std::string_view path, bool on) {
    if (engine::GameObject* o = w.getObj(path)) o->setActive(on);
}
void text(UIBase& w, std::string_view path, const std::string& value) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = value;
}
std::string point(int i) {
    return "imgMap/point" + std::to_string(i);
}

}  // namespace

void UIGuanqia::start(const OpenArgs& /*args*/) {
    audioMgr->playMusic("card", true);
    addClickByPath("btnClose", [this](engine::GameObject&) { onClose(); });
    addClickByPath("btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(8600)); });
    addClickByPath("imgHead", [](engine::GameObject&) { uiMgr->openUI("UIPlayerInfo", true); });
    for (int i = 1; i <= guanqia::kStagePoints; ++i) {
        // Child look1 starts the wave fight (kind 1) and look3 the boss fight (kind 2); look2 gets
        // no handler.
        addClickByPath(point(i) + "/look1", [this](engine::GameObject&) { onPointClick(1); });
        addClickByPath(point(i) + "/look3", [this](engine::GameObject&) { onPointClick(2); });
    }
    // Both must be cleared before init, which may pick a new knife node that onUpdate would ignore
    // while the flag is set.
    curSelectKnife.reset();
    swingRunning_ = false;
    startTick(&UIGuanqia::onUpdate);
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { init(); });
    registerEvent(EventType::RefreshPlayerUpgrade, this, [this](const EventParams&) { init(); });
    init();
    addClickByPath("nodeTask", [this](engine::GameObject&) { onTaskClick(); });
    registerEvent(EventType::MainTask_Refresh, this, [this](const EventParams&) { onMainTaskRefresh(); });
    taskActive = false;
    onMainTaskRefresh();
}

void UIGuanqia::onClear() {
    if (swing1_) engine::tweens->kill(swing1_);
    if (swing2_) engine::tweens->kill(swing2_);
    swing1_ = swing2_ = {};
    swingRunning_ = false;
    curSelectKnife.reset();
}

void UIGuanqia::init() {
    if (!isOpen()) return;
    text(*this, "btnRule/txtLabel", lang(13310));
    const PlayerInfo& p = gameDataManager->playerInfo;
    if (auto* head = getCom<engine::Image>("imgHead")) {
        head->sprite = p.head;
        loadSprite("atlas_zhujue", p.head);
    }
    // An unset levelUpValid counts as false.
    shown(*this, "imgHead/imgHighlight",
          gameDataManager->levelUpValid.value_or(false) && p.grade < kTopGrade);
    bindPanelData();
}

void UIGuanqia::bindPanelData() {
    if (!isOpen()) return;
    tollgateData = gameDataManager->getGuanqiaData();
    // Dropped before the points are bound, so that a map without a knife point leaves nothing for
    // onUpdate to swing.
    curSelectKnife.reset();
    const PlayerInfo& p = gameDataManager->playerInfo;
    if (auto* head = getCom<engine::Image>("imgHead")) head->sprite = p.head;
    text(*this, "txtPower", lang(30282, gameTools::bigNumberConvert(p.power)));
    text(*this, "txtOffice", lang(13803, getOfficeName(p.grade)));
    text(*this, "txtForce", gameTools::bigNumberConvert(gameDataManager->getPlayerWuli()));
    text(*this, "txtSoldier", gameTools::bigNumberConvert(p.soldier));
    const config::Row* level = t_newLevel[p.level];
    // A level without a row gives a need of 0, and the bar then gets the range 0 to 0.
    const std::int64_t need = level ? level->getInt("exp") : 0;
    text(*this, "txtExp",
         p.grade >= kTopGrade ? lang(30251) : lang(30156, static_cast<std::int64_t>(p.exp), need));
    if (auto* bar = getCom<engine::Slider>("sliderExp")) {
        bar->setRange(0.0f, static_cast<float>(need));
        bar->setValue(static_cast<float>(p.exp));
    }
    bindGuanQiaList();
}

void UIGuanqia::bindGuanQiaList() {
    const guanqia::StageRows rows = guanqia::rowsOf(tollgateData.guanQiaSid);
    if (rows.chapter) {
        if (auto* map = getCom<engine::Image>("imgMap")) {
            map->sprite = std::string(rows.chapter->getText("chapterBg"));
            loadLargeImg(map->sprite);
        }
        const std::string name = lang(rows.chapter->getInt("chapterName"));
        text(*this, "txtTitle", stringFormat(dataConfigMgr::getGlobalConfigData(48), name));
        text(*this, "txtChapterName", name);
        text(*this, "txtChapterDes", lang(rows.chapter->getInt("chapterDes")));
    } else {
        text(*this, "txtTitle", "");
        text(*this, "txtChapterName", "");
        text(*this, "txtChapterDes", "");
    }
    const auto looks = guanqia::stagePointLooks(tollgateData);
    for (int i = 1; i <= guanqia::kStagePoints; ++i) {
        // Points count from 1 in the node names and from 0 in the array.
        const guanqia::PointLook look = looks[static_cast<std::size_t>(i - 1)];
        shown(*this, point(i), look != guanqia::PointLook::Hidden);
        // The numeric value of PointLook doubles as the child number: a look of value 2 shows
        // look2 and hides look1 and look3. Reordering the enum would show the wrong child.
        for (int k = 1; k <= 3; ++k)
            shown(*this, point(i) + "/look" + std::to_string(k), static_cast<int>(look) == k);
        if (look == guanqia::PointLook::Knives)
            if (engine::GameObject* knives = getObj(point(i) + "/look1")) curSelectKnife = knives->ref();
    }
}

// Called each frame, it starts a swing when a knife node is set and none is running. The end of
// one swing clears the flag, so the next frame starts another and the motion loops.
void UIGuanqia::onUpdate() {
    engine::GameObject* knives = curSelectKnife.get();
    if (!knives || swingRunning_) return;
    engine::GameObject* k1 = knives->find("knife1");
    engine::GameObject* k2 = knives->find("knife2");
    if (!k1 || !k2) return;
    if (swing1_) engine::tweens->kill(swing1_);
    if (swing2_) engine::tweens->kill(swing2_);
    // Set only once both knives are found; otherwise the search is simply repeated on the next
    // frame.
    swingRunning_ = true;
    k1->setRotation({0, 180, 0});
    k2->setRotation({0, 0, 0});
    auto swing = [](engine::GameObject& knife, engine::Vec3 from, engine::Vec3 to,
                    std::function<void()> done) {
        auto ref = knife.ref();
        return engine::tweens->value(
            0.0f, 4.0f, 1.0,
            [ref, from, to](float t) {
                engine::GameObject* o = ref.get();
                if (!o) return;
                // The tween runs from 0 to 4 and the fraction is eased by its cube, which makes
                // four strokes, each slow at first and then fast. At t = 1.5 the fraction is 0.5,
                // the cube 0.125, and a 60 degree stroke stands at 7.5 degrees.
                const float f = t - static_cast<float>(static_cast<int>(t));
                // At t = 4 the fraction is 0 again, which would snap the knife back to its start;
                // the last step is therefore pinned to the full angle.
                const float e = t >= 4.0f ? 1.0f : f * f * f;
                o->setRotation({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e,
                                from.z + (to.z - from.z) * e});
            },
            engine::Ease::Linear, std::move(done));
    };
    auto weak = weak_from_this();
    swing1_ = swing(*k1, {0, 180, 0}, {0, 180, -60}, {});
    // Both swings have the same length, so the second alone reports the end. It holds the window
    // weakly because the tween may outlive it.
    swing2_ = swing(*k2, {0, 0, 0}, {0, 0, -60}, [weak] {
        if (auto w = std::static_pointer_cast<UIGuanqia>(weak.lock())) w->swingRunning_ = false;
    });
}

// Goes straight to the fight when no story is due. Otherwise the story is first reported as read,
// and the fight window opens from the callback given to the story window.
void UIGuanqia::onPointClick(int kind) {
    const GuanqiaInfo& state = gameDataManager->getGuanqiaData();
    // A boss without life left cannot be entered; wave points are not tested here.
    if (kind == 2 && state.life <= 0) return;
    const std::int64_t story = guanqia::dueStory(state);
    if (story <= 0) {
        openFight(kind);
        return;
    }
    // Kept in members because the reply, which arrives later, takes them from the window.
    curJuqingId = story;
    fightType = kind;
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_guanqiaReadStory(3), [weak](const MsgData&) {
        // The state is stored even if the map was closed in the meantime; only the story window
        // depends on the map still being there.
        gameDataManager->setGuanqiaJuqingState(1);
        auto w = std::static_pointer_cast<UIGuanqia>(weak.lock());
        if (!w) return;
        const int kind = w->fightType;
        // Captures the kind by value, so the fight can open after this window is gone.
        std::function<void()> onClosed = [kind] {
            uiMgr->openUI(kind == 1 ? "UIGuanqiaFight" : "UIGuanqiaFightBoss", true);
        };
        uiMgr->openUIWith("UIJuqing", true, w->curJuqingId, onClosed, true, false);
    });
}

void UIGuanqia::openFight(int kind) {
    uiMgr->openUI(kind == 1 ? "UIGuanqiaFight" : "UIGuanqiaFightBoss", true);
}

void UIGuanqia::onClose() {
    audioMgr->playMusic("map", true);
    closeSelf();
}

void UIGuanqia::onMainTaskRefresh() {
    if (!isOpen()) return;
    taskActive = false;
    const TaskState* tasks = gameDataManager->playerInfo.findFeature<TaskState>();
    if (tasks && tasks->mainTask) {
        const p_mainTask& task = *tasks->mainTask;
        if (const config::Row* row = t_mainTask[task.sid]) {
            // The hint needs a task that is fulfilled but not yet collected: with needValue 5, a
            // value of 5 or more shows it until getAward is set.
            taskActive = task.value >= row->getInt("needValue") && !task.getAward;
            if (taskActive)
                text(*this, "nodeTask/txtTask",
                     std::to_string(row->getInt("index")) + "." + lang(row->getInt("name")));
        }
    }
    slideTask();
}

void UIGuanqia::slideTask() {
    engine::GameObject* hint = getObj("nodeTask");
    if (!hint) return;
    // Hidden first, so that a task no longer due leaves no hint behind, and a due one starts its
    // slide from the right edge at every refresh.
    hint->setActive(false);
    if (!taskActive) return;
    hint->setPosition({kTaskFromX, kTaskY, 0});
    hint->setActive(true);
    engine::tweens->move(*hint, {kTaskToX, kTaskY, 0}, 0.4);
}

void UIGuanqia::onTaskClick() {
    // The guide is switched off while the windows change and the house handles the task, then put
    // back to its former value. Any early return added in between would have to restore it too.
    const bool guide = gameDef->GuideEnable;
    gameDef->GuideEnable = false;
    shown(*this, "nodeTask", false);
    closeSelf();
    // If the house does not open, the click has no further effect, but the guide setting is still
    // restored.
    if (auto house = std::dynamic_pointer_cast<UIHouse>(uiMgr->openUI("UIHouse", false)))
        house->onMainLineTaskClicked();
    gameDef->GuideEnable = guide;
}

}  // namespace game
