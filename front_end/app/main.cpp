// Brindle.exe: the EverQuest /random and loot reader's window.
#include "app/brindle_app.h"

namespace {

CBrindleApp g_app;

} // namespace

int WINAPI wWinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, PWSTR /*pszCmdLine*/,
                    int /*nShowCmd*/) {
    g_app.InitInstance();
    return 0;
}
