#pragma once
// The team duel playback that the alliance war's replay and the camp war's battle replay share
// (docs/duel-playback.md). It turns the compiled pairs of steps into two timelines, one a side,
// that every phase lengthens by the same durations, so that the sides stay in step: enter 0.5 s,
// position bonus 1.0, box 2.0, taunt 2.1, strike 3.15 (3.25 for the last pair), leave 0, 0.5 or
// 1.0. The timelines are data (tests and the bench read them); play() hands them to the engine's
// tween bridge as two sequences.
//
// What the two wars show differently (texts, names, pictures, the header, the result panel) is
// asked of the window through DuelScript. The playback owns the battle log and the member lists'
// rows; it touches the stage only through nodes found under the window's prefab at play(), and
// stops both sequences and every log line when it is stopped or destroyed, so nothing of a closed
// window is touched.

#include "client/gameData/alliance/teamDuelCompiler.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace duel {

enum class Phase { Opening, Enter, Bonus, Box, Taunt, Strike, Leave, End };

// One item of a side's timeline: a callback (duration 0) or a linear value tween from `from` to
// `to` (a pause when it updates nothing).
struct Item {
    Phase phase = Phase::Opening;
    int pair = -1;  // the pair it belongs to; -1 for the opening and the end
    double duration = 0;
    float from = 0, to = 0;
    std::function<void(float)> update;
    std::function<void()> call;
};

struct Timeline {
    std::vector<Item> items;
    double length() const;
    // The time the items of one phase of one pair take.
    double length(Phase phase, int pair) const;
};

// Side constants (left, right), in layout units.
struct SideGeometry {
    float x_out, x_center, y_center, x_died, y_died;
};
inline constexpr std::array<SideGeometry, 2> kGeometry{
    {{-390, 180, 200, -390, 400}, {390, -180, 200, 390, 400}}};
inline constexpr std::array<const char*, 2> kLogColour{"#71C0D0", "#FF4B4B"};
inline constexpr std::array<const char*, 2> kListHighlight{"<color=#71C0EEFF>%s</color>",
                                                           "<color=#FF4B4BFF>%s</color>"};
inline constexpr double kLogViewHeight = 268;
inline constexpr double kMemberRowHeight = 36;

// Tactic box sid -> effect slot 1 to 5 (0: none); slot 6 is the common flash, 4 the taunt.
int boxEffectSlot(std::int32_t item);
// A retainer's name by its t_menke row; "" (logged) without the row.
std::string retainerName(std::int32_t sid);
// A fighter's large picture: the worn skin's when `owner` is the player and the retainer is his,
// the t_menke row's default look for anyone else's; "" without the row.
std::string retainerImage(std::int32_t sid, std::string_view owner);
// Shows a large picture on the node's Image (nothing for an empty name or a missing picture).
void showPicture(UIBase& window, engine::GameObject* node, const std::string& image);

// An arrow's or a dispatch line's percent: up to 14 significant digits, no trailing zeros.
std::string percentText(double percent);
// hp x (1 + bonus / 10000), floored, in 128 bits.
std::int64_t withBonus(std::int64_t hp, std::int64_t tenThousandths);

// Paths of the stage under the window's prefab; both replay prefabs use this layout.
struct StagePaths {
    std::array<const char*, 2> side{"nodeFight/nodeLeft", "nodeFight/nodeRight"};
    const char* center = "nodeFight/nodeCenter";
    const char* log = "nodeFight/nodeLog";         // a view: View/Content holding the template nodeRow
    const char* backgrounds = "nodeFight/nodeBg";  // the five stage backgrounds, its children
    const char* infoBackground = "nodeFight/imgInfoBg";
    const char* versus = "nodeFight/imgVs";
};
// Under a side: nodeInfo (the window's header), imgFigure (the portrait, holding nodeItem and the six effect
// nodes), nodeName (fade group, txtName), nodeHp (fade group: sliderHp, txtHp, imgUp/txtUp, imgDown/txtDown),
// imgStreak/txtStreak, listMember (rows with txtName).
inline constexpr std::array<const char*, 6> kEffectNodes{"lm_daoju_sishi",     "lm_daoju_guwu",
                                                         "lm_daoju_liansheng", "lm_daoju_chaofeng",
                                                         "lm_daoju_zhuwei",    "lm_daoju_common"};

// The battle log: a line appears at once; a short sequence of its own then scrolls the newest line
// into view. clear() and stop() end every such sequence, so a line never touches a log that was
// cleared or a window that closed.
class BattleLog {
public:
    BattleLog() = default;
    BattleLog(const BattleLog&) = delete;
    BattleLog& operator=(const BattleLog&) = delete;
    ~BattleLog() = default;  // a line's sequence touches only nodes, which die with the window

    // The view (View/Content with the template nodeRow); null unbinds.
    void bind(engine::GameObject* view);
    void add(const std::string& text, int side);
    void clear();
    void stop();
    std::size_t rowCount() const { return rows_.size(); }
    // The rows' texts as written (colour tags kept), oldest first.
    std::vector<std::string> lines() const;

private:
    engine::GameObjectRef content_, template_;
    std::vector<engine::GameObjectRef> rows_;
    std::vector<engine::TweenHandle> scrolls_;
};

// What the window of a war shows in the places the two wars differ. side: 0 left, 1 right. Each
// shows nothing by default, so a playback builds its timelines without a window (the bench).
class DuelScript {
public:
    virtual ~DuelScript() = default;
    // The side's header for a new playback (server or camp, name, participants).
    virtual void fillHeader(int /*side*/) {}
    virtual std::array<std::string, 2> openingLines() { return {}; }
    // The entering fighter's name label and portrait.
    virtual void showFighter(int /*side*/, const DuelStep& /*step*/) {}
    virtual std::string dispatchLine(int /*side*/, const DuelStep& /*step*/) { return {}; }
    // The strike's result lines: which 1 after its first half-second pause, 2 after the second;
    // empty: none.
    virtual std::string strikeLine(int /*side*/, const DuelStep& /*own*/, const DuelStep& /*enemy*/,
                                   int /*which*/) {
        return {};
    }
    // The last pair's end line of a side whose fighter was not knocked out (the winner's only,
    // when winner() names one whose fighter stands).
    virtual std::string endLine(int /*side*/) { return {}; }
    // The side that won, as the fight's result says; none when unknown. A last fighter that
    // leaves after its permitted wins, or that merely survives the last exchange, is not knocked
    // out: without the result both sides' end lines would claim the win.
    virtual std::optional<int> winner() { return std::nullopt; }
    // The participants line: members still to fight, all members.
    virtual void showCount(int /*side*/, int /*remaining*/, int /*total*/) {}
    virtual std::string memberRow(int /*side*/, const p_alliancefight_review_member& /*member*/) {
        return {};
    }
    // Once a strike, as the hit effect plays.
    virtual void onHit() {}
    // The left timeline's last item.
    virtual void finished() {}
};

class DuelPlayback {
public:
    // window may be null (the bench builds timelines only); it and script outlive the playback.
    DuelPlayback(UIBase* window, DuelScript& script, const DuelRules& rules, StagePaths paths = {});
    DuelPlayback(const DuelPlayback&) = delete;
    DuelPlayback& operator=(const DuelPlayback&) = delete;
    ~DuelPlayback();

    // Fills both sides and the member lists, keeps the compiled pairs and starts both sequences.
    void play(const p_alliancefight_review_alliance& left, const p_alliancefight_review_alliance& right,
              CompiledDuels duels);
    // Keeps the line-ups and the pairs without touching the stage (for build()).
    void prepare(const p_alliancefight_review_alliance& left, const p_alliancefight_review_alliance& right,
                 CompiledDuels duels);
    // The two timelines of the pairs kept.
    std::array<Timeline, 2> build();
    // Stops both side sequences where they are (the log lines too).
    void stop();

    bool playing() const;

    // Finds the stage's nodes under the window's prefab (play() does it again).
    void bind();
    // Between playbacks and during one: each side's header, figure, name label and hp group shown
    // or hidden, the streak badge hidden, the member list back at the top (emptied on request).
    void showSides(bool shown, bool emptyMembers);
    void showBackdrop(bool shown);          // the information background and the versus image
    void showStageBackgrounds(bool shown);  // the five stage backgrounds
    int listPosition(int side) const { return listPositions_[static_cast<std::size_t>(side)]; }
    const std::vector<DuelPair>& steps() const { return steps_; }
    BattleLog& log() { return log_; }
    // Redraws a side's member rows (the highlight follows listPosition).
    void redrawMembers(int side);

private:
    struct SideNodes {
        engine::GameObjectRef root, header, figure, name, nameText, hp, bar, hpText, up, upText, down,
            downText, streak, streakText, list, listContent, itemSlot;
        std::array<engine::GameObjectRef, 6> effects;
        UIBoxPtr box;
    };
    DuelStep& step(int pair, int side);
    DuelStep& enemyOf(int pair, int side);
    const std::vector<p_alliancefight_review_member>& members(int side) const;
    void fillSide(int side);

    // Phases (each appends items of the same durations to both timelines).
    void opening(std::array<Timeline, 2>& t);
    void enter(std::array<Timeline, 2>& t, int n);
    void bonus(std::array<Timeline, 2>& t, int n);
    void box(std::array<Timeline, 2>& t, int n);
    void taunt(std::array<Timeline, 2>& t, int n);
    void strike(std::array<Timeline, 2>& t, int n, bool last);
    void leave(std::array<Timeline, 2>& t, int n);

    // Stage operations (each a no-op for a missing node).
    void showHp(int side, double value, std::int64_t hpMax);
    void showHpNumber(int side, double value);
    void setArrow(int side, bool up, bool shown, double percent);
    void showEffect(int side, int slot, bool shown);
    void hideEffects(int side);
    void placeFighter(int side, float x, bool withName);

    UIBase* window_;
    DuelScript& script_;
    DuelRules rules_;
    StagePaths paths_;
    std::array<SideNodes, 2> nodes_;
    engine::GameObjectRef center_;
    std::array<p_alliancefight_review_alliance, 2> sides_;
    std::vector<DuelPair> steps_;
    std::array<int, 2> listPositions_{1, 1};
    std::array<engine::TweenHandle, 2> seq_{};
    BattleLog log_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the member lists' row callbacks hold it weakly
};

}  // namespace duel

}  // namespace game
