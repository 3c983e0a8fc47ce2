/*
 * Drives a window that switches between a result panel and a playback of the same meeting. start
 * copies the two opening arguments and builds the playback, showFight hides the panel and hands
 * the playback both sides with a freshly compiled duel, and the playback's end leads back to
 * showResult. In between, the DuelScript overrides supply texts and pictures from serverData_ and
 * the arguments they are given. Side 0 is the left alliance and side 1 the right one throughout.
 * playback_ lives from start to onClear, so methods that can run outside that span test it first.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightReview.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

using allianceRules::positionName;
using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightReview, .resName = "uiLianMengCrossFightReview");
// These captions are bound to node paths under the window's resource name, which is why start sets
// none of them.
GAME_PRELOAD_TEXTS("uiLianMengCrossFightReview", {{"nodeTitle/txtTitle", 30731},
                                                  {"nodeResult/btnReview/txtName", 92300},
                                                  {"nodeResult/btnRank/txtName", 92301}});

namespace {

// Indexed by side. The trailing slash lets callers append a path such as "nodeInfo/txtName"
// directly.
constexpr std::array<const char*, 2> kSide{"nodeFight/nodeLeft/", "nodeFight/nodeRight/"};

// Text 30792 stands in both for an id of 0 or less, which is not looked up at all, and for an id
// without a row.
std::string itemName(std::int32_t sid) {
    const config::Row* row = sid > 0 ? t_item[sid] : nullptr;
    return row ? lang(row->getInt("nameid")) : lang(30792);
}

}  // namespace

void UIAllianceCrossFightReview::start(const OpenArgs& args) {
    serverData_ = {};
    result_ = {};
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
    // or wrong argument is logged, leaves the defaults set above, and the window still opens. The
    // second argument is examined only when the first one fits.
    if (const auto* reply = args.empty() ? nullptr : std::any_cast<sc_AllianceFightReview>(&args[0])) {
        serverData_ = *reply;
        const auto* result = args.size() > 1 ? std::any_cast<AllianceFightReviewResult>(&args[1]) : nullptr;
        if (result)
            result_ = *result;
        else
            gameTools::logError("UIAllianceCrossFightReview: opened without the meeting's result");
    } else {
        gameTools::logError("UIAllianceCrossFightReview: opened without a review reply");
    }
    // The window goes in twice: as the UI whose nodes are used and as the script asked for texts.
    // DuelScript is a private base, so this conversion has to happen inside the class.
    playback_ = std::make_unique<duel::DuelPlayback>(this, static_cast<duel::DuelScript&>(*this),
                                                     duelRules::kAllianceWar);
    playback_->bind();
    addClickByPath("nodeTitle/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeResult/btnReview", [this](engine::GameObject&) { showFight(); });
    addClickByPath("nodeResult/btnRank", [this](engine::GameObject&) { onClickRank(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // The stage backgrounds stay hidden until the first playback.
    playback_->showStageBackgrounds(false);
    showResult();
}

// The playback was given this window as its script, so it is stopped before it is destroyed.
// Resetting the pointer also turns a later showFight into a no-op.
void UIAllianceCrossFightReview::onClear() {
    if (playback_) playback_->stop();
    playback_.reset();
}

// Runs from start and again when a playback finishes, so it has to take back what showFight
// switched on: the backdrop and both sides.
void UIAllianceCrossFightReview::showResult() {
    setShown(*this, "nodeResult", true);
    if (playback_) {
        playback_->showBackdrop(false);
        playback_->showSides(false, false);
    }
    const bool won = result_.iswin == 1;
    setShown(*this, "nodeResult/imgWin", won);
    setShown(*this, "nodeResult/imgLose", !won);
    // isOther matters only together with a win: the texts then name both winnerName and enemyName,
    // while a plain win names enemyName alone. Any iswin other than 1 takes the last branch
    // whatever isOther holds, and that branch shares score text 30785 with the plain win.
    if (won && result_.isOther) {
        setText(*this, "nodeResult/txtResult", lang(30782, result_.winnerName, result_.enemyName));
        setText(*this, "nodeResult/txtScore", lang(30783, result_.winnerName, result_.score));
    } else if (won) {
        setText(*this, "nodeResult/txtResult", lang(30784, result_.enemyName));
        setText(*this, "nodeResult/txtScore", lang(30785, result_.score));
    } else {
        setText(*this, "nodeResult/txtResult", lang(30786));
        setText(*this, "nodeResult/txtScore", lang(30785, result_.score));
    }
}

void UIAllianceCrossFightReview::showFight() {
    if (!playback_) return;
    setShown(*this, "nodeResult", false);
    playback_->showBackdrop(true);
    playback_->showStageBackgrounds(true);
    playback_->showSides(true, true);
    // The steps are compiled from serverData_ on each press and nothing is written back to it, so
    // a replay starts from the same input as the first run.
    playback_->play(serverData_.left, serverData_.right,
                    compileTeamDuel(serverData_.left, serverData_.right, serverData_.logs));
}

void UIAllianceCrossFightReview::onClickRank() {
    // The reply handler captures nothing, so it does not depend on this window still being there
    // when the answer arrives.
    gameTools::sendMsg(cs_AllianceFightRank(31, result_.allianceID), [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_AllianceFightRank>(data))
            uiMgr->openUIWith(allianceFightKeys::kRank, true, *reply);
    });
}

// ---- the playback's texts -----------------------------------------------------------------------

void UIAllianceCrossFightReview::fillHeader(int s) {
    const p_alliancefight_review_alliance& a = side(s);
    const std::string at = kSide[static_cast<std::size_t>(s)];
    // The size fills both slots of text 30787, remaining and total: a side of 20 starts as 20 and
    // 20. showCount later rewrites the same node as members drop out.
    const int count = static_cast<int>(a.members.size());
    setText(*this, at + "nodeInfo/txtServer", lang(30750, a.area));
    setText(*this, at + "nodeInfo/txtName", "【" + a.name + "】");
    setText(*this, at + "nodeInfo/txtCount", lang(30787, count, count));
}

// Both alliances' lines take the left one's text: the ranking caption the right line could borrow
// is filled with a server area and a name, and would show the alliance's power as its area.
std::array<std::string, 2> UIAllianceCrossFightReview::openingLines() {
    return {lang(30799, serverData_.left.name, std::to_string(serverData_.left.fightpower)),
            lang(30799, serverData_.right.name, std::to_string(serverData_.right.fightpower))};
}

void UIAllianceCrossFightReview::showFighter(int s, const DuelStep& step) {
    const std::string at = kSide[static_cast<std::size_t>(s)];
    setText(*this, at + "nodeName/txtName", step.info->m.name);
    duel::showPicture(*this, getObj(at + "imgFigure"),
                      duel::retainerImage(step.info->menkeID, step.info->m.name));
}

// Builds one sentence from optional parts. A member with position 0 gets an empty position and a
// bare full stop in the office slot. The box part stays empty unless addition_inc is above 0.
std::string UIAllianceCrossFightReview::dispatchLine(int s, const DuelStep& step) {
    const p_alliancefight_review_member& m = step.info->m;
    const std::string position = m.position > 0 ? positionName(m.position) : std::string();
    // The two bonuses come in different scales and both reach percentText as percent: an
    // addition_office of 1500 gives 15.0, and further down a buff1 of 0.15 gives 15.0 as well.
    const std::string office =
        m.position > 0 ? lang(30790, positionName(m.position), duel::percentText(m.addition_office / 100.0))
                       : "。";
    const std::string box =
        m.addition_inc > 0 ? lang(30791, itemName(step.info->item), duel::percentText(step.buff1 * 100)) : "";
    return lang(30789, side(s).name, position, m.name, duel::retainerName(step.info->menkeID), office, box,
                gameTools::bigNumberConvert(step.hp_max));
}

std::string UIAllianceCrossFightReview::strikeLine(int, const DuelStep& own, const DuelStep& enemy,
                                                   int which) {
    const std::string name = duel::retainerName(own.info->menkeID);
    if (which == 1)
        return own.typeout == duelOut::kKnockedOut
                   ? std::string()
                   : lang(30794, name, duel::retainerName(enemy.info->menkeID),
                          duel::retainerName(enemy.info->menkeID));
    if (own.typeout == duelOut::kLeaves)
        return own.wins == 0 ? lang(30795, name) : lang(30796, name, own.wins + 1);
    if (own.typeout == duelOut::kStays)
        return lang(30797, name, own.wins + 1, gameTools::bigNumberConvert(own.hp_next));
    return std::string();
}

std::string UIAllianceCrossFightReview::endLine(int s) {
    return lang(30798, side(s).name);
}

// The sides carry only their names: the loser of a logged meeting, or the opponent of the own
// one, is enemyName; iswin tells whether the side opposite it won.
std::optional<int> UIAllianceCrossFightReview::winner() {
    const std::string& enemy = result_.enemyName;
    const bool leftIsEnemy = side(0).name == enemy, rightIsEnemy = side(1).name == enemy;
    // Equal flags mean that the name matches neither side or both, and in both cases no winner can
    // be told.
    if (leftIsEnemy == rightIsEnemy) {
        gameTools::logWarning("UIAllianceCrossFightReview: the result's alliance \"" + enemy +
                              "\" names neither side alone");
        return std::nullopt;
    }
    // With enemyName on the left, enemySide is 0: an iswin of 1 gives 1 - 0 = 1, the right side,
    // and any other value gives 0, the left one.
    const int enemySide = leftIsEnemy ? 0 : 1;
    return result_.iswin == 1 ? 1 - enemySide : enemySide;
}

void UIAllianceCrossFightReview::showCount(int s, int remaining, int total) {
    setText(*this, std::string(kSide[static_cast<std::size_t>(s)]) + "nodeInfo/txtCount",
            lang(30787, remaining, total));
}

std::string UIAllianceCrossFightReview::memberRow(int, const p_alliancefight_review_member& member) {
    return stringFormat("【%s】%s", positionName(member.position), member.name);
}

}  // namespace game
