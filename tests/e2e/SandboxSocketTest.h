#pragma once
// A test on one raw game connection to a freshly started sandbox server: requests numbered from 1,
// the next frame read as a push (after its id and command type) or as the reply to the last
// request (its head checked, then positioned after the result).

#include "e2e/SandboxServerProcess.h"

#include "platform/host/ByteBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The account check, the login (no role yet) and the role's creation on `socket`, requests
// numbered on from `uid`: the connection ends logged in as a new role of `account`, its record
// left unread. False when a step is not answered as a new account's is.
inline bool createRoleOn(FrameSocket& socket, std::int32_t& uid, const std::string& account,
                         const std::string& name) {
    const auto step = [&](int block, const host::ByteBuffer& fields, std::int16_t result) {
        std::optional<host::ByteBuffer> out;
        if (!socket.sendFrame(requestBody(block, ++uid, 0, fields))) return out;
        const std::optional<Bytes> frame = socket.readFrame();
        const Bytes head = replyHead(block, uid, 0, result);
        if (!frame || frame->size() < head.size() || !std::equal(head.begin(), head.end(), frame->begin()))
            return out;
        out.emplace(*frame);
        for (std::size_t i = 0; i < head.size(); ++i) (void)out->ReadByte();
        return out;
    };
    host::ByteBuffer check;
    check.WriteInt(1);
    check.WriteUTF(account);  // sdkId
    for (const char* text : {"", "tavrin", "tavrin", "linux", "device-1", "com.example.game", "2.5.13"})
        check.WriteUTF(text);
    check.WriteInt(7);
    check.WriteUTF("pay");
    check.WriteInt(1);
    std::optional<host::ByteBuffer> checked = step(1000, check, 0);
    if (!checked) return false;
    const std::string token = checked->ReadUTF();
    host::ByteBuffer login;
    login.WriteUTF(token);
    if (!step(1001, login, 11)) return false;
    host::ByteBuffer role;
    role.WriteUTF(token);
    role.WriteUTF(name);
    role.WriteByte(1);
    role.WriteUTF("head_1");
    return step(1002, role, 0).has_value();
}

class SandboxSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }

    void ask(int block, int command, const host::ByteBuffer& fields = {}) {
        ASSERT_TRUE(socket.sendFrame(requestBody(block, ++uid, command, fields)));
    }
    host::ByteBuffer push(int expectedId) {
        const std::optional<Bytes> frame = socket.readFrame();
        EXPECT_TRUE(frame) << "no push " << expectedId;
        host::ByteBuffer b(frame.value_or(Bytes{}));
        EXPECT_EQ(b.ReadShort(), expectedId);
        EXPECT_EQ(b.ReadShort(), 0);
        return b;
    }
    host::ByteBuffer reply(int block, int command, std::int16_t result = 0) {
        return replyOf(socket.readFrame(), block, command, result);
    }
    // The reply after the pushes that come first, however many (those a control command's change
    // sends every logged-in player).
    host::ByteBuffer replyAfterPushes(int block, int command, std::int16_t result = 0) {
        std::optional<Bytes> frame = socket.readFrame();
        while (frame && frame->size() >= 2 && ((*frame)[0] << 8 | (*frame)[1]) >= kFirstPushId)
            frame = socket.readFrame();
        return replyOf(frame, block, command, result);
    }
    static constexpr int kFirstPushId = 30000;
    host::ByteBuffer replyOf(const std::optional<Bytes>& frame, int block, int command, std::int16_t result) {
        EXPECT_TRUE(frame) << "no reply to " << block << "/" << command;
        const Bytes head = replyHead(block, uid, command, result);
        EXPECT_TRUE(frame && frame->size() >= head.size() &&
                    std::equal(head.begin(), head.end(), frame->begin()))
            << "reply head of " << block << "/" << command << " result " << result;
        host::ByteBuffer b(frame.value_or(Bytes{}));
        for (std::size_t i = 0; i < head.size() && !b.failed(); ++i) (void)b.ReadByte();
        return b;
    }

    // The new total of a silver push (30003) or a gold push (30004).
    std::int64_t pushedTotal(int id) {
        host::ByteBuffer b = push(id);
        (void)b.ReadShort();  // reason
        return b.ReadLong();
    }
    // An item push (30006): gained (true) or used, then {sid, count} of each item.
    std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>> pushedItems() {
        host::ByteBuffer b = push(30006);
        const bool gain = b.ReadBoolean();
        std::vector<std::pair<std::int32_t, std::int32_t>> items;
        for (int n = b.ReadShort(); n > 0 && !b.failed(); --n) {
            const std::int32_t sid = b.ReadInt();
            items.emplace_back(sid, b.ReadInt());
        }
        return {gain, items};
    }
    using ItemPush = std::pair<bool, std::vector<std::pair<std::int32_t, std::int32_t>>>;

    // The account check, the login (no role yet) and the role's creation: the connection ends
    // logged in as a new role of `account`. Its record is left unread.
    void createRole(const std::string& account, const std::string& name) {
        ASSERT_TRUE(createRoleOn(socket, uid, account, name));
    }

    SandboxServerProcess server;
    FrameSocket socket;
    std::int32_t uid = 0;
};

}  // namespace test
