// CastState.cpp: storage of the chart calculation's settings and results.
#include "model/CastState.h"

namespace model {

CastState Cast;

}  // namespace model
