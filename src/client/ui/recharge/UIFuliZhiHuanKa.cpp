/*
 * Passes the constants of one card to UIFuliCardPanel and registers the class; the panel's drawing
 * and buying are inherited.
 */
#include "client/ui/recharge/UIFuliZhiHuanKa.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliZhiHuanKa::UIFuliZhiHuanKa()
    : UIFuliCardPanel({MonthCardType::LIFELONG_MONTHCARD, 12013, 55, RechargeType::MONTHCARD_ZHIHUAN_CARD,
                       14374, "指环卡购买完成!", ""}) {}

GAME_REGISTER_WELFARE_PANEL(UIFuliZhiHuanKa)

}  // namespace game
