// What the terminal back end sends, and how long a showing takes: a one-cell change, a
// selection bar moving one row (the list cursor of the directory screen), a move of the text
// cursor alone, and full redraws in which every cell changes (character and colour, or the
// character only). The terminal is xterm-256color
// at 80 x 25 writing into a file, whose growth is the bytes sent.
//
// Counters: bytes_per_showing is the bytes sent for one showing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/pc/terminal.h"

namespace {

class Bench {
  public:
    Bench() {
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        unsetenv("NO_COLOR");
        output_ = std::tmpfile();
        if (pipe(input_) != 0) {
            std::abort();
        }
        pc::TerminalOptions options;
        options.input_fd = input_[0];
        options.output_fd = fileno(output_);
        options.term = "xterm-256color";
        options.handle_signals = false;
        std::string error;
        terminal_ = pc::Terminal::Open(options, &error);
        if (!terminal_) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        DrawListScreen(0);
        terminal_->Present();
    }
    ~Bench() {
        terminal_.reset();
        close(input_[0]);
        close(input_[1]);
        std::fclose(output_);
    }

    pc::Terminal& terminal() { return *terminal_; }
    pc::Screen& screen() { return terminal_->screen; }
    long Sent() {
        struct stat info {};
        fstat(fileno(output_), &info);
        return static_cast<long>(info.st_size);
    }

    // A directory-like screen: a double frame, rules, ten list rows with one under the cursor.
    void DrawListScreen(int cursor_row) {
        pc::Screen& s = screen();
        s.Fill(0, 0, 24, 79, {' ', 0x1F});
        for (int c = 1; c < 79; ++c) {
            s.Put(0, c, {0xCD, 0x1F});
            s.Put(24, c, {0xCD, 0x1F});
            s.Put(2, c, {0xC4, 0x1F});
            s.Put(14, c, {0xC4, 0x1F});
        }
        for (int r = 1; r < 24; ++r) {
            s.Put(r, 0, {0xBA, 0x1F});
            s.Put(r, 79, {0xBA, 0x1F});
        }
        s.Write(1, 2, "DIALING DIRECTORY:", 0x1F);
        s.Write(1, 21, "KESTRL.DIR", 0x1E);
        for (int i = 0; i < 10; ++i) {
            char row[80];
            std::snprintf(row, sizeof(row), " %3d %-24s %21s    2400 N81 F D  SCRIPT%d", i + 1,
                          "FICTIONAL BOARD", "1-555-0100", i);
            s.Write(4 + i, 2, row, 0x1F);
        }
        SetListCursor(cursor_row);
    }
    void SetListCursor(int row) {
        for (int i = 0; i < 10; ++i) {
            screen().Paint(4 + i, 2, 76, i == row ? 0x71 : 0x1F);
        }
    }

  private:
    FILE* output_ = nullptr;
    int input_[2] = {-1, -1};
    std::unique_ptr<pc::Terminal> terminal_;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void Report(benchmark::State& state, long before, long after) {
    state.counters["bytes_per_showing"] = benchmark::Counter(
        static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_OneCellChange(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.DrawListScreen(0);
    bench.terminal().Present();
    long before = bench.Sent();
    uint8_t flip = 0;
    for (auto _ : state) {
        bench.screen().Put(20, 40, {static_cast<uint8_t>('A' + (flip++ & 1)), 0x1F});
        bench.terminal().Present();
    }
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_OneCellChange);

void BM_ListCursorMovesOneRow(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.DrawListScreen(0);
    bench.terminal().Present();
    long before = bench.Sent();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % 10;
        bench.SetListCursor(row);
        bench.terminal().Present();
    }
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_ListCursorMovesOneRow);

void BM_TextCursorMovesOneColumn(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.DrawListScreen(0);
    bench.screen().ShowCursor(true);
    bench.terminal().Present();
    long before = bench.Sent();
    int column = 22;
    for (auto _ : state) {
        column = column == 45 ? 22 : column + 1;
        bench.screen().MoveCursor(6, column);
        bench.terminal().Present();
    }
    bench.screen().ShowCursor(false);
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_TextCursorMovesOneColumn);

void BM_FullRedraw(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.terminal().Present();
    long before = bench.Sent();
    int frame = 0;
    for (auto _ : state) {
        // Every cell changes character and colour: shade blocks in alternating attributes.
        ++frame;
        for (int r = 0; r < pc::kRows; ++r) {
            for (int c = 0; c < pc::kColumns; ++c) {
                uint8_t attribute = static_cast<uint8_t>(((r + c + frame) % 2) ? 0x1F : 0x4E);
                bench.screen().Put(r, c, {static_cast<uint8_t>(0xB0 + frame % 3), attribute});
            }
        }
        bench.terminal().Present();
    }
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_FullRedraw);

void BM_FullRedrawOneColour(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.terminal().Present();
    long before = bench.Sent();
    int frame = 0;
    for (auto _ : state) {
        // Every character changes, the colour stays: a screen of text being replaced.
        ++frame;
        for (int r = 0; r < pc::kRows; ++r) {
            for (int c = 0; c < pc::kColumns; ++c) {
                // Letters in no order that a shift of the line would reproduce.
                uint32_t mixed = static_cast<uint32_t>((r * 80 + c) * 2654435761u) ^
                                 static_cast<uint32_t>(frame * 40503);
                bench.screen().Put(r, c, {static_cast<uint8_t>('A' + (mixed >> 7) % 26), 0x1F});
            }
        }
        bench.terminal().Present();
    }
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_FullRedrawOneColour);

void BM_ShowingWithNothingChanged(benchmark::State& state) {
    Bench& bench = TheBench();
    bench.terminal().Present();
    long before = bench.Sent();
    for (auto _ : state) {
        bench.terminal().Present();
    }
    Report(state, before, bench.Sent());
}
BENCHMARK(BM_ShowingWithNothingChanged);

}  // namespace

BENCHMARK_MAIN();
