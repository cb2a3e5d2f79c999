#pragma once
// What stands behind the screen: the video mode, showing the screen, and handing the terminal
// to a child program and taking it back.

namespace pc {

constexpr int kColourMode = 3;      // 80 x 25 colour text
constexpr int kMonochromeMode = 7;  // 80 x 25 monochrome text

class Display {
  public:
    virtual ~Display() = default;

    // The text mode in force: kColourMode, or kMonochromeMode when the terminal shows no
    // colours (none offered, or NO_COLOR set) or the program asked for monochrome.
    virtual int VideoMode() const = 0;
    // Asks for a mode. Colour cannot be had where the terminal has none.
    virtual void SetVideoMode(int mode) = 0;

    // Shows the screen as it is now.
    virtual void Refresh() = 0;
    // Gives the terminal back as it was before the program started, on its normal screen
    // cleared with the cursor home (for a child program), and takes it again, showing the
    // screen as it was. In between the program draws nothing.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;

    // The program makes no sound at all (odx's quiet mode): the back end's own beeps, such as
    // for a key dropped under the size notice, stay off too.
    virtual void SetQuiet(bool quiet) = 0;
};

}  // namespace pc
