// How long odx takes to sort a block of all 200 entries, by each key, both directions: the
// entries hold random bytes, a fifth of them are blank, and many share their keys.

#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "odx/core/sort_order.h"

namespace {

odx::DirectoryImage RandomImage() {
    std::mt19937 random(200);
    std::uniform_int_distribution<int> byte(0, 255);
    odx::DirectoryImage image;
    for (int record = 0; record < odx::kEntryCount; ++record) {
        std::array<std::uint8_t, dirfile::kEntrySize> bytes;
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        dirfile::DirectoryEntry entry = dirfile::DecodeEntry(bytes.data());
        if (record % 5 == 0) {
            entry.Name.bytes[0] = 0;
            entry.PhoneNumber.bytes[0] = 0;
        } else if (record % 5 == 1) {
            entry.Name.Set(record % 2 ? "SAME NAME" : "same name");
            entry.LastCallDate.Set("03/15/94");
        }
        image.directory.entries[record] = entry;
    }
    return image;
}

void SortAllEntries(benchmark::State& state) {
    const auto key = static_cast<odx::SortKey>(state.range(0));
    const auto direction =
        state.range(1) ? odx::SortDirection::Descending : odx::SortDirection::Ascending;
    odx::DirectoryImage image = RandomImage();
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(image.EntryOrder.begin(), image.EntryOrder.end(), random);
        odx::EditorState editor;
        editor.MarkState = odx::MarkState::Marked;
        editor.BlockEnd = odx::kLastIndex;
        state.ResumeTiming();
        odx::SortMarkedBlock(image, editor, key, direction);
        benchmark::DoNotOptimize(image.EntryOrder);
    }
}
// Keys: 0 NAME, 1 PHONE NUMBER, 2 BAUD RATE, 3 TOTAL CALLS, 4 LAST CALL; direction 1 descending.
BENCHMARK(SortAllEntries)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}});

}  // namespace

BENCHMARK_MAIN();
