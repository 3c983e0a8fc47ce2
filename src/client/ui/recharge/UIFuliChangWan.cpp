/*
 * Feeds the shared card panel its constants for one card and registers the class; everything the
 * panel does comes from UIFuliCardPanel.
 */
#include "client/ui/recharge/UIFuliChangWan.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliChangWan::UIFuliChangWan()
    : UIFuliCardPanel({MonthCardType::CHANGWAN_CARD, 13023, 0, RechargeType::MONTHCARD_CHANGWAN_CARD, 14378,
                       "衣服买断购买完成!", ""}) {}

GAME_REGISTER_WELFARE_PANEL(UIFuliChangWan)

}  // namespace game
