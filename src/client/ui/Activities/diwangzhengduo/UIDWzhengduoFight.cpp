/*
 * Gives the shared duel playback its camp war content. start copies the reply, compiles it into
 * steps and starts DuelPlayback, which calls back through the DuelScript overrides for headers,
 * lines, pictures and counts. Those callbacks read serverData_, cityID_ and teamNames_, so these
 * are set before play. A side or member named "NPC" is a garrison and takes its texts from monster
 * data and the city instead of player data. The natural end and the skip button both go through
 * endFight, and the result comes from the reply, not from the playback.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoFight.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/dwzhengduo/campFightCompiler.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIDWzhengduoFight, .resName = "uiDWzhengduoFight");
GAME_PRELOAD_TEXTS("uiDWzhengduoFight",
                   {{"nodeTitle/txtTitle", 16165}, {"nodeResult/btnClose/txtName", 92302}});

namespace {

// Index 0 is the left side and 1 the right, as in side(). The closing slash lets child paths be
// appended directly.
constexpr std::array<const char*, 2> kSide{"nodeFight/nodeLeft/", "nodeFight/nodeRight/"};

std::string cityName(std::int64_t cityID) {
    const config::Row* row = t_battleCity[cityID];
    return row ? lang(row->getInt("nameid")) : std::string();
}

// Field `n` (1-based) of a garrison member's monster data; "" without it (logged by the model).
std::string monsterField(const p_alliancefight_review_member& m, std::size_t n) {
    // n must be at least 1, since 0 would pass the size check and index before the first field.
    // The member's position is the key to the monster data.
    const std::vector<std::string> data = DwzhengduoData::getMosterData(m.position);
    return data.size() >= n ? data[n - 1] : std::string();
}

// The whole field must be a number: "120" gives 120, while "120a", an empty field or a number too
// large for 64 bits gives 0.
std::int64_t toId(const std::string& field) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    return ec == std::errc() && end == field.data() + field.size() ? v : 0;
}

}  // namespace

void UIDWzhengduoFight::start(const OpenArgs& args) {
    const auto* city = args.size() > 0 ? std::any_cast<std::int64_t>(&args[0]) : nullptr;
    const auto* fight = args.size() > 1 ? std::any_cast<sc_BattleFight>(&args[1]) : nullptr;
    if (!fight) gameTools::logError("UIDWzhengduoFight: opened without a fight reply");
    // Without a reply the window goes on with an empty one, so the code below needs no null
    // checks.
    serverData_ = fight ? *fight : sc_BattleFight{};
    // Set before the team names, because a garrison's team name is looked up from this city.
    cityID_ = city ? *city : 0;
    for (int s = 0; s < 2; ++s)
        teamNames_[static_cast<std::size_t>(s)] =
            isNpc(side(s).name) ? cityName(cityID_) : DwzhengduoData::getTeamName(side(s).area);

    addClickByPath("nodeTitle/btnSkip", [this](engine::GameObject&) { onClickBtnSkip(); });
    addClickByPath("nodeResult/btnClose", [this](engine::GameObject&) { closeSelf(); });

    // The fight view; the playback starts with the next frame.
    setShown(*this, "nodeResult", false);
    setShown(*this, "nodeTitle/btnSkip", true);
    // DuelScript is a private base, so the conversion to it has to be made here, inside the class;
    // make_unique could not do it itself.
    playback_ = std::make_unique<duel::DuelPlayback>(this, static_cast<duel::DuelScript&>(*this),
                                                     duelRules::kCampWar);
    playback_->bind();
    playback_->showBackdrop(true);
    playback_->showStageBackgrounds(true);
    playback_->showSides(true, true);
    playback_->play(serverData_.left, serverData_.right, compileCampFight(serverData_));
}

void UIDWzhengduoFight::onClear() {
    if (playback_) playback_->stop();
    playback_.reset();
    // The shake runs apart from the playback, so stopping the playback does not end it; it is
    // killed here separately.
    if (shake_) engine::tweens->kill(shake_);
    shake_ = {};
}

void UIDWzhengduoFight::showResult() {
    setShown(*this, "nodeTitle/btnSkip", false);
    setShown(*this, "nodeResult", true);
    if (playback_) {
        playback_->showBackdrop(false);
        playback_->showSides(false, true);
    }
    const bool won = serverData_.iswin;
    setShown(*this, "nodeResult/imgWin", won);
    setShown(*this, "nodeResult/imgLose", !won);
    setText(*this, "nodeResult/txtResult", lang(won ? 16160 : 16162));
    setText(*this, "nodeResult/txtScore", lang(16161, std::to_string(serverData_.score)));
}

void UIDWzhengduoFight::onClickBtnSkip() {
    endFight();
}

void UIDWzhengduoFight::endFight() {
    // The playback is gone once onClear has reset it; a late call then does nothing.
    if (!playback_) return;
    // Stopped before the result panel appears, so that no further step plays behind it. showResult
    // still uses playback_, so the object itself stays until onClear.
    playback_->stop();
    showResult();
    playback_->log().clear();
    playback_->showStageBackgrounds(false);
}

void UIDWzhengduoFight::shake() {
    engine::GameObject* root = this->root();
    if (!root) return;
    // The running shake is ended before the rest position is read. A position taken in mid-swing
    // would become the new rest, and quick hits would push the window away step by step.
    if (shake_) engine::tweens->kill(shake_, true);
    const engine::Vec3 rest = root->position();
    engine::GameObjectRef node = root->ref();
    // 0.3 s, 30 units up and down, dying away; nothing sideways.
    shake_ = engine::tweens->value(
        0, 1, 0.3,
        [node, rest](float v) {
            // The sine makes five full swings while its height falls to zero: at v = 0.05 the
            // offset is 30 * 0.95 * 1 = 28.5 units. At v = 1 the offset is exactly 0, so no
            // rounding remainder is left. The node is looked up through its ref each time, because
            // it may be gone before the tween ends.
            if (engine::GameObject* n = node.get())
                n->setPosition(
                    {rest.x,
                     rest.y +
                         (v >= 1 ? 0.0f : 30.0f * (1 - v) * std::sin(v * 10 * std::numbers::pi_v<float>)),
                     rest.z});
        },
        engine::Ease::Linear);
}

// ---- names ---------------------------------------------------------------------------------------

std::string UIDWzhengduoFight::sideName(int s) const {
    const p_alliancefight_review_alliance& a = side(s);
    if (!isNpc(a.name)) return a.name;
    // A garrison's team is named after its first member's position; a side without members has an
    // empty name.
    return a.members.empty() ? std::string() : DwzhengduoData::getMosterName(a.members.front().position);
}

std::string UIDWzhengduoFight::memberName(const p_alliancefight_review_member& m) {
    // Field 1 of the monster data is a language id, not the name itself.
    if (isNpc(m.name)) return lang(toId(monsterField(m, 1)));
    return duel::retainerName(m.menkeID);
}

std::string UIDWzhengduoFight::memberPicture(const p_alliancefight_review_member& m) {
    return isNpc(m.name) ? monsterField(m, 3) : duel::retainerImage(m.menkeID, m.name);
}

std::string UIDWzhengduoFight::memberTitle(const p_alliancefight_review_member& m) {
    // Garrison titles come from field 8 of the monster data, player titles from menkeID_extra;
    // both are keys of t_menkeTitle, and a key without a row gives an empty title.
    const std::int64_t title = isNpc(m.name) ? toId(monsterField(m, 8)) : m.menkeID_extra;
    const config::Row* row = t_menkeTitle[title];
    return row ? lang(row->getInt("nameid")) : std::string();
}

// ---- the playback's texts -----------------------------------------------------------------------

void UIDWzhengduoFight::fillHeader(int s) {
    const p_alliancefight_review_alliance& a = side(s);
    const std::string at = kSide[static_cast<std::size_t>(s)];
    const bool npc = isNpc(a.name);
    setText(*this, at + "nodeInfo/txtCamp",
            npc ? cityName(cityID_) : lang(16151, teamNames_[static_cast<std::size_t>(s)]));
    setShown(*this, at + "nodeInfo/imgCamp", a.area != 0);
    if (a.area != 0)
        if (auto* img = getCom<engine::Image>(at + "nodeInfo/imgCamp")) {
            // Area 1 takes the first badge and any other area except 0 the second. The sprite is
            // assigned only after it loads, so a failed load keeps the image as it was.
            const char* sprite = a.area == 1 ? "camp1" : "camp2";
            if (loadSprite("atlas_uicitybattle", sprite)) img->sprite = sprite;
        }
    setText(*this, at + "nodeInfo/txtName", sideName(s));
    // The header opens with the full team, such as 5 of 5; later counts come from the playback
    // through showCount.
    const int count = static_cast<int>(a.members.size());
    showCount(s, count, count);
}

std::array<std::string, 2> UIDWzhengduoFight::openingLines() {
    return {lang(16153, teamNames_[0], sideName(0)),
            lang(isNpc(side(1).name) ? 16234 : 16154, teamNames_[1], sideName(1))};
}

void UIDWzhengduoFight::showFighter(int s, const DuelStep& step) {
    const std::string at = kSide[static_cast<std::size_t>(s)];
    setText(*this, at + "nodeName/txtName", memberName(step.info->m));
    duel::showPicture(*this, getObj(at + "imgFigure"), memberPicture(step.info->m));
}

std::string UIDWzhengduoFight::dispatchLine(int s, const DuelStep& step) {
    const p_alliancefight_review_member& m = step.info->m;
    std::string line;
    if (isNpc(m.name)) {
        line = lang(16235, DwzhengduoData::getMosterName(m.position), memberName(m));
    } else {
        // The side's fightpower serves as the key into t_palace here. Zero, a negative value or a
        // key without a row leaves the title part empty.
        const std::int64_t palace = side(s).fightpower;
        const config::Row* row = palace > 0 ? t_palace[palace] : nullptr;
        const std::string title = row ? lang(16164, lang(row->getInt("nameid"))) : std::string();
        line = lang(16155, teamNames_[static_cast<std::size_t>(s)], title, m.name, memberName(m),
                    gameTools::bigNumberConvert(step.hp_max));
    }
    // addition_office is divided by 100 before formatting, so 250 goes to percentText as 2.5.
    // Without a bonus a single space is added instead.
    return line + (m.addition_office > 0 ? lang(16163, duel::percentText(m.addition_office / 100.0)) : " ");
}

std::string UIDWzhengduoFight::strikeLine(int s, const DuelStep& own, const DuelStep& enemy, int which) {
    if (own.typeout == duelOut::kKnockedOut) return std::string();
    if (which == 1)
        return lang(isNpc(enemy.info->m.name) ? 16233 : 16157, teamNames_[static_cast<std::size_t>(1 - s)],
                    memberName(enemy.info->m));
    return lang(16158, memberName(own.info->m), own.wins + 1);
}

std::string UIDWzhengduoFight::endLine(int s) {
    const bool ownNpc = isNpc(side(s).name), otherNpc = isNpc(side(1 - s).name);
    // The special texts are for a fight with exactly one garrison: 16237 when this side is the
    // garrison, 16238 when the other is. Two players or two garrisons share 16159. This side's
    // names go first in all three.
    const int id = ownNpc && !otherNpc ? 16237 : otherNpc && !ownNpc ? 16238 : 16159;
    return lang(id, teamNames_[static_cast<std::size_t>(s)], sideName(s),
                teamNames_[static_cast<std::size_t>(1 - s)], sideName(1 - s));
}

void UIDWzhengduoFight::showCount(int s, int remaining, int total) {
    setText(*this, std::string(kSide[static_cast<std::size_t>(s)]) + "nodeInfo/txtCount",
            lang(16152, remaining, total));
}

std::string UIDWzhengduoFight::memberRow(int, const p_alliancefight_review_member& member) {
    // A member without a title keeps the brackets, with nothing between them.
    return stringFormat("【%s】%s", memberTitle(member), memberName(member));
}

}  // namespace game
