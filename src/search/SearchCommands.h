// SearchCommands.h: the commands of the Search menu that run an event
// search.
//
// Exports SearchCommand (commands 401..405 and 410): the search dialog,
// then the search in a text window of the command's kind that shows the
// date reached while the search runs (Esc ends it after the step in hand;
// the window keeps repainting, other commands wait until it is over) and
// the report when it is done. Also SearchWindowTitle, the title of that
// window.
#pragma once

#include <optional>
#include <string>

#include "search/SearchEngine.h"

namespace search {

std::optional<int> SearchCommand(int id);

// "Transit Search " + the Resident chart's name; "Progressed Search " +
// "(To Natal) " when progressed to natal + the name; " Aspectarian " + the
// period searched, and so on by the kind's row.
std::string SearchWindowTitle(const SearchKind& kind, const SearchRequest& request);

}  // namespace search
