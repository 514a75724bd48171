// Whether a second thread of ours would find a processor core to run on just
// now. A reader thread pays only then: sharing a core with another busy
// process, its hand-overs cost more than its reads save.
#pragma once

bool SpareCoreNow();
