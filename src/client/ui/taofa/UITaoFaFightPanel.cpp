/*
 * Replays a fight that the reply has already decided. start() takes the data, builds a
 * SoilderBattle with this panel as its host, fills both headers and starts the battle; onUpdate()
 * then advances it, and the strength, sound and model methods serve it as it runs. fightEnd()
 * writes the final figures and opens the result panel. The battle works from the counts before the
 * fight and the losses in the data, and nothing here changes the player's own soldiers.
 */
#include "client/ui/taofa/UITaoFaFightPanel.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/taofa/taofaRows.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"

#include <random>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UITaoFaFightPanel, .resName = "uiTaoFaFightPanel", .uiLayerType = UILayerType::Popup,
                 .singleton = true);

namespace {
void setBar(UIBase& w, const std::string& path, std::int64_t max, std::int64_t value) {
    if (auto* bar = w.getCom<engine::Slider>(path)) {
        bar->setRange(0.0f, static_cast<float>(std::max<std::int64_t>(max, 0)));
        bar->setValue(static_cast<float>(value));
    }
}
}  // namespace

void UITaoFaFightPanel::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. In that case,
    // as with no arguments, the panel still opens, on an empty TaoFaFightData.
    const auto* given = args.empty() ? nullptr : std::any_cast<TaoFaFightData>(&args.front());
    data_ = given ? *given : TaoFaFightData{};
    if (!given) gameTools::logError("expedition fight opened without a fight reply; nothing to play");
    addClickByPath("btnClose", [this](engine::GameObject&) { onCloseBtnClick(); });
    text(*this, "txtTitle", lang(30146));
    fubenWidgets::largeImage(*this, "imgBg", "lag_zhandou_bg101");
    ended_ = false;
    isPlayFightEffectAudio_ = false;

    // The target is read from the expedition as it was before the fight. It and the row may be
    // null, so the uses below have fallbacks: 0 soldiers, an empty text, or the index from the
    // data.
    const p_taofa_enemy* target = taofaData::targetAt(data_.oldTaoFaInfo, data_.index);
    const config::Row* row = dataConfigMgr::getCrusadeConfig(data_.oldTaoFaInfo.sid);
    const std::int64_t enemy = target ? target->soldier : 0;
    const std::int64_t soldiers = data_.reply.beforeSoldier;
    const int index = target ? target->index : data_.index;
    battle_ = std::make_unique<SoilderBattle>(*this, root());
    battle_->spawnSoilders(enemy, row ? taofaRows::soldierAnima(*row, index) : std::string(), soldiers);

    // Headers.
    setBar(*this, "nodeEnemy/sliderBlood", target ? target->maxSoldier : 0, enemy);
    text(*this, "nodeEnemy/txtBlood", lang(30147, gameTools::bigNumberConvert(enemy)));
    text(*this, "nodeEnemy/txtName", row ? taofaRows::npcName(*row, index) : std::string());
    text(*this, "nodeEnemy/txtForce", lang(13410, gameTools::bigNumberConvert(target ? target->wuli : 0)));
    text(*this, "nodeEnemy/txtOffice", row ? lang(30148, row->getInt("wave")) : std::string());
    fubenWidgets::atlasSprite(*this, "nodeEnemy/imgHead", "atlas_npchead",
                              row ? taofaRows::npcHead(*row, index) : std::string());
    const PlayerInfo& p = gameDataManager->playerInfo;
    setBar(*this, "nodeSelf/sliderBlood", soldiers, soldiers);
    text(*this, "nodeSelf/txtBlood", lang(30147, gameTools::bigNumberConvert(soldiers)));
    text(*this, "nodeSelf/txtName", p.name);
    text(*this, "nodeSelf/txtForce", lang(13410, gameDataManager->getPlayerWuli()));
    const config::Row* office = t_government[p.grade];
    text(*this, "nodeSelf/txtOffice", office ? lang(office->getInt("officeName")) : std::string());
    fubenWidgets::atlasSprite(*this, "nodeSelf/imgHead", "atlas_zhujue", p.head);

    // The battle starts at once.
    audioMgr->playSound("fight", true);
    battle_->isBreakFight = false;
    battle_->fightStart(data_.reply.iswin ? 1 : 0, taofaData::enemyLoss(data_), data_.reply.lossSoilder);
    startTick(&UITaoFaFightPanel::onUpdate);
}

void UITaoFaFightPanel::onClear() {
    // The battle was given this panel as its host, so it is torn down with the panel; afterwards
    // isFighting() is false and onUpdate() does nothing.
    if (battle_) battle_->clearAllSoilder();
    battle_.reset();
    audioMgr->destroyAllSounds();
}

void UITaoFaFightPanel::onUpdate() {
    if (battle_ && battle_->isFighting()) battle_->update(engine::frameClock->deltaTime());
}

std::shared_ptr<engine::GameObject> UITaoFaFightPanel::instSoilderModel(std::string_view model,
                                                                        engine::GameObject& parent) {
    // The result is null for an empty name and also for an asset that is not a prefab.
    if (model.empty()) return nullptr;
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(
        loadObject(gameDef->ResAnimPrefix + std::string(model), model));
    return prefab ? prefab->instantiate(&parent) : nullptr;
}

void UITaoFaFightPanel::playFightEffectAudio() {
    // One effect sound per opening: start() clears the flag. The digit runs from 1 to 7 with both
    // ends included, so 3 plays fight_effect03.
    if (isPlayFightEffectAudio_) return;
    isPlayFightEffectAudio_ = true;
    std::uniform_int_distribution<int> digit(1, 7);
    audioMgr->playSound("fight_effect0" + std::to_string(digit(gameDataManager->random)));
}

// Only the bar's value moves; its range stays as start() set it.
void UITaoFaFightPanel::showEnemyStrength(std::int64_t value) {
    if (auto* bar = getCom<engine::Slider>("nodeEnemy/sliderBlood")) bar->setValue(static_cast<float>(value));
    text(*this, "nodeEnemy/txtBlood", lang(30147, gameTools::bigNumberConvert(value)));
}

void UITaoFaFightPanel::showSelfStrength(std::int64_t value) {
    if (auto* bar = getCom<engine::Slider>("nodeSelf/sliderBlood")) bar->setValue(static_cast<float>(value));
    text(*this, "nodeSelf/txtBlood", lang(30147, gameTools::bigNumberConvert(value)));
}

void UITaoFaFightPanel::fightEnd() {
    // A second report of the end would otherwise open the result panel again.
    if (ended_) return;
    ended_ = true;
    if (battle_)
        if (auto* bar = getCom<engine::Slider>("nodeSelf/sliderBlood"))
            bar->setValue(static_cast<float>(battle_->curSelfBlood));
    // Written before the outcome is looked at, because a loss then replaces this text with
    // lang(30150); after a win it stays and the enemy's text changes instead.
    text(*this, "nodeSelf/txtBlood",
         lang(30149) + gameTools::bigNumberConvert(gameDataManager->playerInfo.soldier));
    if (data_.reply.iswin)
        text(*this, "nodeEnemy/txtBlood", lang(30150));
    else
        text(*this, "nodeSelf/txtBlood", lang(30150));
    uiMgr->openUI("UITaoFaWinPanel", true, makeArgs(false, data_));
}

void UITaoFaFightPanel::onCloseBtnClick() {
    if (isFighting()) return;
    uiMgr->closeUIConfig("UITaoFaFightPanel");
}

}  // namespace game
