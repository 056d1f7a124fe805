// A desktop (GUI subsystem) program has no console of its own: the one of the
// command prompt that started it is attached, and standard output and error
// are reopened on it where they do not already go to a file or a pipe.

#include "app/Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

// Redirected by the caller: a file, a pipe or a console handle it passed on.
bool redirected(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
           && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void reopenOnParentConsole(bool outputTaken, bool errorTaken)
{
    if (outputTaken && errorTaken)
        return;
    // Started from Explorer there is no parent console, and nothing to show.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputTaken)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorTaken)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace

void Console::attachToParent()
{
    reopenOnParentConsole(redirected(STD_OUTPUT_HANDLE), redirected(STD_ERROR_HANDLE));
    // A text report goes out byte for byte as "Copy Report" copies it, its
    // lines ending in a line feed, also when sent to a file.
    if (_fileno(stdout) >= 0)
        _setmode(_fileno(stdout), _O_BINARY);
}

const char *Console::pagePlatform()
{
    return "";
}
