/*
 * Does the trial window's calculations: it turns the fight text into turns, life into percentages,
 * and the held retainers into a sorted pick list. Places keeps the three chosen candidates, and
 * its placedSids is the form candidates() takes for the retainers to leave out, so a list built
 * before a pick or a tap is out of date after it. Prices and daily counts are read from the table
 * and the player's state at each call.
 */
#include "client/gameData/shilianzhidi/provingData.h"

#include "client/common/checkedMath.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace game::provingData {

namespace {

// The whole text must be one number: "", "12a", "+5" and a value beyond 64 bits all give none.
std::optional<std::int64_t> readNumber(std::string_view v) {
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return out;
}

// "12.5" from tenths 125; "12" from 120.
std::string tenthsText(std::int64_t tenths) {
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += "." + std::to_string(std::llabs(tenths % 10));
    return out;
}

}  // namespace

std::vector<Turn> parseFightWarString(std::string_view text) {
    std::vector<Turn> out;
    // Not cleared after a turn is stored, so a key missing from the next turn keeps its last
    // value: after a turn of 3 against 8, "hurt=30;defGuestLife=50" alone is again 3 against 8.
    Turn current;
    bool sideSet = false;
    std::size_t at = 0;
    while (at <= text.size()) {
        // Without a further ";" find gives npos, which min turns into the text's length; the last
        // entry is then read and at passes the end, stopping the loop.
        const std::size_t end = std::min(text.find(';', at), text.size());
        const std::string_view entry = text.substr(at, end - at);
        at = end + 1;
        if (entry.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos) {
            gameTools::logError("trial fight: entry \"" + std::string(entry) + "\" has no value; skipped");
            continue;
        }
        const std::string_view key = entry.substr(0, eq);
        const std::string_view value = entry.substr(eq + 1);
        if (value == "true" || value == "false") {
            current.playerAttacks = value == "true";
            sideSet = true;
            continue;
        }
        // Tested before the number is read, so an unknown key with a text value is passed over
        // without an error in the log.
        const bool numeric =
            key == "attGuestSid" || key == "defGuestSid" || key == "hurt" || key == "defGuestLife";
        if (!numeric) continue;
        const std::optional<std::int64_t> n = readNumber(value);
        if (!n) {
            gameTools::logError("trial fight: entry \"" + std::string(entry) + "\" holds no number; skipped");
            continue;
        }
        if (key == "attGuestSid") current.attacker = static_cast<std::int32_t>(*n);
        if (key == "defGuestSid") current.defender = static_cast<std::int32_t>(*n);
        if (key == "hurt") current.hurt = *n;
        if (key == "defGuestLife") {
            current.lifeAfter = *n;
            // The turn is copied here as it stands, so its other numbers must come before
            // defGuestLife in the text.
            if (sideSet) out.push_back(current);
        }
    }
    return out;
}

std::string startPercent(std::int64_t life, std::int64_t maxLife) {
    if (maxLife <= 0) return "0";
    // 1 of 3 is 333.33 tenths, raised to 334 and shown as "33.4". Taking off 1e-9 first keeps a
    // quotient a hair above a whole tenth from gaining a full one.
    const double tenths = std::ceil(static_cast<double>(life) * 1000.0 / static_cast<double>(maxLife) - 1e-9);
    return tenthsText(static_cast<std::int64_t>(tenths));
}

std::string turnPercent(std::int64_t life, std::int64_t maxLife) {
    if (maxLife <= 0) return "0";
    // Lowered, so 5 of 1000 shows "0" here while startPercent gives "0.5".
    return std::to_string(static_cast<std::int64_t>(
        std::floor(static_cast<double>(life) * 100.0 / static_cast<double>(maxLife))));
}

std::vector<Candidate> candidates(const std::vector<p_proving_war>& lives,
                                  const std::vector<std::int32_t>& placed) {
    std::vector<Candidate> out;
    for (const Menke* m :
         menkeData->getMenkeList([](const Menke& m) { return !m.isLiufang && m.level >= kMinLevel; })) {
        if (std::find(placed.begin(), placed.end(), m->sid) != placed.end()) continue;
        Candidate c;
        c.sid = m->sid;
        c.maxLife = static_cast<std::int64_t>(m->totalBookValue);
        c.life = c.maxLife;
        for (const Book& b : m->books) c.aptitude += b.value;
        for (const p_proving_war& w : lives)
            if (w.guestSid == m->sid) {
                // Both values are replaced together so that life and maxLife stay on one scale; if
                // a sid comes twice in lives, the last record counts.
                c.maxLife = w.maxLife;
                c.life = w.life;
            }
        // Set after the override, so a recorded life of 0 marks the retainer as fallen.
        c.alive = c.life > 0;
        out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        // A fallen 900 sorts behind a living 500 and 300; equal aptitudes keep the order of
        // getMenkeList.
        if (a.alive != b.alive) return a.alive;
        return a.aptitude > b.aptitude;
    });
    return out;
}

bool Places::pick(const Candidate& c) {
    // Places count from 1 and slots from 0. Three picks from the start leave toFill at 4, and
    // further picks are refused until tapPlace names a place again.
    if (toFill < 1 || toFill > 3) return false;
    slots[static_cast<std::size_t>(toFill - 1)] = c;
    ++toFill;
    return true;
}

void Places::tapPlace(int place) {
    if (place < 1 || place > 3) return;
    slots[static_cast<std::size_t>(place - 1)].reset();
    toFill = place;
}

std::array<std::int32_t, 3> Places::fightSids() const {
    std::array<std::int32_t, 3> out{};
    // Position matters here: with only place 2 filled by sid 7 this gives -1, 7, -1, while
    // placedSids gives just 7.
    for (std::size_t i = 0; i < 3; ++i) out[i] = slots[i] ? slots[i]->sid : -1;
    return out;
}

std::vector<std::int32_t> Places::placedSids() const {
    std::vector<std::int32_t> out;
    for (const auto& s : slots)
        if (s) out.push_back(s->sid);
    return out;
}

std::string stageTapToast(int stage, int current) {
    // With current at 5, stage 6 is still locked, stage 4 is already cleared, and only 5 gives "".
    if (stage > current) return "前置关卡未解锁";
    if (stage < current) return "关卡已通关";
    return "";
}

std::int64_t refreshCost() {
    const std::int64_t price = dataConfigMgr::getGlobalInt(kRefreshPriceRow);
    const auto& daily = gameDataManager->playerInfo.dailyStates;
    const auto it = daily.find(kRefreshCountState);
    // No entry counts as no refresh made, so the first costs the base price; with 3 made and a
    // price of 20 the next costs 80.
    const std::int64_t made = it == daily.end() ? 0 : it->second;
    // The count is the server's and the price the table's: their product may pass 64 bits.
    return saturatingAdd(saturatingMul(made, price), price);
}

}  // namespace game::provingData
