#pragma once
// The device the programs talk to: shows a Screen, reads keys as the
// programs' key codes, plays tones, waits, and tells the date.
#include <functional>
#include <string>

#include "platform/screen.h"

namespace platform {

struct Date {
  int year = 2000;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  bool operator==(const Date&) const = default;
};

// Thrown to end the program with an exit code from deep inside a screen
// (fatal programming-error stops). main() catches it after the terminal has
// been restored.
struct ProgramExit {
  int code = 0;
};

// How the screens are shown, as the screen switches of the command line ask.
struct DisplayOptions {
  bool plain = false;  // frames and shades in ASCII, the title shown at once
  bool mouse = true;   // the terminal reports clicks and the wheel as keys
};

// The date on the machine's local clock.
Date localToday();

// A tone at least this long is a beep (a refused key, a signal); shorter ones
// are clicks and ticks.
inline constexpr int kBeepMinMs = 40;

class Console {
 public:
  virtual ~Console() = default;

  // The display. Draw into it freely; it reaches the device when the program
  // waits for a key or for time, or on refresh().
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Sends what changed on the display to the device.
  void refresh() { show(); }

  // Waits for one key and returns its code (0-255); the display is shown
  // first, then the wait hook has its turn.
  int readKey() {
    show();
    runWaitHook();
    return nextKey();
  }
  // True when a key is waiting (does not take it).
  virtual bool keyPressed() = 0;
  // Waits at most `milliseconds` for a key (does not take it); true when one
  // is waiting. A console that cannot wait for a while says one is.
  virtual bool waitForKey(int /*milliseconds*/) { return true; }

  // Work done while the program waits for keys, such as keeping a copy of
  // unsaved data. Called each time the display is shown, as if a key were
  // waiting (nothing slow may happen then), and when a key is asked for and
  // none is waiting once the display is shown, as a quiet moment (nothing
  // else runs between the two, so the data are as that showing left them); it
  // returns after how many milliseconds without a key it wants to be called
  // again, or a negative number for not before the next key. It may show a
  // message (which reads keys): it is not called again meanwhile.
  using WaitHook = std::function<int(bool keyWaiting)>;
  void setWaitHook(WaitHook hook) { waitHook_ = std::move(hook); }
  // Discards the keys waiting in the keyboard buffer.
  virtual void flushKeys() = 0;

  // Sound: start a tone, stop it, wait. tone() is the three together.
  virtual void sound(int hertz) = 0;
  virtual void noSound() = 0;
  void delay(int milliseconds) {
    show();
    wait(milliseconds);
  }
  // A beep does not hold the program while more keys are already waiting:
  // it sounds and lets them in at once. Each refused key costs its beep, so a
  // flood of them (a held key, a paste into the wrong field) would otherwise
  // stall the program for as many beeps as there were keys; this way it is
  // ready again one beep after the last key, and no key is lost. A beep with
  // nothing waiting behind it waits its whole length.
  void tone(int hertz, int milliseconds) {
    sound(hertz);
    show();
    if (milliseconds >= kBeepMinMs && typedAhead()) passWithoutWaiting(milliseconds);
    else wait(milliseconds);
    noSound();
  }

  // What tone() asks of the device: whether keys typed faster than the
  // program reads them are waiting, and a beep's wait skipped for them (the
  // tone still counts as that long where its length matters, such as whether
  // it rings the bell). A console that hands everything on to another one
  // hands these on as well; one that does not know waits every beep out.
  virtual bool typedAhead() { return false; }
  virtual void passWithoutWaiting(int /*milliseconds*/) {}

  virtual bool isColour() const = 0;
  // Plain display: ASCII frames, no shades, no animated reveal of a title.
  bool plain() const { return plain_; }
  virtual Date today() const = 0;
  // Switches the keyboard's Num Lock off. Stays because start-up asks for it;
  // a terminal has no Num Lock a program could switch, so it does nothing.
  virtual void numLockOff() {}

 protected:
  virtual void present() = 0;
  virtual int nextKey() = 0;
  virtual void wait(int milliseconds) = 0;

  Screen screen_;
  bool plain_ = false;

 private:
  // Whatever shows the display lets the hook see the data first, so that
  // nothing on the screen is newer than what it keeps; the slow part of its
  // work waits for a key to be asked for.
  void show() {
    if (waitHook_ && !inWaitHook_) waitHook_(true);
    present();
  }

  // With a key waiting, show() has just given the hook that very turn.
  void runWaitHook() {
    if (!waitHook_ || inWaitHook_ || keyPressed()) return;
    struct Guard {
      bool& flag;
      ~Guard() { flag = false; }
    } guard{inWaitHook_};
    inWaitHook_ = true;
    for (;;) {
      const int again = waitHook_(false);
      if (again < 0 || waitForKey(again)) return;
    }
  }

  WaitHook waitHook_;
  bool inWaitHook_ = false;
};

}  // namespace platform
