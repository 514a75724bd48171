/*
 * Sets up the main window, turns its inputs into a scan request and routes its messages. Start-up
 * loads the stored settings into the members and then brings the controls in line with them.
 * Messages go to the command handlers, the panes or the scan first, and the base class gets much
 * of what they leave. On WM_DESTROY the helpers are shut down while the window handle still
 * exists.
 */
#include "main_window/brindle_dlg.h"

#include "awards_window/characters_list.h"
#include "main_window/main_window_layout.h"
#include "reading/read_window.h"
#include "resource.h"
#include "win/data_exchange.h"
#include "win/edit_append.h"
#include "win/paint_dc.h"

#include <utility>

CBrindleDlg::CBrindleDlg()
    : CResizableDialog(IDD_MAIN, kMainWindowAnchors, kMainWindowSmallest),
      // A shared icon of the standard size: the system frees it.
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_rollPane(IDC_RANDOM), m_lootPane(IDC_LOOTED),
      m_awards(m_settings, [this](std::uint64_t nScan, std::int32_t nId, std::string item) {
          // Passes a corrected item from the Awards window to the scan. m_scan is declared before
          // m_awards, so it is destroyed after it and outlives this callback.
          m_scan.CorrectItem(nScan, SItemCorrection{nId, std::move(item)});
      }) {}

CBrindleDlg::~CBrindleDlg() = default;

void CBrindleDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_LOGPATH, m_strLogPath);
    DDX_Control(dx, IDC_PROGRESS, m_progress);
    DDX_Text(dx, IDC_READSIZE, m_nReadSize);
}

BOOL CBrindleDlg::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    AddAboutToSystemMenu();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // Must come before the next steps: the kept night needs the log's path, the placement needs
    // the options and ShowReadMode needs m_nReadAll.
    LoadSettings();
    m_awards.ShowKeptNight(m_strLogPath); // the last night as it was, in View > Awards
    PlaceWindow();                        // once the options have set the frame
    ShowReadMode();
    LiftEditTextLimit(GetDlgItem(IDC_RANDOM));
    LiftEditTextLimit(GetDlgItem(IDC_LOOTED));
    DragAcceptFiles(m_hWnd, TRUE); // a log dropped on the window is chosen
    m_accelerators.Attach(m_hWnd, IDR_MAINMENU);
    return TRUE;
}

void CBrindleDlg::AddAboutToSystemMenu() {
    HMENU hSystemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (hSystemMenu == nullptr) {
        return;
    }
    const wchar_t* pszText = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource itself and returns its
    // length. That text need not end in a null, so it is copied by length before AppendMenuW gets
    // it.
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), IDS_ABOUTBOX, reinterpret_cast<LPWSTR>(&pszText), 0);
    if (length <= 0) {
        return;
    }
    const std::wstring text(pszText, static_cast<std::size_t>(length));
    AppendMenuW(hSystemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(hSystemMenu, MF_STRING, IDM_ABOUTBOX, text.c_str());
}

void CBrindleDlg::ShowReadMode() {
    // Only 1 means the whole file; any other value selects the last part and opens the size box
    // for input.
    const bool bWholeFile = m_nReadAll == 1;
    SendMessageW(GetDlgItem(bWholeFile ? IDC_WHOLEFILE : IDC_LAST), BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(GetDlgItem(IDC_READSIZE), bWholeFile ? FALSE : TRUE);
}

// The path, size and read mode come from the members, not from the controls, so typed text counts
// only once UpdateData(true) has fetched it.
SScanRequest CBrindleDlg::MakeScanRequest() const {
    SScanRequest request;
    request.m_logPath = m_strLogPath;
    request.m_moreLogs = MoreLogsOfNight();
    request.m_readWindow = ReadWindowOfInputs(m_nReadAll, m_nReadSize);
    ApplyOptions(m_options, request);
    request.m_reports.m_closeRollSets = m_rollSetClosing;
    // Always: View > Awards shows the last scan's awards whenever it opens.
    request.m_bAwards = true;
    request.m_characters = KeptCharacters(m_settings);
    return request;
}

void CBrindleDlg::LoadSettings() {
    // Seeded with the current values. If the load fails, the members and the boxes keep what they
    // had.
    SStoredSettings settings{m_strLogPath, m_nReadSize, m_nReadAll};
    if (m_settings.LoadSettings(settings)) {
        m_strLogPath = settings.m_logPath.wstring();
        m_nReadSize = settings.m_nReadSize;
        m_nReadAll = settings.m_nReadAll;
        UpdateData(false);
    }
    // The options stand on their own, with or without a saved path.
    m_options = m_settings.LoadOptions();
    m_rollSetClosing = m_settings.LoadRollSetClosing();
    ShowOptions();
}

void CBrindleDlg::SetInputsEnabled(bool bEnabled) {
    for (const int nID : {IDC_READSIZE, IDC_LOGPATH, IDC_WHOLEFILE, IDC_LAST, IDC_BROWSE}) {
        EnableWindow(GetDlgItem(nID), bEnabled ? TRUE : FALSE);
    }
}

bool CBrindleDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) {
        return false; // the dialog paints itself
    }
    CPaintDC dc(m_hWnd);
    // An iconic window has its icon drawn by hand, so the background behind it is erased first.
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // Centres the icon, rounding an odd gap up: a client width of 200 and an icon of 32 give (200
    // - 32 + 1) / 2 = 84.
    const int x = (client.right - client.left - cxIcon + 1) / 2;
    const int y = (client.bottom - client.top - cyIcon + 1) / 2;
    DrawIcon(dc.Get(), x, y, m_hIcon);
    return true;
}

bool CBrindleDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    switch (nMsg) {
    case WM_COMMAND:
        // The base class sees a command only if OnCommand did not take it.
        return OnCommand(LOWORD(wParam)) ||
               CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam));
    case WM_PAINT:
        return OnPaint();
    case WM_TIMER:
        // A timer's id is the control id of its pane; Pane gives the loot pane for any id other
        // than the roll pane's.
        Pane(static_cast<int>(wParam)).OnTimer(m_hWnd);
        return true;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return true;
    case WM_QUERYDRAGICON:
        lResult = reinterpret_cast<LRESULT>(OnQueryDragIcon());
        return true;
    case WM_DESTROY:
        // The placement is read first, while the window still has its position and size.
        StorePlacement();
        m_accelerators.Detach();
        m_overlay.Destroy();
        m_awards.Close();
        m_scan.CloseDown();
        return false; // the base's destroy handling follows
    default:
        // The scan's own messages arrive here; the base class gets those that the scan does not
        // recognise.
        return m_scan.OnMessage(nMsg, wParam, lParam) ||
               CResizableDialog::OnMessage(nMsg, wParam, lParam, lResult);
    }
}
