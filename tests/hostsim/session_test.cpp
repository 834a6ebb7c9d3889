// A session's clip as the host's frame statuses: runs and lists back to
// back, found by frame number; and the limits of what a clip can be.
#include <gtest/gtest.h>

#include <string>

#include "hostsim/session.h"

namespace {

uint32_t video(int file_id, int source_frame) {
    return (uint32_t)file_id << 24 | (uint32_t)source_frame;
}

TEST(HostsimSessionClip, FramesComeFromRunsAndListsInOrder) {
    Session session;
    SessionError error;
    ASSERT_TRUE(parse_session(R"({"sources": ["a", "b", "c"], "clip": [
        {"source": 1, "first": 5, "last": 7},
        {"source": 0, "frames": []},
        {"source": 0, "frames": [9, 3]},
        {"source": 2, "first": 16777215, "last": 16777215}]})",
                              &session, &error))
        << error.message;
    ASSERT_EQ(session.frame_n, 6);
    const uint32_t expected[] = {video(1, 5), video(1, 6), video(1, 7),
                                 video(0, 9), video(0, 3), video(2, 16777215)};
    for (int frame = 0; frame < 6; ++frame) {
        uint32_t v = 0;
        EXPECT_TRUE(session_frame_video(session, frame, &v)) << frame;
        EXPECT_EQ(v, expected[frame]) << frame;
    }
    uint32_t v = 0;
    EXPECT_FALSE(session_frame_video(session, -1, &v));
    EXPECT_FALSE(session_frame_video(session, 6, &v));
}

TEST(HostsimSessionClip, DefaultsAreAnEditWithNothingInIt) {
    Session session;
    SessionError error;
    ASSERT_TRUE(parse_session("{}", &session, &error));
    EXPECT_TRUE(session.editing);
    EXPECT_EQ(session.frame_n, 0);
    EXPECT_FALSE(session.has_selection);
    EXPECT_TRUE(session.filters.empty());
}

// Frame numbers are signed 32-bit: 128 runs of 2^24 frames are one too many.
TEST(HostsimSessionClip, LongerThanFrameNumbersReachIsRefused) {
    std::string text = R"({"sources": ["a"], "clip": [)";
    for (int i = 0; i < 128; ++i)
        text += std::string(i ? "," : "") + "\n{\"source\": 0, \"first\": 0, \"last\": 16777215}";
    text += "]}";
    Session session;
    SessionError error;
    EXPECT_FALSE(parse_session(text, &session, &error));
    EXPECT_EQ(error.field, "clip[127]");
    EXPECT_EQ(error.line, 129);
    EXPECT_EQ(error.column, 1);
    EXPECT_EQ(error.message, "makes the clip longer than 2147483647 frames");
}

// Flags may be written as the unsigned numbers the host's headers give.
TEST(HostsimSessionFilters, FlagTakesTheUnsignedForm) {
    Session session;
    SessionError error;
    ASSERT_TRUE(
        parse_session(R"({"filters": [{"name": "a", "flag": 4294967295}, null, {"self": true}]})",
                      &session, &error))
        << error.message;
    ASSERT_EQ(session.filters.size(), 3u);
    EXPECT_EQ(session.filters[0].flag, -1);
    EXPECT_FALSE(session.filters[1].present);
    EXPECT_TRUE(session.filters[2].self);
}

}  // namespace
