/*
 * Reads the console's shift state through an ioctl and uses it to rewrite Left, Right and Tab.
 */
#include "platform/terminal/linux_console.h"

#include <sys/ioctl.h>

namespace qv {

int ConsoleShiftState(int fd) {
  // The kernel takes the request code from this byte and overwrites it with the shift state.
  char request = 6;  // TIOCL_GETSHIFTSTATE
  if (ioctl(fd, TIOCLINUX, &request) != 0) return -1;
  return static_cast<unsigned char>(request);
}

KeyEvent WithConsoleModifiers(KeyEvent event, int shiftState) {
  if ((shiftState & kConsoleCtrl) != 0) {
    if (event == Extended(scan::kLeft)) return Extended(scan::kCtrlLeft);
    if (event == Extended(scan::kRight)) return Extended(scan::kCtrlRight);
  }
  if ((shiftState & kConsoleShift) != 0 && event == Ordinary(key::kTab)) {
    return Extended(scan::kShiftTab);
  }
  return event;
}

}  // namespace qv
