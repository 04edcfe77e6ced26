// Reading a reply should cost the same for each of its rows, however many there are, and a page should cost no more
// than the rows it asks for, however many the server sends.

#include "accounts/routes/ScoreBlock.h"
#include "accounts/routes/UserAccountResponse.h"
#include "sandbox/Sandbox.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {

namespace {

using accounts::RankSet;
using accounts::Score;

/// A page of an offline ranking, as the server writes it.
QString rankingReply(std::uint32_t rows) {
    QString text = u"BEGIN\nfirst_result:1\ncurrent_result:0\ntotal_results:%1\n"_qs.arg(rows);
    Score score(Score::OFFLINE);
    for (int slot = 0; slot < score.monthlyIndex(); ++slot)
        score.addAt(10 + slot, slot);
    for (std::uint32_t row = 0; row < rows; ++row) {
        const QString index = u"[%1]:"_qs.arg(row);
        text += "user_name" + index + "Player " + QString::number(row) + u'\n';
        const auto write = [&](const QString& key, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, QDateTime>)
                text += key + index + field.toString("yyyy-MM-dd") + u'\n';
            else
                text += key + index + QString::number(field) + u'\n';
        };
        accounts::ScoreBlock::visit(score, write);
    }
    return text + "END";
}

/// Reads a reply of `range(0)` rows into a page that asks for `range(1)` of them.
void readRanking(benchmark::State& state) {
    const tools::Sandbox sandbox;
    const auto rows = static_cast<std::uint32_t>(state.range(0));
    const auto asked = static_cast<std::uint32_t>(state.range(1));
    const QString reply = rankingReply(rows);
    for (auto _ : state) {
        const auto page = std::make_shared<RankSet>(Score::OFFLINE, asked);
        server::ResponseReader reader(reply);
        const auto apply = accounts::UserAccountResponse(reader).handleGetRankingResponse(page);
        if (reader.damaged() || !apply() || page->ranks().size() != std::min(rows, asked))
            return state.SkipWithError("the ranking was not read");
    }
    state.counters["rows"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = benchmark::Counter(static_cast<double>(reply.size()) / 1e6);
}

BENCHMARK(readRanking)
    ->ArgNames({"rows", "asked"})
    ->Args({20, 20})
    ->Args({2'000, 2'000})
    ->Args({200'000, 200'000})
    ->Args({2'000, 20})
    ->Args({200'000, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace fennick::bench
