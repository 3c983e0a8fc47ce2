/*
 * Hands UIFuliCardPanel the constants of one card and registers the class; it adds no behaviour of
 * its own to the panel.
 */
#include "client/ui/recharge/UIFuliDangTuo.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliDangTuo::UIFuliDangTuo()
    : UIFuliCardPanel({MonthCardType::DANGTUO_CARD, 13024, 0, RechargeType::MONTHCARD_DANGTUO_CARD, 14379,
                       "魅力买断购买完成!", ""}) {}

GAME_REGISTER_WELFARE_PANEL(UIFuliDangTuo)

}  // namespace game
