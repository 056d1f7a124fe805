#pragma once

// Where a run without a window prints. A Windows program built for the
// desktop starts with no console; this lends it the console of the command
// prompt that started it, so that the help, the version, a text report and
// the error messages show there. Output already sent to a file or a pipe is
// left alone. Elsewhere standard output and error are always there.
namespace Console {

void attachToParent();

// The Qt platform that draws report pages where no display may be: X11 and
// Wayland need one, so elsewhere it is "offscreen"; Windows' own platform
// needs none and is the only one the Windows package ships, so there it is
// empty (Qt's default).
const char *pagePlatform();

} // namespace Console
