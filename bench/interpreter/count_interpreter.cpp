// count_interpreter ENGINE CASE N: N evaluations of one engine on one case
// (engines: ours, setting, muparser, native). Run twice under callgrind with
// different N; the difference over the difference of N is the instruction
// count per evaluation, free of set-up costs.
#include "Cases.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ours|setting|muparser|native CASE N\n", argv[0]);
        return 2;
    }
    EngineKind kind = EngineKind::Ours;
    if (!std::strcmp(argv[1], "setting")) kind = EngineKind::OursSettingText;
    else if (!std::strcmp(argv[1], "muparser")) kind = EngineKind::MuParser;
    else if (!std::strcmp(argv[1], "native")) kind = EngineKind::Native;
    const auto index = static_cast<std::size_t>(std::atoi(argv[2]));
    const long n = std::atol(argv[3]);
    auto engine = makeEngine(kind, benchCases().at(index));
    volatile double sink = 0;
    for (long i = 0; i < n; ++i) sink = sink + engine->eval(sweepX(i));
    return 0;
}
