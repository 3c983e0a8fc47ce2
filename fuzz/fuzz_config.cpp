// Feeds arbitrary bytes to the table reader, as an ordinary table and as the banned-word list,
// and reads every delivered row back, so a malformed file can only ever be a reported error.

#include "client/dataConfig/ConfigTable.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"t_item", "t_shieldWord"}) {
        game::config::LoadError error;
        auto table = game::config::parseTable(name, text, "fuzz", error);
        if (!table) continue;
        for (const auto& row : table->rows()) (void)game::config::rowToJson(row);
    }
    return 0;
}
