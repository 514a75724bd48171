// The application's name: the executable's file name without its extension
// ("Brindle" for Brindle.exe). It captions the application's message boxes.
#pragma once

#include <string>

std::wstring AppName();
