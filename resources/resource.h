// Resource numbers of Brindle.exe, shared by Brindle.rc and the code.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDR_MAINMENU 129

#define IDC_BROWSE 1000
#define IDC_LOGPATH 1001
#define IDC_PROGRESS 1002
#define IDC_LOOTED 1003
#define IDC_RANDOM 1004
#define IDC_WHOLEFILE 1005
#define IDC_LAST 1006
#define IDC_READSIZE 1007

#define ID_FILE_EXIT 32772
#define ID_FILE_OPENNEWEST 32773
#define ID_HELP_ABOUT 32774
#define ID_OPTIONS_FOLLOW 32780
#define ID_OPTIONS_BYRANGE 32781
#define ID_OPTIONS_FIRSTROLLONLY 32782
#define ID_OPTIONS_CURRENTFORMS 32783
#define ID_OPTIONS_TOPMOST 32784
#define ID_OPTIONS_FLASH 32785
#define ID_OPTIONS_PAUSE_WHO 32790
#define ID_OPTIONS_PAUSE_30S 32791
#define ID_OPTIONS_PAUSE_1M 32792
#define ID_OPTIONS_PAUSE_2M 32793
#define ID_OPTIONS_PAUSE_5M 32794

// System-menu command: the low four bits of such ids belong to the system.
#define IDM_ABOUTBOX 0x0010

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
