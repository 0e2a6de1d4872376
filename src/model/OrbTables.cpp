// OrbTables.cpp: restoring the saved orbs.
#include "model/OrbTables.h"

namespace aspects {

void RestoreCurrentOrbs() {
  for (int k = 1; k <= 16; ++k) CurrentOrbs[k] = DefaultOrbs[k];
}

}  // namespace aspects
