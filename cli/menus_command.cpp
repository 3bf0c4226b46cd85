// brisvel-cli menus: the menus of a resource script, as the editor's Menu Items
// tree shows them, or as tab-separated lines for scripts.
#include <algorithm>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/script_load.h"

namespace {

const char kMenusUsage[] =
    "Usage: brisvel-cli menus [--tsv] SCRIPT.rc\n"
    "\n"
    "Lists the menus of a resource script (MENU and MENUEX resources) the way\n"
    "Brisvel's Menu Items tree shows them: each entry's text, its command id,\n"
    "and whether it can be given images. Command ids may be numbers or names\n"
    "from #define lines of the script or of the headers it includes with\n"
    "#include \"file\".\n"
    "\n"
    "  --tsv       one line per entry in script order, fields separated by tabs:\n"
    "              level, id (16777215 for menus and popups without an id),\n"
    "              popup (1/0), can take images (1/0), text\n"
    "  -h, --help  show this help\n"
    "\n"
    "Exit status: 0 menus listed, 1 the script has no menus, 2 error.\n";

// The usage text is written with plain line feeds; they are exchanged for the given line end here
// because main switches off the stream's own translation on Windows.
void PrintUsage(std::ostream& out, const char* newline) {
  for (const char* p = kMenusUsage; *p; ++p) {
    if (*p == '\n') {
      out << newline;
    } else {
      out << *p;
    }
  }
}

// Tabs and line breaks inside a quoted menu text would break the line format.
std::string TsvField(const std::string& text) {
  // One blank replaces one character, so the length stays the same: a carriage return and line
  // feed pair becomes two blanks.
  std::string field = text;
  for (char& c : field) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return field;
}

// Writes the entries in list order, with the level as a number instead of indentation. The field
// order is described in kMenusUsage and read by other programs, so both have to change together.
void PrintTsv(const NodeList& nodes, std::ostream& out) {
  std::string line;
  for (const MenuTreeNode& n : nodes) {
    line.clear();
    line += std::to_string(n.level);
    line += '\t';
    // The id goes out as stored, also when it is POPUP_ID, which PrintTree shows as a blank
    // column.
    line += std::to_string(n.id);
    line += '\t';
    line += n.isPopup ? '1' : '0';
    line += '\t';
    line += IsAssignableItem(nodes, n.id) ? '1' : '0';
    line += '\t';
    line += TsvField(n.text);
    line += '\n';  // a line feed on every platform: the output is for programs
    out << line;
  }
}

// Turns the flat list into child lists with the help of PlaceMenuTree, then walks them depth first
// with a stack of its own instead of recursion. places[i] belongs to nodes[i] throughout.
void PrintTree(const NodeList& nodes, std::ostream& out) {
  std::vector<MenuTreePlace> places = PlaceMenuTree(nodes);
  // Children of each parent in list order; slot 0 is the root.
  std::vector<std::vector<std::size_t>> children(nodes.size() + 1);
  std::size_t width = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // A negative parent means the root and goes to slot 0; the others are shifted by one, so the
    // children of node 4 are in slot 5. That is why the vector has one slot more than there are
    // nodes.
    children[places[i].parent < 0 ? 0 : static_cast<std::size_t>(places[i].parent) + 1].push_back(i);
    width = std::max(width, 2 * static_cast<std::size_t>(places[i].depth) + nodes[i].text.size());
  }
  // The cap keeps one very long text from pushing the id column far to the right for the whole
  // tree. A line longer than the width is not cut; its own id just starts later.
  width = std::min<std::size_t>(width, 72) + 2;

  out << kMenuTreeRootText << kTextNewline;
  // Filled in reverse, so that the first child lies on top of the stack and is printed first.
  std::vector<std::size_t> stack(children[0].rbegin(), children[0].rend());
  std::string line;
  while (!stack.empty()) {
    std::size_t i = stack.back();
    stack.pop_back();
    const MenuTreeNode& n = nodes[i];
    line.assign(2 * static_cast<std::size_t>(places[i].depth), ' ');
    line += n.text;
    if (line.size() < width) line.append(width - line.size(), ' ');
    // Ids are right-aligned in 8 columns: 40001 gets three blanks in front, and an entry with
    // POPUP_ID gets eight blanks and no number.
    std::string id = n.id == POPUP_ID ? std::string() : std::to_string(n.id);
    if (id.size() < 8) line.append(8 - id.size(), ' ');
    line += id;
    line += "  ";
    if (places[i].image == 0) {
      line += "menu";
    } else if (n.isPopup) {
      line += "popup";
    }
    if (IsAssignableItem(nodes, n.id)) line += n.isPopup ? ", images" : "images";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << kTextNewline;
    // The children go on top of the siblings still waiting, again in reverse, so a whole subtree
    // is printed before the next sibling.
    const std::vector<std::size_t>& kids = children[i + 1];
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
}

}  // namespace

// Reads the arguments in one pass, loads the script and prints it in one of the two forms. Help
// and unknown options end the pass at once, so whichever comes first decides the result.
int RunMenusCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  bool tsv = false;
  bool optionsDone = false;
  std::string script;
  int scripts = 0;
  for (const std::string& arg : args) {
    // After "--" the remaining arguments are taken as script names, which allows a file name that
    // starts with a dash. A lone "-" counts as a name too, because the option test asks for more
    // than one character.
    if (!optionsDone && arg == "--") {
      optionsDone = true;
    } else if (!optionsDone && (arg == "-h" || arg == "--help")) {
      PrintUsage(out, kTextNewline);
      return kExitOk;
    } else if (!optionsDone && arg == "--tsv") {
      tsv = true;
    } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
      err << "brisvel-cli menus: unknown option '" << arg << "'" << kTextNewline
          << "Try 'brisvel-cli menus --help'." << kTextNewline;
      return kExitError;
    } else {
      // Keeps the last name and counts them; the count is judged after the loop, so script is used
      // when exactly one was given.
      script = arg;
      ++scripts;
    }
  }
  if (scripts != 1) {
    err << "brisvel-cli menus: " << (scripts == 0 ? "no script given" : "give one script only") << kTextNewline
        << "Usage: brisvel-cli menus [--tsv] SCRIPT.rc" << kTextNewline;
    return kExitError;
  }

  NodeList nodes;
  FileReadStatus status = LoadMenuScriptFile(script, nodes);
  if (status != FileReadStatus::kOk) {
    err << "brisvel-cli menus: " << script << ": " << FileReadStatusText(status) << kTextNewline;
    return kExitError;
  }
  // Reading worked but gave no entries: this has an exit code of its own (1), so that a calling
  // script can tell it from an unreadable file (2).
  if (nodes.empty()) {
    err << "brisvel-cli menus: " << script << ": no menus (no MENU or MENUEX resource with entries)"
        << kTextNewline;
    return kExitNothingFound;
  }
  if (tsv) {
    PrintTsv(nodes, out);
  } else {
    PrintTree(nodes, out);
  }
  // Output may still sit in the stream's buffer, and a full disk or closed pipe may show up when
  // it is written out. The flush therefore has to come before the stream's state is tested.
  out.flush();
  if (!out) {
    err << "brisvel-cli menus: cannot write the output" << kTextNewline;
    return kExitError;
  }
  return kExitOk;
}
