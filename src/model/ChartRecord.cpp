// ChartRecord.cpp: storage and start-up values of the chart slots.
#include "model/ChartRecord.h"

namespace chart {

ChartRecord Current;
ResidentRecord Resident;
UserRecord User;
std::array<std::string, 8> ChartLabels;

namespace {
constexpr double kMoonMotionStartRad = 0.031;  // about 14.2 degrees a day
}

void ResetChartRecords() {
  Current = ChartRecord{};
  Current.Motion[1][kMoon] = kMoonMotionStartRad;
  Resident = ResidentRecord{};
  User = UserRecord{};
  ChartLabels.fill(std::string());
}

}  // namespace chart
