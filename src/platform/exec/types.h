// Basic sized types and tag lists shared by every platform service.
//
// The reader is written against a small set of system calls with fixed-width
// argument types; these are the names it uses for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

using UBYTE = std::uint8_t;
using BYTE = std::int8_t;
using UWORD = std::uint16_t;
using WORD = std::int16_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using APTR = void*;
using STRPTR = char*;
using CONST_STRPTR = const char*;
using BOOL = std::int16_t;
using Tag = std::uint32_t;

constexpr Tag TAG_DONE = 0;
constexpr Tag TAG_USER = 0x80000000u;

// One tag of a tag list. The data word holds integers and pointers alike, so
// a list can be written inline: {{WA_Width, 640}, {WA_Title, "Talmora #2"}}.
struct TagItem {
    Tag ti_Tag;
    std::uintptr_t ti_Data;

    constexpr TagItem(Tag tag = TAG_DONE) : ti_Tag(tag), ti_Data(0) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> || std::is_enum_v<I>, int> = 0>
    constexpr TagItem(Tag tag, I value)
        : ti_Tag(tag), ti_Data(static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value))) {}
    template <class P>
    TagItem(Tag tag, P* pointer) : ti_Tag(tag), ti_Data(reinterpret_cast<std::uintptr_t>(pointer)) {}
    // Function pointers (process entries, hooks).
    template <class R, class... A>
    TagItem(Tag tag, R (*fn)(A...)) : ti_Tag(tag), ti_Data(reinterpret_cast<std::uintptr_t>(fn)) {}
};

// Looks a tag up in a list ended by TAG_DONE (or by `count` entries); returns
// `fallback` when it is absent.
std::uintptr_t GetTagData(Tag tag, std::uintptr_t fallback, const TagItem* list, std::size_t count);
// The same over an inline list.
inline std::uintptr_t GetTagData(Tag tag, std::uintptr_t fallback, std::initializer_list<TagItem> list) {
    return GetTagData(tag, fallback, list.begin(), list.size());
}
