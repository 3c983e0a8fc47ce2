#pragma once
// Line-ups, logs and a one-line picture of compiled steps for the team duel tests of both wars
// (the alliance war's meetings, the camp war's fights), and what their replay windows show.

#include "client/gameData/alliance/teamDuelCompiler.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Components.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct DuelMember {
    std::int32_t sid;
    std::int64_t hp;
    std::int32_t count = 2;
    std::int32_t extraSid = 0;  // the alliance war's ambush retainer; the camp war's retainer title
    std::int64_t extraHp = 0;
    std::int32_t box = 0;
    std::int32_t office = 0;
    std::int32_t inc = 0;
    std::int32_t dec = 0;
    std::int32_t position = 0;  // the alliance position; a camp garrison member's monster code
    std::string name = "";      // "" gives "m<sid>"
};

inline game::p_alliancefight_review_alliance duelSide(const std::vector<DuelMember>& ms,
                                                      std::string name = "side", std::int32_t area = 1,
                                                      std::int64_t fightpower = 0) {
    game::p_alliancefight_review_alliance a;
    a.name = std::move(name);
    a.area = area;
    a.fightpower = fightpower;
    for (const DuelMember& m : ms) {
        game::p_alliancefight_review_member r;
        r.name = m.name.empty() ? "m" + std::to_string(m.sid) : m.name;
        r.position = m.position;
        r.menkeID = m.sid;
        r.fightpower = m.hp;
        r.fightCount = m.count;
        r.menkeID_extra = m.extraSid;
        r.fightpower_extra = m.extraHp;
        r.usedItems = m.box;
        r.addition_office = m.office;
        r.addition_inc = m.inc;
        r.addition_dec = m.dec;
        a.members.push_back(r);
    }
    return a;
}

inline std::vector<game::p_alliancefight_review_log> duelLogs(
    const std::vector<std::pair<std::int64_t, std::int64_t>>& hp) {
    std::vector<game::p_alliancefight_review_log> out;
    for (auto [a, b] : hp) {
        game::p_alliancefight_review_log l;
        l.fightpower1 = a;
        l.fightpower2 = b;
        out.push_back(l);
    }
    return out;
}

// "sid in/out hp>next w<wins> [x] i<item> max<hp_max>"
inline std::string describeDuelStep(const game::DuelStep& s) {
    return std::to_string(s.info->menkeID) + " " + std::to_string(s.typein) + "/" +
           std::to_string(s.typeout) + " " + std::to_string(s.hp) + ">" + std::to_string(s.hp_next) + " w" +
           std::to_string(s.wins) + (s.extra ? " x" : "") + " i" + std::to_string(s.info->item) + " max" +
           std::to_string(s.hp_max);
}

inline std::vector<std::string> duelScript(const game::CompiledDuels& c) {
    std::vector<std::string> out;
    for (const game::DuelPair& p : c.steps)
        out.push_back(describeDuelStep(p.left) + " | " + describeDuelStep(p.right));
    return out;
}

}  // namespace test

// ---- the replay windows' stage, as the player sees it ----

namespace test {

// The battle log's lines as shown (colour tags kept), oldest first.
inline std::vector<std::string> duelLogLines(game::UIBase& w) {
    std::vector<std::string> out;
    engine::GameObject* content = w.getObj("nodeFight/nodeLog/View/Content");
    if (!content) return out;
    for (const auto& row : content->children()) {
        if (row->name() != "nodeRow" || !row->activeSelf()) continue;
        engine::GameObject* line = row->find("txtLine");
        auto* t = line ? line->getComponent<engine::Text>() : nullptr;
        if (t) out.push_back(t->text);
    }
    return out;
}

// What a node shows: its text, or "" while it (or a parent) is hidden.
inline std::string shownText(game::UIBase& w, const std::string& path) {
    engine::GameObject* n = w.getObj(path);
    if (!n || !n->activeInHierarchy()) return "";
    auto* t = n->getComponent<engine::Text>();
    return t ? t->text : "";
}

// Runs frames and keeps, for each watched path, the values it showed, each change once.
class StageWatch {
public:
    StageWatch(game::UIBase& w, std::vector<std::string> paths) : w_(w), paths_(std::move(paths)) { look(); }
    void look() {
        for (const std::string& p : paths_) {
            const std::string v = shownText(w_, p);
            std::vector<std::string>& seen = seen_[p];
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
    }
    // Calls frame() until done() (or the time runs out); the time it took.
    double runUntil(const std::function<void()>& frame, const std::function<bool()>& done, double dt = 0.02,
                    double limit = 120) {
        double t = 0;
        while (!done() && t < limit) {
            frame();
            t += dt;
            look();
        }
        return t;
    }
    const std::vector<std::string>& seen(const std::string& path) { return seen_[path]; }

private:
    game::UIBase& w_;
    std::vector<std::string> paths_;
    std::map<std::string, std::vector<std::string>> seen_;
};

}  // namespace test
