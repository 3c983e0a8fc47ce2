#pragma once
// Points the recharge model's window-side slots at the SDK manager when the framework loads:
// the publisher's success report of a completed money purchase; and the residence's activity
// icons of the paid side while no activity model lists them.

namespace game {

void installRechargeWindowHooks();

}  // namespace game
