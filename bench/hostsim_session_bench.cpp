// hostsim's clip: reading session files of the largest clips, and answering
// the frame status of every frame of a 2^24-frame clip from its runs.
#include <benchmark/benchmark.h>

#include <string>

#include "hostsim/session.h"

namespace {

const int clip_frames = 1 << 24;

// A clip of 2^24 frames cut into `runs` runs of equal length.
std::string runs_session(int runs) {
    std::string text = "{\"sources\": [\"C:\\\\cap\\\\a.avi\"], \"clip\": [";
    int length = clip_frames / runs;
    for (int i = 0; i < runs; ++i)
        text += std::string(i ? ",\n" : "") +
                "{\"source\": 0, \"first\": " + std::to_string(i * length) +
                ", \"last\": " + std::to_string(i * length + length - 1) + "}";
    return text + "]}";
}

// A clip given frame by frame in one list.
std::string list_session(int frames) {
    std::string text = "{\"sources\": [\"a.avi\"], \"clip\": [{\"source\": 0, \"frames\": [";
    for (int i = 0; i < frames; ++i)
        text += std::string(i ? "," : "") + std::to_string(i % 16777216);
    return text + "]}]}";
}

void BM_ReadRunsSession(benchmark::State &state) {
    std::string text = runs_session((int)state.range(0));
    for (auto _ : state) {
        Session session;
        SessionError error;
        if (!parse_session(text, &session, &error)) state.SkipWithError(error.message.c_str());
        benchmark::DoNotOptimize(session.frame_n);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
}
BENCHMARK(BM_ReadRunsSession)->Arg(1)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_ReadListSession(benchmark::State &state) {
    std::string text = list_session((int)state.range(0));
    for (auto _ : state) {
        Session session;
        SessionError error;
        if (!parse_session(text, &session, &error)) state.SkipWithError(error.message.c_str());
        benchmark::DoNotOptimize(session.frame_n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadListSession)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Every frame's status, as a Trim export of the whole clip asks for them.
void BM_FrameStatusOfEveryFrame(benchmark::State &state) {
    Session session;
    SessionError error;
    if (!parse_session(runs_session((int)state.range(0)), &session, &error))
        state.SkipWithError(error.message.c_str());
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int frame = 0; frame < session.frame_n; ++frame) {
            uint32_t video = 0;
            session_frame_video(session, frame, &video);
            sum += video;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * clip_frames);
}
BENCHMARK(BM_FrameStatusOfEveryFrame)->Arg(1)->Arg(65536)->Unit(benchmark::kMillisecond);

}  // namespace
