#pragma once
// The window kit's centre: the PC devices, the stack of open windows, the keyboard reader
// with hot keys and context help, the beep, and suspending around child programs.
//
// Every part of the kit draws only into the pc::Screen and reads keys only through
// Kit::ReadKey or Kit::WaitKey, so that hot keys and F1 work wherever the kit reads a key.
//
//   pc::Headless pc;                        // or a pc::Terminal
//   kit::Kit kit(pc.devices());
//   kit.SetHotKey(pc::key::Alt('x'), [&] { kit.CloseAll(); std::exit(1); });
//   kit.SetHelp(std::move(help_file), help_style);    // help.h; F1 shows the current category
//   kit::HelpScope help(kit, 20);           // category 20 until `help` goes out of scope

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/kit/help.h"
#include "platform/kit/rect.h"
#include "platform/pc/devices.h"

namespace kit {

class Kit {
  public:
    explicit Kit(pc::Devices devices);
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    pc::Screen& screen() { return devices_.screen; }
    pc::Keyboard& keyboard() { return devices_.keyboard; }
    pc::Clock& clock() { return devices_.clock; }
    pc::Speaker& speaker() { return devices_.speaker; }
    pc::Display& display() { return devices_.display; }

    // --- Keys -------------------------------------------------------------------------------

    // The next key that is neither a hot key nor the help key: those run their action (hot
    // keys) or show help (the help key) and reading goes on.
    uint16_t ReadKey();
    // As ReadKey, but gives up after `ticks` clock ticks (18.2 a second) without a key. For the
    // boxes that wait for any key: a click is a key (Enter) meanwhile.
    std::optional<uint16_t> WaitKey(int ticks);
    bool KeyWaiting() { return devices_.keyboard.KeyWaiting(); }
    void FlushKeys() { devices_.keyboard.Flush(); }

    // A key that runs `action` at any key read through the kit. The action may end the
    // program; when it returns, the key has been consumed and reading goes on.
    void SetHotKey(uint16_t key, std::function<void()> action);
    void RemoveHotKey(uint16_t key);

    // --- Sound ------------------------------------------------------------------------------

    // The kit's beep for a refused key (a character a field does not take, and the like).
    void Beep();
    void SetBeep(int frequency_hz, std::chrono::milliseconds length);

    // --- Help -------------------------------------------------------------------------------

    void SetHelp(HelpFile file, HelpStyle style);
    // The key that shows help; F1 unless changed. 0: no help key.
    void SetHelpKey(uint16_t key) { help_key_ = key; }
    int help_category() const { return help_category_; }
    // Makes `category` current and gives the one it replaces.
    int SetHelpCategory(int category);
    // Shows the help window for the current category and waits until it is closed.
    void ShowHelp();

    // --- Windows ----------------------------------------------------------------------------

    // Saves the cells of `area` (and the cursor) and gives the number of the saved area.
    // Window (window.h) does this for itself; direct use is for drawing that must be undone.
    int SaveArea(const Rect& area);
    // Puts the saved area back, after first putting back every area saved after it.
    void RestoreArea(int id);
    // Puts back every saved area: the screen is as it was before the first window opened.
    void CloseAll();
    bool IsOpen(int id) const;
    int open_windows() const { return static_cast<int>(saved_.size()); }

    // --- Editing ----------------------------------------------------------------------------

    // Insert (true) or overwrite (false) for typing in fields; Ins switches it.
    bool insert_mode() const { return insert_mode_; }
    void set_insert_mode(bool insert) { insert_mode_ = insert; }

    // --- Child programs ---------------------------------------------------------------------

    // Hands the terminal to a child program; Resume takes it back and shows the screen as it
    // was. Keys typed for the child are not read by the kit.
    void Suspend();
    void Resume();

  private:
    struct SavedArea {
        int id;
        Rect area;
        std::vector<pc::Cell> cells;
        pc::Cursor cursor;
    };
    // True when `key` was a hot key or the help key and has been dealt with.
    bool Intercept(uint16_t key);

    pc::Devices devices_;
    std::map<uint16_t, std::function<void()>> hot_keys_;
    int beep_hz_ = 880;
    std::chrono::milliseconds beep_length_{30};
    std::optional<HelpFile> help_file_;
    HelpStyle help_style_;
    uint16_t help_key_;
    int help_category_ = 0;
    bool in_help_ = false;
    std::vector<SavedArea> saved_;
    int next_id_ = 1;
    bool insert_mode_ = false;
};

// Makes a help category current for as long as it lives, then puts the previous one back.
class HelpScope {
  public:
    HelpScope(Kit& kit, int category) : kit_(kit), previous_(kit.SetHelpCategory(category)) {}
    ~HelpScope() { kit_.SetHelpCategory(previous_); }
    HelpScope(const HelpScope&) = delete;
    HelpScope& operator=(const HelpScope&) = delete;

  private:
    Kit& kit_;
    int previous_;
};

}  // namespace kit
