/*
 * Sets up the shared card panel for one card, passing its type, numbers and texts to
 * UIFuliCardPanel, and registers the class.
 */
#include "client/ui/recharge/UIFuliShuXingKa.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliShuXingKa::UIFuliShuXingKa()
    : UIFuliCardPanel({MonthCardType::LIFELONG_SHUXING, 13018, 55, RechargeType::MONTHCARD_SHUXING_CARD,
                       14375, "属性卡购买完成!", "属性卡充值"}) {}

GAME_REGISTER_WELFARE_PANEL(UIFuliShuXingKa)

}  // namespace game
