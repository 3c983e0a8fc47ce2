#pragma once
// What the two journey windows do with a task or a chest, shared by both rounds: the requests,
// the model updates of their replies and the award toasts. The window passes what to redraw.

#include "client/gameData/career/shiTuZhiLvData.h"

#include <cstdint>
#include <functional>

namespace game::careerFlows {

// Toasts every award of the reply but the items, which the item push shows.
void showAwards(const p_award& award);
// A task of a later day than the round's current one is refused with lang(30707) and nothing is
// sent (false). Otherwise the claim is sent; its reply stores the points and the task, shows the
// awards and calls rebind.
bool claimTask(shiTu::Round round, std::int32_t sid, std::function<void()> rebind);
// As claimTask for a gift, but after the reply the round is fetched again and rebind runs once
// that reply is stored.
bool buyGift(shiTu::Round round, std::int32_t sid, std::function<void()> rebind);
// Chest slot 1 to 4; only a reached, unclaimed chest is claimed (false otherwise). The reply's sid
// is appended to the claimed chests, the awards shown and redrawBar called.
bool claimChest(shiTu::Round round, int slot, std::function<void()> redrawBar);

}  // namespace game::careerFlows
