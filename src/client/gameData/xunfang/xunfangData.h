#pragma once
// The visit model: the last visit state the server sent (stamina with its cap and running
// period, fortune with its running period), the two period lengths, and the four switches of the
// visit window and its relief panel. The server decides everything; the model only counts down
// to the next stamina point and, while the visit window is open, asks for the state again once a
// period has run out.
//
// Times are the engine clock's real time since start, in seconds.

#include "client/gameData/requestBackoff.h"
#include "client/message/xunfang/xunfangMsgs.h"
#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace game {

namespace config {
class Row;
}

class XunfangData {
public:
    double powerIncTime = 0;   // t_global 39
    double fotuneIncTime = 0;  // t_global 45
    bool isAutoMoney = false;  // lasting state 10015 == 1
    bool isAutoFood = false;   // lasting state 10014 == 1
    bool isAutoXunfang = false;
    bool isAutoRecover = false;
    std::int32_t power = 0;
    std::int32_t powerMax = 0;
    double powerTime = 0;  // start of the running stamina period
    std::int32_t fotune = 0;
    double fotuneTime = 0;  // start of the running fortune period

    // At each login: the periods and the switches; stamina and fortune are left alone. The check's
    // back-off starts over.
    void init();
    // Takes a visit state in (replies 7101, 7102, 7103) and sets the visit building's red dot.
    void load(const XunfangState& data);
    // Command 1; on success load, then callback(0). A refusal goes to the common handler.
    void reload(std::function<void(int)> callback = {});
    // The period check, once a frame while the visit window is open.
    void refreshTimeData();
    // Seconds to the next stamina point; negative once the period ran out before a new state.
    double getLastTime() const;
    std::int32_t getCurrentPower() const { return power; }
    std::int32_t getCurrentFotune() const { return fotune; }

    // A building with at least one townsperson and one of its townspeople, both drawn uniformly;
    // none (logged) when no building has one. `draw(n)` gives a number in [0, n); default random.
    struct RandomResult {
        const config::Row* building = nullptr;
        const config::Row* role = nullptr;
    };
    std::optional<RandomResult> getRandomResult(
        const std::function<std::size_t(std::size_t)>& draw = {}) const;

    // Whether the period check has a request out, and when it may ask next after a refusal: it
    // never has more than one state request out and backs off after a refusal (RequestBackoff);
    // a loaded state ends the back-off.
    bool checkInFlight() const { return check_.inFlight(); }
    double checkRetryAt() const { return check_.retryAt(); }

private:
    double now() const;

    RequestBackoff check_;  // a reply to an abandoned check is still loaded, never counted twice
};
inline constexpr engine::Singleton<XunfangData> xunfangData{};

// The store's list of confidantes not yet met: her fondness goes up by 1; an id without an entry
// changes nothing.
void addUnlockWifeFeeling(std::int64_t hongyanId);

}  // namespace game
