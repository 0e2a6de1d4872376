// OrbTables.cpp: storage of the orb tables.
#include "model/OrbTables.h"

namespace aspects {

OrbTable DefaultOrbs{};
OrbTable CurrentOrbs{};

void RestoreCurrentOrbs() {
  for (int k = 1; k <= 16; ++k) CurrentOrbs[k] = DefaultOrbs[k];
}

}  // namespace aspects
