#pragma once
// A full-size, well-formed message for every decoder the dispatcher knows: lists with entries,
// multi-byte texts and 64-bit values no double holds, so a fuzzer starting from them reaches the
// end of every decoder. A new decoder adds its row to the table in DispatchSamples.cpp; the
// generator's check (a test of the sanitizer build) fails while a registered key has no row.

#include <cstdint>
#include <span>
#include <vector>

namespace host {
class ByteBuffer;
}

namespace fuzzseeds {

struct DispatchSample {
    const char* name;  // the seed's file name
    int id;            // the message id of the header (the block id of a reply)
    int commandType;
    // Writes everything after the header: for a reply the result and its fields.
    void (*write)(host::ByteBuffer& out);
    // The result it carries: 0 but for a reply whose fields come with a failure only.
    int result = 0;

    int key() const { return id + commandType; }
};

std::span<const DispatchSample> dispatchSamples();

// The whole message body as the dispatcher receives it: header, then the sample's fields.
std::vector<std::uint8_t> messageOf(const DispatchSample& sample);

}  // namespace fuzzseeds
