// The core search on a city at every limit: 10 lines of 33 stops and all five no-turn
// slots in use (none of them a stop, so every change is allowed and every check is made).
// Each layout runs in the indexed form (/0) and in the plain loops (/1).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/city_engine.h"
#include "engine/core_search.h"

namespace qv {
namespace {

// "<prefix><n>", built by appending (g++ 12 warns wrongly about "literal" + string).
std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

// Line `line` with stop names "l<line> <index>", then the given names put in place.
std::vector<std::string> LineStops(int line,
                                   const std::vector<std::pair<int, std::string>>& named) {
  std::vector<std::string> stops;
  const std::string prefix = Numbered("l", line) + " ";
  for (int index = 1; index <= kMaxLineStops; ++index) stops.push_back(Numbered(prefix, index));
  for (const auto& [index, name] : named) stops[static_cast<std::size_t>(index - 1)] = name;
  return stops;
}

using LineNames = std::vector<std::pair<int, std::string>>;

std::unique_ptr<CityEngine> LimitCity(const std::vector<LineNames>& lines,
                                      const benchmark::State& state) {
  CityBuilder city;
  for (int line = 1; line <= kMaxLines; ++line) {
    city.Line(Numbered("line", line), LineStops(line, lines[static_cast<std::size_t>(line - 1)]));
  }
  for (int slot = 1; slot <= kNoTurnStops; ++slot) city.NoTurn(Numbered("no turn ", slot));
  auto e = std::make_unique<CityEngine>(city);
  e->engine.searchForm = state.range(0) == 0 ? SearchForm::kIndexed : SearchForm::kPlain;
  return e;
}

void Search(CityEngine& e, const char* start, const char* dest) {
  StopName p(start);
  StopName q(dest);
  SearchCore(e.engine, p, q);
  benchmark::DoNotOptimize(e.engine.it.coreLegs);
}

// The start on lines 1-5, the destination on lines 6-10, and stops 2-32 shared by every
// line: every pair of boarding and alighting weighs every change.
void BM_TwoLines(benchmark::State& state) {
  std::vector<LineNames> lines;
  for (int line = 1; line <= kMaxLines; ++line) {
    LineNames named;
    for (int index = 2; index <= 32; ++index) named.emplace_back(index, Numbered("c", index));
    named.emplace_back(line <= 5 ? 1 : 33, line <= 5 ? "start" : "dest");
    lines.push_back(named);
  }
  auto e = LimitCity(lines, state);
  for (auto _ : state) Search(*e, "start", "dest");
  if (e->engine.it.coreKind != 2) state.SkipWithError("no two-line trip");
}
BENCHMARK(BM_TwoLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The start on lines 1-4 (with "x" at their last stop), the destination on lines 6-9 (with
// "y" before it), and line 5 the only middle line, joining "x" and "y" at its far end:
// every pair of boarding and alighting scans nearly everything before its first candidate,
// and after the first the middle line is no longer tried. The cache is emptied before each
// search, so each search also writes "three".
void BM_ThreeLinesFound(benchmark::State& state) {
  std::vector<LineNames> lines;
  for (int line = 1; line <= 4; ++line) lines.push_back({{1, "start"}, {33, "x"}});
  lines.push_back({{32, "x"}, {33, "y"}});
  for (int line = 6; line <= 9; ++line) lines.push_back({{32, "y"}, {33, "dest"}});
  lines.push_back({});
  auto e = LimitCity(lines, state);
  for (auto _ : state) {
    e->city.transferCache = TransferCache{};
    Search(*e, "start", "dest");
  }
  if (e->engine.it.coreKind != 3) state.SkipWithError("no three-line trip");
}
BENCHMARK(BM_ThreeLinesFound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The start on lines 1-5 and the destination on lines 6-10 with no stop in common: no trip
// of three lines, so every combination is examined to the end.
void BM_ThreeLinesNoTrip(benchmark::State& state) {
  std::vector<LineNames> lines;
  for (int line = 1; line <= kMaxLines; ++line) {
    lines.push_back({{line <= 5 ? 1 : 33, line <= 5 ? "start" : "dest"}});
  }
  auto e = LimitCity(lines, state);
  for (auto _ : state) Search(*e, "start", "dest");
  if (e->engine.it.coreKind != 0) state.SkipWithError("a trip was found");
}
BENCHMARK(BM_ThreeLinesNoTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
