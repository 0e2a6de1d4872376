// CommandIds.h: the identifiers of the program's commands.
//
// Every menu item, toolbar button and internal re-dispatch is reached through
// one command identifier; the numbers are written here once. An identifier
// also serves as the kind of the window a command opens and as the command
// that time stepping repeats (LastDisplayCommand). The shell's command table
// (app/CommandTable.cpp) gives each identifier its menu, label and handler.
// Two identifiers stand for a range: ChooseWindow for the window entries
// 2..23 of the "&Windows" menu, PointReport for the reports 701..713 that the
// midpoint and Arabic point dialogs re-dispatch.
#pragma once

#include <cstdint>

namespace model {

enum class Command : std::int16_t {
  SteppedChart = 0,
  ChooseWindow = 2,
  LoadFile = 101,
  SaveFile = 102,
  DeleteFile = 103,
  PrintCurrent = 105,
  DiskCaptureFile = 107,
  ShowAsciiFile = 108,
  Quit = 110,
  NewChart = 111,
  NoonGmt = 112,
  RealTime = 113,
  PlanetaryData = 115,
  CurrentChart = 117,
  ResidentChart = 118,
  UserChart = 119,
  HouseCusps = 121,
  CharacterProfile = 123,
  CompatibilityProfile = 125,
  RotateChart = 127,
  MinorAspects = 131,
  TextMode = 133,
  GridOptionsTitle = 135,
  GridAspectsFullOrb = 137,
  GridAspectsOneDegree = 138,
  GridAspectsExtended = 139,
  GridCompareFullOrb = 140,
  GridCompareOneDegree = 141,
  GraphicOptionsTitle = 143,
  OverlayCusps = 145,
  GraphicAspectsFullOrb = 147,
  GraphicAspectsOneDegree = 148,
  GraphicAspectsExtended = 149,
  GraphicCompareFullOrb = 150,
  GraphicCompareOneDegree = 151,
  PointsTitle = 153,
  MidpointCalculations = 155,
  ArabicPointsCalculation = 157,
  MakeCurrentResident = 161,
  RealTimeProgression = 163,
  ConverseProgression = 164,
  DailyAngles = 165,
  ProgressedToNatal = 166,
  SecondaryProgression = 168,
  DegreeForYear = 169,
  SolarArcProgression = 170,
  TertiaryProgression = 171,
  MonthlyProgression = 172,
  WeeklyProgression = 173,
  DailyTransits = 174,
  HarmonicChart = 176,
  CompositeChart = 178,
  SolarReturns = 180,
  LunarReturns = 181,
  SetIncrement = 191,
  ForwardInTime = 193,
  BackwardInTime = 194,
  AnimateChart = 196,
  HelpContents = 221,
  HelpIntroduction = 222,
  HelpGeneralInstructions = 223,
  HelpFileMenu = 225,
  HelpOptionsMenu = 226,
  HelpAspectMenu = 227,
  HelpProgressedMenu = 228,
  HelpSearchMenu = 229,
  HelpMotionMenu = 230,
  HelpMiscMenu = 231,
  HelpTextEditMenu = 232,
  HelpWindowsMenu = 233,
  HelpToolbar = 235,
  HelpAdditionalModules = 237,
  GlyphKey = 240,
  Tutorial = 242,
  Copyright = 244,
  TransitSearch = 401,
  SecondaryProgressionSearch = 402,
  SolarArcSearch = 403,
  LunarSearch = 404,
  TertiarySearch = 405,
  MidpointSearch = 407,
  ArabicPartSearch = 408,
  Aspectarian = 410,
  Ephemeris = 412,
  UserSetup = 502,
  ResetAllToDefault = 503,
  PrinterScreen = 505,
  DefaultColourScreen = 506,
  EditColours = 508,
  LoadColourScheme = 510,
  ChangeOrbSettings = 512,
  DateFormat = 514,
  CopyToClipboard = 516,
  DisplayWheelOnly = 518,
  UpdateDstDatabase = 522,
  UseNotepad = 601,
  UseWrite = 602,
  EditProfileHouses = 604,
  EditProfileSigns = 605,
  EditProfileAspects = 606,
  EditPredictionAdverse = 608,
  EditPredictionHarmonious = 609,
  EditSynastry = 611,
  PointReport = 701,
  MultipleWindows = 991,
  ShowToolbar = 992,
  ArrangeIcons = 994,
  CloseAll = 995,
};

// The number of a command identifier.
constexpr int Id(Command command) { return static_cast<int>(command); }

// The last window entry of "&Windows" and the last point report.
inline constexpr int kLastWindowEntry = 23;
inline constexpr int kLastPointReport = 713;

}  // namespace model
