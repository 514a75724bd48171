#include "app/brindle_app.h"

#include "main_window/brindle_dlg.h"

#include <commctrl.h>

BOOL CBrindleApp::InitInstance() {
    // The classic size field (8) with the Windows 95 set, which holds the
    // progress bar's class.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    CBrindleDlg dialog;
    dialog.DoModal();
    return FALSE;
}
