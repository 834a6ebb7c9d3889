// The AviUtl2 timeline rule when memory runs out: reported, nothing held.
#include <gtest/gtest.h>

#include "common/aviutl2/rule/timeline_frames.h"
#include "tests/support/failing_malloc.h"

namespace {

struct MemoryCase {
    const char *name;
    size_t failing_from;  // bytes from which every allocation fails
};

void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.name; }

// Three objects need a few dozen bytes of working memory; the 3000 frames
// 12000 bytes of result.
const MemoryCase memory_cases[] = {
    {"no_memory_for_the_objects", 1},
    {"no_memory_for_the_frames", 12000},
};

class TimelineMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(TimelineMemory, ReportedWithNothingHeld) {
    const TIMELINE_SCENE scene = {30, 1, 2999, -1, -1};
    const TIMELINE_OBJECT objects[] = {
        {0, 999, "0.000", "100.00", "0", "C:\\take.mp4", "0", "0", 0, false},
        {1000, 1999, "0.000", "100.00", "0", "C:\\take.mp4", "0", "0", 0, false},
        {2000, 2999, "0.000", "100.00", "0", "C:\\take.mp4", "0", "0", 0, false},
    };
    const TIMELINE_VIDEO video = {30, 1, 1000};
    TIMELINE_FRAMES out;
    long held_before = live_mallocs();
    fail_mallocs_from(GetParam().failing_from);
    TIMELINE_RESULT result = timeline_source_frames(&scene, objects, 3, &video, 1, &out);
    fail_mallocs_from(0);
    EXPECT_EQ(result, TIMELINE_NO_MEMORY);
    EXPECT_EQ(out.video, nullptr);
    EXPECT_EQ(live_mallocs(), held_before);
    // The same layout with memory to spare.
    ASSERT_EQ(timeline_source_frames(&scene, objects, 3, &video, 1, &out), TIMELINE_DONE);
    EXPECT_EQ(out.video[2999], 999u);
    free(out.video);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimelineMemory, testing::ValuesIn(memory_cases),
                         [](const testing::TestParamInfo<MemoryCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
