/*
 * Registers one more card panel whose differences from its siblings are just the constants passed
 * to UIFuliCardPanel; the behaviour is inherited.
 */
#include "client/ui/recharge/UIFuliTianShuKa.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliTianShuKa::UIFuliTianShuKa()
    : UIFuliCardPanel({MonthCardType::LIFELONG_TIANSHU, 12014, 55, RechargeType::MONTHCARD_TIANSHU_CARD,
                       14375, "天书卡购买完成!", "天书卡充值"}) {}

GAME_REGISTER_WELFARE_PANEL(UIFuliTianShuKa)

}  // namespace game
