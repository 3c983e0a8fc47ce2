#pragma once
// One declaration per wire record. A record names its fields once, in wire order, inside its
// struct:
//
//     struct p_mailInfo : MsgRecord {
//         std::int64_t id = 0;
//         std::int8_t state = 0;
//         std::vector<p_award> fujian;
//         GAME_FIELDS(p_mailInfo, id, state, fujian)
//     };
//
// and everything else comes from that list: wire::read / readInto (decoding), wire::write (the
// sandbox, the seed writer and the tests), wire::size, and visitFields (the message log and JSON).
// A reply declares GAME_REPLY_FIELDS instead: its 16-bit result comes first and the fields follow
// only when it is 0. A field's wire type follows from its member's type (bool: one byte; 8, 16,
// 32 and 64-bit integers; float; std::string: a 16-bit length and UTF-8; std::vector: a 16-bit
// count and the elements; a declared record: its fields). Where the member is wider than what the
// wire carries, the field is written as (member, wire::i8) and the like; (member, kind, "name")
// gives it another name in the log. Runs of fixed-width fields are read as one block (one size
// check for the run).
//
// A record whose layout depends on a field read earlier declares its fields for the log the same
// way and keeps a hand-written reader and writer beside them: static readWire(buffer, record) and
// writeWire(buffer) const, which the generic code then calls wherever the record is nested.

#include "client/message/MsgData.h"
#include "client/message/WireForEach.h"
#include "platform/host/ByteBuffer.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace game::wire {

// Wire kinds; Auto takes the kind from the member's type.
struct Auto {};
struct i8 {};
struct i16 {};
struct i32 {};
struct i64 {};
struct boolean {};
struct f32 {};
struct utf {};
template <class Element = Auto>
struct list {
    using element = Element;
};
struct record {};

template <class T>
concept Declared = requires { T::wireFields(); };
template <class T>
concept HandRead = requires(host::ByteBuffer& b, T& r) { T::readWire(b, r); };
template <class T>
concept HandWritten = requires(host::ByteBuffer& b, const T& r) { r.writeWire(b); };

namespace detail {

template <class C>
struct Deduce {
    static_assert(sizeof(C) == 0, "no wire kind for this member type: name one, as (member, wire::i32)");
};
template <>
struct Deduce<bool> {
    using type = boolean;
};
template <>
struct Deduce<std::int8_t> {
    using type = i8;
};
template <>
struct Deduce<std::int16_t> {
    using type = i16;
};
template <>
struct Deduce<std::int32_t> {
    using type = i32;
};
template <>
struct Deduce<std::int64_t> {
    using type = i64;
};
template <>
struct Deduce<float> {
    using type = f32;
};
template <>
struct Deduce<std::string> {
    using type = utf;
};
template <class E, class A>
struct Deduce<std::vector<E, A>> {
    using type = list<typename Deduce<E>::type>;
};
template <class C>
    requires Declared<C> || HandRead<C>
struct Deduce<C> {
    using type = record;
};

// A kind as declared, with Auto (also inside a list) resolved against the member's type.
template <class K, class C>
struct Resolve {
    using type = K;
};
template <class C>
struct Resolve<Auto, C> {
    using type = typename Deduce<C>::type;
};
template <class E, class C>
struct Resolve<list<E>, C> {
    using type = list<typename Resolve<E, typename C::value_type>::type>;
};

// Fixed-width kinds: their width and the type they are carried as.
template <class K>
struct Fixed {
    static constexpr std::size_t width = 0;
};
template <>
struct Fixed<i8> {
    static constexpr std::size_t width = 1;
    using carried = std::int8_t;
};
template <>
struct Fixed<boolean> {
    static constexpr std::size_t width = 1;
    using carried = bool;
};
template <>
struct Fixed<i16> {
    static constexpr std::size_t width = 2;
    using carried = std::int16_t;
};
template <>
struct Fixed<i32> {
    static constexpr std::size_t width = 4;
    using carried = std::int32_t;
};
template <>
struct Fixed<i64> {
    static constexpr std::size_t width = 8;
    using carried = std::int64_t;
};
template <>
struct Fixed<f32> {
    static constexpr std::size_t width = 4;
    using carried = float;
};

template <class M>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using owner = C;
    using member = M;
};

// A big-endian value of a fixed kind at p (one load and, on a little-endian machine, one swap).
template <class K>
[[gnu::always_inline]] inline typename Fixed<K>::carried load(const std::uint8_t* p) {
    using Carried = typename Fixed<K>::carried;
    constexpr std::size_t w = Fixed<K>::width;
    if constexpr (w == 1) {
        if constexpr (std::is_same_v<Carried, bool>)
            return *p != 0;
        else
            return static_cast<Carried>(*p);
    } else {
        using U = std::conditional_t<w == 8, std::uint64_t, std::conditional_t<w == 4, std::uint32_t, std::uint16_t>>;
        U v;
        std::memcpy(&v, p, w);
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (w == 8)
                v = __builtin_bswap64(v);
            else if constexpr (w == 4)
                v = __builtin_bswap32(v);
            else
                v = __builtin_bswap16(v);
        }
        if constexpr (std::is_same_v<Carried, float>)
            return std::bit_cast<float>(v);
        else
            return static_cast<Carried>(v);
    }
}

}  // namespace detail

// One declared field: its member, its kind and the name it is logged under.
template <auto Member, class Kind = Auto>
struct Field {
    using owner = typename detail::MemberPointer<decltype(Member)>::owner;
    using member = typename detail::MemberPointer<decltype(Member)>::member;
    using kind = typename detail::Resolve<Kind, member>::type;
    static constexpr auto pointer = Member;
    static constexpr std::size_t width = detail::Fixed<kind>::width;
    std::string_view name;
    constexpr explicit Field(std::string_view memberName) : name(memberName) {}
    constexpr Field(std::string_view /*memberName*/, std::string_view wireName) : name(wireName) {}
};

template <class T>
using FieldsOf = decltype(T::wireFields());
template <class T>
inline constexpr std::size_t fieldCount = std::tuple_size_v<FieldsOf<T>>;
template <class T, std::size_t I>
using FieldAt = std::tuple_element_t<I, FieldsOf<T>>;

template <class T>
concept Reply = requires { T::wireReply; };

// ---- reading ----------------------------------------------------------------------------------

template <class T>
void readInto(host::ByteBuffer& buffer, T& out);

namespace detail {

// Most lists are empty: a zero count is taken here, inline, and only a list with elements goes
// through the list reader (a call each).
template <class V>
[[gnu::always_inline]] inline bool takeEmptyList(host::ByteBuffer& buffer, V& out) {
    if (!buffer.failed() && buffer.remaining() >= 2) {
        const std::uint8_t* at = buffer.bytes().data() + buffer.position();
        if (at[0] == 0 && at[1] == 0) {
            buffer.ReadShort();
            out.clear();
            return true;
        }
    }
    return false;
}

template <class K, class M>
void readValue(host::ByteBuffer& buffer, M& out);

template <class E, class V>
void readList(host::ByteBuffer& buffer, V& out) {
    out.clear();
    const int count = buffer.ReadCount();
    if (count <= 0 || buffer.failed()) return;
    const auto n = static_cast<std::size_t>(count);
    if constexpr (Fixed<E>::width > 0) {
        // Numbers: one size check for the whole list, then the elements straight from the bytes.
        const std::uint8_t* p = buffer.ReadRaw(n * Fixed<E>::width);
        if (!p) return;
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<typename V::value_type>(load<E>(p + i * Fixed<E>::width));
    } else {
        // Each element takes a byte at least: a hostile count reserves nothing the message
        // cannot fill.
        if (n > buffer.remaining()) {
            buffer.markFailed();
            return;
        }
        out.reserve(n);
        for (std::size_t i = 0; i < n && !buffer.failed(); ++i) readValue<E>(buffer, out.emplace_back());
    }
}

template <class K, class M>
[[gnu::always_inline]] inline void readValue(host::ByteBuffer& buffer, M& out) {
    if constexpr (std::is_same_v<K, i8>) {
        out = static_cast<M>(buffer.ReadByte());
    } else if constexpr (std::is_same_v<K, boolean>) {
        out = static_cast<M>(buffer.ReadBoolean());
    } else if constexpr (std::is_same_v<K, i16>) {
        out = static_cast<M>(buffer.ReadShort());
    } else if constexpr (std::is_same_v<K, i32>) {
        out = static_cast<M>(buffer.ReadInt());
    } else if constexpr (std::is_same_v<K, i64>) {
        out = static_cast<M>(buffer.ReadLong());
    } else if constexpr (std::is_same_v<K, f32>) {
        out = static_cast<M>(buffer.ReadFloat());
    } else if constexpr (std::is_same_v<K, utf>) {
        out = buffer.ReadUTF();
    } else if constexpr (std::is_same_v<K, record>) {
        readInto(buffer, out);
    } else {
        if (!takeEmptyList(buffer, out)) readList<typename K::element>(buffer, out);
    }
}

template <class T, std::size_t I>
constexpr std::size_t runEnd() {
    if constexpr (I < fieldCount<T>) {
        if constexpr (FieldAt<T, I>::width > 0) return runEnd<T, I + 1>();
    }
    return I;
}

template <class T, std::size_t I, std::size_t End>
constexpr std::size_t runBytes() {
    if constexpr (I < End)
        return FieldAt<T, I>::width + runBytes<T, I + 1, End>();
    else
        return 0;
}

template <class T, std::size_t I, std::size_t End>
[[gnu::always_inline]] inline void loadRun(const std::uint8_t* p, T& out) {
    if constexpr (I < End) {
        using F = FieldAt<T, I>;
        using M = typename F::member;
        out.*F::pointer = static_cast<M>(load<typename F::kind>(p));
        loadRun<T, I + 1, End>(p + F::width, out);
    }
}

template <class T, std::size_t I>
[[gnu::always_inline]] inline void readFields(host::ByteBuffer& buffer, T& out) {
    if constexpr (I < fieldCount<T>) {
        using F = FieldAt<T, I>;
        constexpr std::size_t end = runEnd<T, I>();
        if constexpr (end - I >= 2) {
            // A run of fixed-width fields: one size check, all or none.
            if (const std::uint8_t* p = buffer.ReadRaw(runBytes<T, I, end>())) loadRun<T, I, end>(p, out);
            readFields<T, end>(buffer, out);
        } else {
            readValue<typename F::kind>(buffer, out.*F::pointer);
            readFields<T, I + 1>(buffer, out);
        }
    }
}

}  // namespace detail

// Reads a record's fields (a reply's result first, and its fields only when that is 0) into out.
// On a short message the buffer is failed and the record holds what was read before.
template <class T>
void readInto(host::ByteBuffer& buffer, T& out) {
    if constexpr (HandRead<T>) {
        T::readWire(buffer, out);
    } else {
        static_assert(Declared<T>, "a record needs GAME_FIELDS or GAME_REPLY_FIELDS");
        if constexpr (Reply<T>) {
            out.result = buffer.ReadShort();
            if (out.result != 0) return;
        }
        detail::readFields<T, 0>(buffer, out);
    }
}

template <class T>
T read(host::ByteBuffer& buffer) {
    T out;
    readInto(buffer, out);
    return out;
}

// A decoder for the message registry.
template <class T>
std::unique_ptr<MsgData> decode(host::ByteBuffer& buffer) {
    auto out = std::make_unique<T>();
    readInto(buffer, *out);
    return out;
}

// ---- writing and sizing -------------------------------------------------------------------------

template <class T>
void write(host::ByteBuffer& buffer, const T& in);
template <class T>
std::size_t size(const T& in);

namespace detail {

template <class K, class M>
void writeValue(host::ByteBuffer& buffer, const M& in) {
    if constexpr (std::is_same_v<K, i8>) {
        buffer.WriteByte(static_cast<std::int8_t>(in));
    } else if constexpr (std::is_same_v<K, boolean>) {
        buffer.WriteBoolean(static_cast<bool>(in));
    } else if constexpr (std::is_same_v<K, i16>) {
        buffer.WriteShort(static_cast<std::int16_t>(in));
    } else if constexpr (std::is_same_v<K, i32>) {
        buffer.WriteInt(static_cast<std::int32_t>(in));
    } else if constexpr (std::is_same_v<K, i64>) {
        buffer.WriteLong(static_cast<std::int64_t>(in));
    } else if constexpr (std::is_same_v<K, f32>) {
        buffer.WriteFloat(static_cast<float>(in));
    } else if constexpr (std::is_same_v<K, utf>) {
        buffer.WriteUTF(in);
    } else if constexpr (std::is_same_v<K, record>) {
        write(buffer, in);
    } else {
        using E = typename K::element;
        if (in.size() > 0x7FFF) {
            // A count the 16-bit field cannot carry: the list is cut, and the buffer failed so
            // the message is never sent.
            buffer.markFailed();
        }
        const std::size_t n = in.size() > 0x7FFF ? 0x7FFF : in.size();
        buffer.WriteShort(static_cast<std::int16_t>(n));
        for (std::size_t i = 0; i < n; ++i) writeValue<E>(buffer, in[i]);
    }
}

template <class K, class M>
std::size_t sizeValue(const M& in) {
    if constexpr (Fixed<K>::width > 0) {
        return Fixed<K>::width;
    } else if constexpr (std::is_same_v<K, utf>) {
        return 2 + in.size();
    } else if constexpr (std::is_same_v<K, record>) {
        return size(in);
    } else {
        using E = typename K::element;
        std::size_t total = 2;
        if constexpr (Fixed<E>::width > 0) {
            total += in.size() * Fixed<E>::width;
        } else {
            for (const auto& element : in) total += sizeValue<E>(element);
        }
        return total;
    }
}

template <class T, std::size_t... I>
void writeFields(host::ByteBuffer& buffer, const T& in, std::index_sequence<I...>) {
    (writeValue<typename FieldAt<T, I>::kind>(buffer, in.*FieldAt<T, I>::pointer), ...);
}

template <class T, std::size_t... I>
std::size_t sizeFields(const T& in, std::index_sequence<I...>) {
    return (std::size_t{0} + ... + sizeValue<typename FieldAt<T, I>::kind>(in.*FieldAt<T, I>::pointer));
}

template <class T, std::size_t... I>
void visitFields(const T& in, FieldVisitor& v, std::index_sequence<I...>) {
    [[maybe_unused]] constexpr FieldsOf<T> fields = T::wireFields();
    (v(std::get<I>(fields).name, in.*FieldAt<T, I>::pointer), ...);
}

}  // namespace detail

// Writes a record's fields (a reply's result first, and its fields only when that is 0).
template <class T>
void write(host::ByteBuffer& buffer, const T& in) {
    if constexpr (HandWritten<T>) {
        in.writeWire(buffer);
    } else {
        static_assert(Declared<T>, "a record needs GAME_FIELDS or GAME_REPLY_FIELDS");
        if constexpr (Reply<T>) {
            buffer.WriteShort(static_cast<std::int16_t>(in.result));
            if (in.result != 0) return;
        }
        detail::writeFields(buffer, in, std::make_index_sequence<fieldCount<T>>());
    }
}

// A reply's fields without its result, for a writer that has written the result with the header.
template <class T>
void writeFields(host::ByteBuffer& buffer, const T& in) {
    static_assert(Declared<T> && !HandWritten<T>);
    detail::writeFields(buffer, in, std::make_index_sequence<fieldCount<T>>());
}

// The bytes write gives for the record.
template <class T>
std::size_t size(const T& in) {
    if constexpr (HandWritten<T>) {
        host::ByteBuffer b;
        in.writeWire(b);
        return b.size();
    } else {
        std::size_t total = 0;
        if constexpr (Reply<T>) {
            total += 2;
            if (in.result != 0) return total;
        }
        return total + detail::sizeFields(in, std::make_index_sequence<fieldCount<T>>());
    }
}

// The record's fields under their names, in wire order (a reply's result first).
template <class T>
void visit(const T& in, FieldVisitor& v) {
    if constexpr (Reply<T>) {
        v("result", in.result);
        if (in.result != 0) return;
    }
    detail::visitFields(in, v, std::make_index_sequence<fieldCount<T>>());
}

}  // namespace game::wire

// ---- declaring -----------------------------------------------------------------------------------

#define GAME_WIRE_PAREN_PROBE(...) ~, 1
#define GAME_WIRE_SECOND_(a, b, ...) b
#define GAME_WIRE_SECOND(...) GAME_WIRE_SECOND_(__VA_ARGS__, 0, 0)
#define GAME_WIRE_IS_PAREN(x) GAME_WIRE_SECOND(GAME_WIRE_PAREN_PROBE x)
#define GAME_WIRE_PLAIN(T, m) ::game::wire::Field<&T::m>{#m}
#define GAME_WIRE_TYPED_(T, m, kind, ...) ::game::wire::Field<&T::m, kind>{#m __VA_OPT__(, ) __VA_ARGS__}
#define GAME_WIRE_TYPED(T, args) GAME_WIRE_TYPED_(T, args)
#define GAME_WIRE_STRIP(...) __VA_ARGS__
#define GAME_WIRE_FIELD_0(T, x) GAME_WIRE_PLAIN(T, x)
#define GAME_WIRE_FIELD_1(T, x) GAME_WIRE_TYPED(T, GAME_WIRE_STRIP x)
#define GAME_WIRE_FIELD(T, x) GAME_WIRE_CAT(GAME_WIRE_FIELD_, GAME_WIRE_IS_PAREN(x))(T, x)

// The record's fields in wire order: members, or (member, kind) / (member, kind, "name").
#define GAME_FIELDS(T, ...)                                                                       \
    static constexpr auto wireFields() {                                                          \
        return ::std::tuple{GAME_WIRE_FOR_EACH(GAME_WIRE_FIELD, T __VA_OPT__(, ) __VA_ARGS__)};   \
    }                                                                                             \
    bool visitFields(::game::FieldVisitor& wireVisitor) const override {                          \
        ::game::wire::visit(*this, wireVisitor);                                                  \
        return true;                                                                              \
    }

// A reply: the 16-bit result, then the fields (only when the result is 0).
#define GAME_REPLY_FIELDS(T, ...)                 \
    static constexpr bool wireReply = true;       \
    GAME_FIELDS(T __VA_OPT__(, ) __VA_ARGS__)

namespace game::wire {
// A list of records or values, for a hand-written reader: a 16-bit count and the elements.
template <class E>
std::vector<E> readList(host::ByteBuffer& buffer) {
    std::vector<E> out;
    detail::readList<typename detail::Resolve<Auto, E>::type>(buffer, out);
    return out;
}
}  // namespace game::wire
