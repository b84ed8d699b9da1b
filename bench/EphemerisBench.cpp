#include "EphemerisTable.h"
#include "OrbitIntegrator.h"

#ifdef SIRIUS_HAVE_REFERENCE_INTEGRATOR
#include "ReferenceIntegrator.h"
#endif

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The whole table, as the program computes it at start.
void BM_EphemerisTable(benchmark::State& state) {
    auto table = std::make_unique<sirius::EphemerisTable>();
    for (auto _ : state) {
        sirius::computeEphemeris(*table);
        benchmark::DoNotOptimize(table.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EphemerisTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef SIRIUS_HAVE_REFERENCE_INTEGRATOR
// The straightforward computation (a library sine and cosine per star and step),
// for comparison.
void BM_EphemerisTableStraightforward(benchmark::State& state) {
    auto table = std::make_unique<sirius::EphemerisTable>();
    for (auto _ : state) {
        sirius::testing::computeEphemerisReference(*table);
        benchmark::DoNotOptimize(table.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EphemerisTableStraightforward)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

} // namespace
