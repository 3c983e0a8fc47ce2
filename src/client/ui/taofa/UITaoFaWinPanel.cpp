/*
 * Shows how an expedition fight or a sweep ended and hands control back when it closes. start
 * picks one of three nodes (win, sweep or defeat) and bindLines fills the rewards for the first
 * two. A sweep's layout is computed a moment later, and closing is blocked until that is done.
 * Closing after a fight also closes the fight panel and lets the main window move on.
 */
#include "client/ui/taofa/UITaoFaWinPanel.h"

#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/taofa/UITaoFaMain.h"
#include "client/ui/taofa/taofaRows.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

#include <algorithm>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UITaoFaWinPanel, .resName = "uiTaoFaWinPanel", .uiLayerType = UILayerType::Dialog);

namespace {

// Gives an empty name for a sid without a row, so the reward line still appears with its amount.
std::string nameOf(const config::TableRef& table, std::int64_t sid, const char* column) {
    const config::Row* row = table[sid];
    return row ? lang(row->getInt(column)) : std::string();
}

// The list is flat, with sid and amount taking turns: {101, 5, 102, 8} gives two lines, while
// {101, 5, 102} gives one because the incomplete pair is dropped. Testing i + 1 against the size
// also keeps an empty list from being read.
void pairLines(std::vector<std::string>& out, const std::vector<std::int32_t>& list, std::int64_t format,
               const config::TableRef& table, const char* column) {
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        out.push_back(lang(format, nameOf(table, list[i], column), static_cast<std::int64_t>(list[i + 1])));
}

}  // namespace

std::vector<std::string> UITaoFaWinPanel::describedAwards(const p_award& award) {
    std::vector<std::string> out;
    pairLines(out, award.wifeMeiLi, 30170, t_confidante, "name");
    pairLines(out, award.menkeBookExp, 30171, t_menke, "nameid");
    pairLines(out, award.menkeSkillExp, 30172, t_menke, "nameid");
    return out;
}

void UITaoFaWinPanel::start(const OpenArgs& args) {
    bIsOneKey_ = args.size() >= 1 && std::any_cast<bool>(&args[0]) && std::any_cast<bool>(args[0]);
    addClickByPath("mask", [this](engine::GameObject&) { onCloseBtnClick(); });
    // Set before the early returns, so the panel can be closed after a defeat or a missing reply
    // too.
    isCouldClosePanel_ = true;
    boxes_.clear();
    for (const char* node : {"nodeWin", "nodeOneKey", "nodeFail"}) shown(*this, node, false);
    // The second argument is either a fight or a sweep reply; the cast that does not match its
    // type gives null, and that decides the branch below.
    const auto* fight = args.size() >= 2 ? std::any_cast<TaoFaFightData>(&args[1]) : nullptr;
    const auto* sweep = args.size() >= 2 ? std::any_cast<sc_taofa_onekey_fight>(&args[1]) : nullptr;
    if (!fight && !sweep) {
        gameTools::logError("expedition result opened without a fight or sweep reply");
        return;
    }
    isWin_ = sweep ? true : fight->reply.iswin;
    if (!isWin_) {
        shown(*this, "nodeFail", true);
        text(*this, "nodeFail/txtDesc", lang(30163));
        return;
    }
    if (sweep) {
        shown(*this, "nodeOneKey", true);
        text(*this, "nodeOneKey/view/content/txtDesc", lang(30167, sweep->totalWave));
        bindLines("nodeOneKey/view/content", sweep->zhengji, sweep->score, sweep->award);
        isCouldClosePanel_ = false;
        auto weak = weak_from_this();
        // The delayed callback sizes the scroll content from the lines and boxes actually created,
        // and only then allows closing. It checks the window again because it may be gone by then.
        engine::tweens->delay(kSweepLayoutDelay, [weak] {
            auto w = std::static_pointer_cast<UITaoFaWinPanel>(weak.lock());
            if (!w || !w->isOpen()) return;
            const std::string at = "nodeOneKey/view/content";
            engine::GameObject* column = w->getObj(at + "/lines/content");
            const float lines = static_cast<float>(column ? column->children().size() : 0);
            const float linesHeight = lines * 40.0f;
            // Rounds up to rows of five: 12 boxes give (12 + 4) / 5 = 3 rows, or 360 high. With 10
            // lines of 40 the content becomes 95 + 400 + 360 = 855; shorter content is kept at
            // 713.
            const float boxRows = static_cast<float>((w->boxes_.size() + 4) / 5);
            const float boxHeight = boxRows * 120.0f;
            if (engine::GameObject* boxes = w->getObj(at + "/boxes"))
                boxes->setPosition({0.0f, -(linesHeight + 80.0f), 0.0f});
            if (engine::GameObject* content = w->getObj(at))
                content->setSize({720.0f, std::max(713.0f, 95.0f + linesHeight + boxHeight)});
            w->isCouldClosePanel_ = true;
        });
        return;
    }
    shown(*this, "nodeWin", true);
    const config::Row* row = dataConfigMgr::getCrusadeConfig(fight->oldTaoFaInfo.sid);
    const p_taofa_enemy* target = taofaData::targetAt(fight->oldTaoFaInfo, fight->index);
    // Falls back to the tapped place when the old state has no entry for it.
    const int index = target ? target->index : fight->index;
    text(*this, "nodeWin/txtDesc",
         row ? lang(30164, row->getInt("wave"), taofaRows::npcName(*row, index)) : std::string());
    bindLines("nodeWin", fight->reply.zhengji, fight->reply.score, fight->reply.award);
    gameTools::CheckLevelUp();
}

// Shared by the win and sweep views, whose nodes both hold "lines" and "boxes". Achievement comes
// first, then score, then the described awards.
void UITaoFaWinPanel::bindLines(const std::string& node, std::int32_t zhengji, std::int32_t score,
                                const p_award& award) {
    fubenWidgets::clearRows(*this, node + "/lines");
    std::vector<std::string> lines = {lang(30166, zhengji), lang(30165, score)};
    for (std::string& l : describedAwards(award)) lines.push_back(std::move(l));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (engine::GameObject* line = fubenWidgets::addRow(*this, node + "/lines", i))
            text(*this, "txtLine", lines[i], line);
    engine::GameObject* row = getObj(node + "/boxes");
    if (!row) return;
    for (const AwardItem& a : taofaData::boxedAwards(award))
        boxes_.push_back(
            loadAwardBox(row, a.type, a.sid.value_or(0), a.num.value_or(0), [](engine::GameObject&) {}));
}

void UITaoFaWinPanel::onClear() {
    boxes_.clear();
}

// Ignores taps while the sweep layout is pending. After a win the main window slides the old
// targets out; after a defeat it simply redraws.
void UITaoFaWinPanel::onCloseBtnClick() {
    if (!isOpen() || !isCouldClosePanel_) return;
    // Both flags are copied before the close, so the steps after it do not read members of a
    // closed window.
    const bool afterFight = !bIsOneKey_;
    const bool won = isWin_;
    uiMgr->closeUIConfig("UITaoFaWinPanel");
    if (!afterFight) return;
    uiMgr->closeUIConfig("UITaoFaFightPanel");
    if (auto main = uiMgr->getUIAs<UITaoFaMain>("UITaoFaMain")) {
        if (won)
            main->doRemoveEffect();
        else
            main->bindPanel();
    }
}

}  // namespace game
