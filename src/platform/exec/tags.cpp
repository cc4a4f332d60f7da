// Tag lists: the (tag, value) pairs every platform call takes its options in.
#include <cstddef>
#include <cstdint>

#include "platform/exec/types.h"

// Only the first entry with the tag counts; the list ends at TAG_DONE or after
// count entries, whichever comes first.
std::uintptr_t GetTagData(Tag tag, std::uintptr_t fallback, const TagItem* list, std::size_t count) {
    if (!list) return fallback;
    for (std::size_t i = 0; i < count && list[i].ti_Tag != TAG_DONE; ++i) {
        if (list[i].ti_Tag == tag) return list[i].ti_Data;
    }
    return fallback;
}
