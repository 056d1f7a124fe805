// Platforms whose programs keep the console they were started from.

#include "app/Console.h"

void Console::attachToParent() {}

const char *Console::pagePlatform()
{
    return "offscreen";
}
