// Writes the generated fuzz seeds, or checks them:
//   fuzz-seeds <corpus>          writes fuzz_dispatch/full_<name>, one full-size message a
//                                decoder, and fuzz_frames/full_*, every message framed in one
//                                stream (and drops stale full_* files)
//   fuzz-seeds --check <corpus>  fails when a registered key has no sample, a sample names no
//                                registered key or does not decode whole, or a full_* file is
//                                missing or differs from what the table writes now
// Other seeds (hand-made ones and the minimised inputs of findings) are left alone.

#include "DispatchSamples.h"

#include "client/message/ProtocolManager.h"
#include "client/message/preload/preloadMsgs.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using fuzzseeds::DispatchSample;

constexpr std::string_view kPrefix = "full_";

struct Seed {
    fs::path path;  // under the corpus directory
    std::vector<std::uint8_t> bytes;
};

// The frames target's input: a count of piece sizes, the sizes, then a stream of a few
// messages, the largest among them (what the frames hold matters less than their sizes).
std::vector<std::uint8_t> framedStream(std::initializer_list<std::uint8_t> pieces) {
    static constexpr std::string_view kMessages[] = {
        "login", "heart", "exit", "get_items", "push_kick", "push_daily_state", "notices", "chat_send_muted"};
    std::vector<std::uint8_t> out;
    out.reserve(1 + pieces.size());
    out.push_back(static_cast<std::uint8_t>(pieces.size()));
    for (const std::uint8_t piece : pieces) out.push_back(piece);
    for (const DispatchSample& sample : fuzzseeds::dispatchSamples()) {
        if (std::find(std::begin(kMessages), std::end(kMessages), sample.name) == std::end(kMessages))
            continue;
        const std::vector<std::uint8_t> body = fuzzseeds::messageOf(sample);
        const auto n = static_cast<std::uint32_t>(body.size());
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

std::vector<Seed> seeds() {
    std::vector<Seed> out;
    for (const DispatchSample& sample : fuzzseeds::dispatchSamples())
        out.push_back(
            {fs::path("fuzz_dispatch") / (std::string(kPrefix) + sample.name), fuzzseeds::messageOf(sample)});
    out.push_back({fs::path("fuzz_frames") / "full_stream_whole", framedStream({})});
    out.push_back({fs::path("fuzz_frames") / "full_stream_pieces", framedStream({0, 2, 6, 99, 255})});
    return out;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes the sample with the decoder registered under its key, as the dispatcher would; an
// empty text when it decodes whole with the sample's result.
std::string decodeProblem(const DispatchSample& sample, const game::MessageModule& module) {
    host::ByteBuffer buffer{fuzzseeds::messageOf(sample)};
    const int id = buffer.ReadShort();
    if (id < game::ProtocolManager::kFirstPushId) {
        buffer.ReadInt();
        buffer.ReadShort();
    }
    buffer.ReadShort();
    const std::unique_ptr<game::MsgData> data = module.decode(buffer);
    if (!data || buffer.failed()) return "ends before its decoder has read all fields";
    if (buffer.remaining() != 0) return "leaves " + std::to_string(buffer.remaining()) + " bytes unread";
    if (data->result != sample.result) return "decodes with result " + std::to_string(data->result);
    return {};
}

int check(const fs::path& dir) {
    int problems = 0;
    auto problem = [&](const std::string& text) {
        std::fprintf(stderr, "fuzz-seeds: %s\n", text.c_str());
        ++problems;
    };

    std::map<int, const DispatchSample*> byKey;
    std::set<std::string> names;
    for (const DispatchSample& sample : fuzzseeds::dispatchSamples()) {
        // A key may have several samples (push 30050 has two layouts); each name stands once.
        byKey.emplace(sample.key(), &sample);
        if (!names.insert(sample.name).second) problem(std::string("two samples named ") + sample.name);
    }

    const auto& protocol = game::ProtocolManager::state().protocol;
    for (const auto& [key, module] : protocol) {
        if (!byKey.count(key))
            problem("no sample for key " + std::to_string(key) + " (" + module.name +
                    "); add a row to tools/fuzz-seeds/DispatchSamples.cpp");
    }
    for (const auto& [key, sample] : byKey) {
        const auto found = protocol.find(key);
        if (found == protocol.end()) {
            problem(std::string("sample ") + sample->name + " names key " + std::to_string(key) +
                    ", which has no decoder");
            continue;
        }
        if (const std::string p = decodeProblem(*sample, found->second); !p.empty())
            problem(std::string("sample ") + sample->name + " (" + found->second.name + ") " + p);
    }
    for (const Seed& seed : seeds()) {
        const fs::path path = dir / seed.path;
        if (!fs::exists(path)) {
            problem(path.string() + " is missing; run fuzz-seeds " + dir.string());
        } else if (readFile(path) != seed.bytes) {
            problem(path.string() + " differs from its sample; run fuzz-seeds " + dir.string());
        }
    }
    return problems == 0 ? 0 : 1;
}

int write(const fs::path& dir) {
    std::set<fs::path> current;
    for (const Seed& seed : seeds()) {
        const fs::path path = dir / seed.path;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "fuzz-seeds: cannot write %s\n", path.c_str());
            return 1;
        }
        current.insert(path);
    }
    std::set<fs::path> targets;
    for (const fs::path& path : current) targets.insert(path.parent_path());
    for (const fs::path& target : targets) {
        for (const auto& entry : fs::directory_iterator(target)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(kPrefix) && !current.count(entry.path())) fs::remove(entry.path());
        }
    }
    std::printf("wrote %zu seeds under %s\n", current.size(), dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const bool checking = !args.empty() && args[0] == "--check";
    const std::string_view dir = args.empty() ? std::string_view() : args.back();
    // A word that looks like an option is never taken for the directory to write into.
    if (args.size() != (checking ? 2u : 1u) || dir.empty() || dir.starts_with('-')) {
        std::fprintf(stderr, "usage: fuzz-seeds [--check] <corpus directory, fuzz/corpus>\n");
        return args.size() == 1 && (dir == "--help" || dir == "-h") ? 0 : 2;
    }
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    game::ProtocolManager::loadModules();
    game::ensurePreloadDecoders();
    return checking ? check(dir) : write(dir);
}
