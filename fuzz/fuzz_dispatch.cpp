// Feeds arbitrary bytes to the dispatcher: once as a whole message, then behind a well-formed
// header for every registered decoder, so each decoder (and each push handler) sees the same
// hostile body. A fresh context per input keeps runs independent. Pending listeners accept any
// key and log the reply, so delivery and the message log run too.

#include "client/common/gameDef.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

void touch(const game::MsgData& data) {
    nlohmann::json out;
    data.toJson(out);
}

void feed(const std::vector<std::uint8_t>& body) {
    for (int id = 0; id <= 2; ++id) game::ProtocolManager::addListener(id, touch, touch);
    host::ByteBuffer buffer{std::vector<std::uint8_t>(body)};
    game::ProtocolManager::recieve(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    game::gameDef->MsgLogEnable = true;
    game::ProtocolManager::loadModules();

    const std::vector<std::uint8_t> input(data, data + size);
    feed(input);

    std::vector<int> keys;
    for (const auto& [key, module] : game::ProtocolManager::state().protocol) keys.push_back(key);
    for (const int key : keys) {
        host::ByteBuffer head;
        head.WriteShort(static_cast<std::int16_t>(key));
        if (key < game::ProtocolManager::kFirstPushId) {
            head.WriteInt(1);
            head.WriteShort(0);
        }
        head.WriteShort(0);
        std::vector<std::uint8_t> body = head.bytes();
        body.insert(body.end(), input.begin(), input.end());
        feed(body);
    }
    return 0;
}
