// A desktop (GUI subsystem) program has no console of its own: the one of the
// command prompt that started it is attached, and standard output and error
// are reopened on it where they do not already go to a file or a pipe.

#include "app/Console.h"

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

} // namespace

void Console::attachToParent()
{
    const bool outputTaken = redirected(STD_OUTPUT_HANDLE);
    const bool errorTaken = redirected(STD_ERROR_HANDLE);
    if (outputTaken && errorTaken)
        return;
    // Started from Explorer there is no parent console, and nothing to show.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outputTaken && std::freopen("CONOUT$", "w", stdout) == nullptr)
        return;
    if (!errorTaken)
        std::freopen("CONOUT$", "w", stderr);
}
