// The palace's part of the bag: a worn title's declaration goes out as the palace's declaration
// request (block 7400, command 2).
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/message/palace/palaceMsgs.h"
#include "client/ui/item/itemWindowHooks.h"

namespace game {

namespace {
void installPalaceItemHooks() {
    itemWindowHooks->setGreetings = [](std::int32_t titleSid, const std::string& text,
                                       std::function<void()> onSuccess) {
        // An encoder refusal (a text too long for the wire) sends nothing and calls nothing back.
        gameTools::sendMsg(cs_palaceSET_GREETINGS(2, static_cast<std::int16_t>(titleSid), text),
                           [done = std::move(onSuccess)](const MsgData&) {
                               if (done) done();
                           });
    };
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installPalaceItemHooks)

}  // namespace game
