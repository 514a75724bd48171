// The user's folder of Brindle's own files: "%APPDATA%\Brindle" (the roaming
// application data folder), which follows the user from machine to machine.
#pragma once

#include <filesystem>

// The folder, made if it is not there yet; empty when Windows names no such
// folder or it cannot be made.
std::filesystem::path AppDataFolder();
