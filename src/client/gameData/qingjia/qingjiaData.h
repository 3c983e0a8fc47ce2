#pragma once
// The in-laws model: the players linked to the player by a marriage of their children, with the
// letters exchanged with each, the player's children on study tours at their houses and the care
// requests of their children visiting the player's house. It holds what the block-2500 replies
// say, computes the red dots, keeps the tour deadlines and replays a tour's outcomes when the
// player looks at an in-law. It decides nothing: every answer comes from the server.
//
// Each reload replaces its data whole; a refused one keeps the previous data, broadcasts nothing
// and does not call back. Times are the engine clock's real time since start, in seconds.

#include "client/gameData/requestBackoff.h"
#include "client/message/qingjia/qingjiaMsgs.h"
#include "platform/engine/Context.h"
#include "platform/engine/Tween.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

// Where the history replay plays its agreed outcomes: the in-laws window's care animation. The
// replay asks `alive` before every step, so a window that has closed is never touched.
struct QingjiaReplayStage {
    std::function<bool()> alive;
    std::function<void(const std::string& text, std::function<void()> onHide, std::int64_t gain)> openCare;
};

class QingjiaData {
public:
    std::vector<p_qingjia> qingjias;  // by relativetime, smallest first
    std::vector<p_qingjia_access> applies;
    std::set<std::int64_t> childrenID_studying;
    std::set<std::int64_t> childrenID_studied;
    std::map<std::int64_t, std::int16_t> childrenID_count;  // tours left, for the children listed
    std::set<std::int32_t> usedWives;
    std::vector<p_qingjia_studyhistory> agrees;
    std::vector<p_qingjia_studyhistory> disagrees;
    std::size_t showAnimationPosition = 1;  // counted from 1

    // At every login: empties the in-laws and the care requests and asks for all four lists.
    void init();
    void reloadQingjias(std::function<void()> callback = {});
    void reloadApplies(std::function<void()> callback = {});
    void reloadUsedChildren(std::function<void()> callback = {});
    void reloadUsedWife(std::function<void()> callback = {});
    // Sorts the in-laws and recomputes the dots and the letters' senders; deadlines stay.
    void refreshQingjias();
    // Marks the in-law's unread tour outcomes read on the server and replays them on `stage`:
    // the agreed ones one after another, then the refusals as toasts 0.5 s apart. Nothing for an
    // unknown in-law or one without unread history.
    void readQingjia(QingjiaReplayStage stage, std::int64_t qingjiaID);
    // The next step of the replay.
    void showAnimation(const QingjiaReplayStage& stage);
    // The residence's in-laws dot: a care request, or an in-law's dot.
    bool isRed() const;

    p_qingjia* find(std::int64_t playerID);

    // The main panel's watch of a tour whose deadline has passed: asks for the list unless a
    // check is out or backing off after a refusal (RequestBackoff).
    void checkTourEnd();
    bool checkInFlight() const { return check_.inFlight(); }

private:
    void takeList(const sc_QingjiaList& reply);
    static void broadcast();

    RequestBackoff check_;
    std::set<std::int64_t> reading_;  // in-laws whose history read is out
};
inline constexpr engine::Singleton<QingjiaData> qingjiaData{};

}  // namespace game
