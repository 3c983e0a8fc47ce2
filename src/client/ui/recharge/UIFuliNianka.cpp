#include "client/ui/recharge/UIFuliNianka.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

UIFuliNianKa::UIFuliNianKa()
    : UIFuliCardPanel({MonthCardType::EXTREME_MONTHCARD, 10024, 56, EventType::Recharge_BuyNianKa_Success,
                       35562, lang(35561), ""}) {}

// The t_fuli row names the module "UIFuliNianka"; the class is UIFuliNianKa.
GAME_REGISTER_WELFARE_PANEL_AS(UIFuliNianKa, "UIFuliNianka")

}  // namespace game
