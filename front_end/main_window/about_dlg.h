// The About box: the icon, the name and version, the credits and an OK button.
// Modal to its parent, over whose middle it opens; OK, Esc and the close box
// end it.
#pragma once

#include "win/dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(HWND hParent);

protected:
    BOOL OnInitDialog() override;
};
