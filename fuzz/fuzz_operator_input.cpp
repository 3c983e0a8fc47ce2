// Feeds arbitrary bytes as what the operator types: a console line to the console's word
// splitter, the `clock` command's date and time, the command line's options, and a node path
// (the `tap`, `input` and `tree` commands' argument) into a window's tree. The first byte chooses
// the reader; the rest is the input (the date and time cut at the first blank, the options at
// every zero byte). A malformed input may only ever be refused.
//
// The context and the tree are made once; the readers change nothing.

#include "FuzzContext.h"

#include "app/App.h"
#include "app/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/TreeDump.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Reader : std::uint8_t { kConsoleLine, kLocalTime, kOptions, kTreePath, kReaders };

// A window with repeated names, a hidden node and a list's cell template, as the path's indexes
// count them.
struct Fixture {
    fuzzing::FuzzContext context;
    std::shared_ptr<engine::Prefab> window = engine::parsePrefab(
        R"({"name": "w", "children": [
            {"name": "btn", "components": [{"type": "Button"}]},
            {"name": "btn", "active": false},
            {"name": "btn"},
            {"name": "list", "components": [{"type": "UIList"}], "children": [{"name": "View", "children": [
                {"name": "Content", "children": [
                    {"name": "nodePrefab", "children": [{"name": "txt", "components": [{"type": "Text"}]}]},
                    {"name": "nodePrefab", "children": [{"name": "txt", "components": [{"type": "Text"}]}]},
                    {"name": "nodePrefab", "active": false},
                    {"name": "nodePrefab"}]}]}]}]})",
        "operator.prefab.json");

    Fixture() {
        if (!window) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    volatile std::size_t sink = 0;
    switch (data[0] % kReaders) {
        case kConsoleLine:
            for (const std::string& word : app::Console::split(text)) sink = sink + word.size();
            break;
        case kLocalTime: {
            const std::size_t blank = text.find(' ');
            const std::string_view date = text.substr(0, blank);
            const std::string_view time = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
            if (const auto local = app::parseLocalTime(date, time)) sink = sink + static_cast<std::size_t>(local->tm_mday);
            break;
        }
        case kOptions: {
            std::vector<std::string> args;
            std::size_t from = 0;
            while (from <= text.size()) {
                const std::size_t zero = std::min(text.find('\0', from), text.size());
                args.emplace_back(text.substr(from, zero - from));
                from = zero + 1;
            }
            std::string error;
            if (const auto options = app::parseOptions(args, error))
                sink = sink + options->metaFile.size();
            else
                sink = sink + error.size();
            break;
        }
        case kTreePath:
            sink = sink + (engine::findIndexed(fixture.window->root(), text) != nullptr);
            break;
    }
    (void)sink;
    return 0;
}
