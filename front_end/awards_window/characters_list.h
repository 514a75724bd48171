// The raid's characters list as the user keeps it in the window: text of
// lines "Main: Alt1, Alt2", read by the core's reader of the same list that
// brindle-scan --characters reads from a file.
#pragma once

#include "scan_request.h"
#include "settings/settings_store.h"

#include <string>

// Reads the list; on a line that does not read returns false with why,
// naming the line ("line 3: ...").
bool ReadCharactersList(const std::wstring& strList, CRaidCharacters& characters,
                        std::wstring& strError);

// The list the settings keep, as every scan the window starts takes it; a
// list changed by hand into one that does not read is none.
CRaidCharacters KeptCharacters(const CSettingsStore& settings);
