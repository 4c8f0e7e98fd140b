#pragma once

namespace bench {

// The hero sheet's model created in its initial state: "sheet/...".
void RegisterSheetCreation();

}  // namespace bench
