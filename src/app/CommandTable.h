// CommandTable.h: the command table, one row per command.
//
// Every command of the program is one row: its identifier (model::Command),
// the menu it sits in and its label there exactly as shown, the handler
// and the handler's name, what it does to LastDisplayCommand, its flags
// (colour command, progression command, text window kind), how a window of
// its kind is redrawn, and its toolbar button. Separators and the titles
// inside the "&Aspects" menu are rows too, so the menus are built from this
// table in its order; so are the toolbar's commands, the text window kinds
// and the redraw by kind. The dispatcher finds its handlers here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace app {

// A handler returns the identifier to re-dispatch, if any.
using Handler = std::optional<int> (*)(int id);

enum class Menu : std::uint8_t {
  None, File, Options, Aspects, Progression, Motion, Search, Misc, TextEdit, Windows, Help
};

// What a command does to LastDisplayCommand.
enum class Last : std::uint8_t { Clear, Set, Keep };

// How the newest window of a command's kind is drawn again.
enum class Redraw : std::uint8_t { Chart, AspectDisplay, PlanetaryData, GlyphKey };

// What kind of menu entry a row is.
enum class Entry : std::uint8_t { Command, Separator, Title };

enum CommandFlag : unsigned {
  kNoFlags = 0,
  kColourCommand = 1,       // refused with a beep on a 2-colour display
  kProgressionCommand = 2,  // sets ProgressionCommand while it runs
  kTextKind = 4,            // its window is a text window
};

struct CommandRow {
  int id = 0;                    // model::Id(Command::...), or a separator's place
  int lastId = 0;                // the end of a range; 0: the row is the one identifier
  Menu menu = Menu::None;
  const char* label = "";        // the menu text; for a command outside the menus, its name
  Handler handler = nullptr;     // null: not built in this version
  const char* handlerName = "";  // the handler's function name
  Last last = Last::Clear;
  unsigned flags = kNoFlags;
  Redraw redraw = Redraw::Chart;
  int toolbarButton = 0;         // 1..13 from the left, 0 none
  const char* monochromeLabel = nullptr;  // the 2-colour Misc variant; null the same
  Entry entry = Entry::Command;
  bool colourOnly = false;       // shown only on a colour display
};

// Every row in menu order.
std::span<const CommandRow> CommandRows();

// The row of a command identifier (a range row covers its range), or null.
const CommandRow* FindCommandRow(int id);

// The handler name of a command, empty when the identifier has no row.
std::string HandlerName(int id);

// The label of a row without "&" and without leading and trailing blanks:
// how a notice names the command.
std::string CommandName(const CommandRow& row);

// The command of toolbar button 1..13, or 0.
int ToolbarCommand(int button);

// Window kinds repainted from their text lines: the commands flagged as
// text kinds and the text listings of the grid aspect commands (kinds
// 1370..1410).
bool IsTextKindCommand(int kind);

}  // namespace app
