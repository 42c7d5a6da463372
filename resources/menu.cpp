/*
 * Holds the main menu and the toolbar as plain data and lists the command numbers the menu can
 * send. Small helpers make the single entries, BuildMainMenu nests them into a tree, and MainMenu
 * and MainToolBar each keep one shared copy. MenuCommands walks that same tree, so an item added
 * to the menu turns up in the list without further work. The command number is the link between
 * the two: apart from Exit, each toolbar button repeats the number of a menu item, and both places
 * must change together.
 */
#include "resources/menu.h"

#include <utility>

namespace pawlodge {

namespace {

// Leaves kind at its default. CollectCommands picks the item up only if that default is
// Kind::Command.
MenuItem Item(std::string text, int command) {
    MenuItem m;
    m.text = std::move(text);
    m.command = command;
    return m;
}

MenuItem Separator() {
    MenuItem m;
    m.kind = MenuItem::Kind::Separator;
    return m;
}

// A popup has no command of its own; it only holds its items, which may be popups again, as
// "&View" is.
MenuItem Popup(std::string text, std::vector<MenuItem> items) {
    MenuItem m;
    m.kind = MenuItem::Kind::Submenu;
    m.text = std::move(text);
    m.items = std::move(items);
    return m;
}

// An ampersand marks the access key, so "Digi&tal Clock" answers to T. Number 11868 stands under
// both Setup and Tasks, and the two items run the same command. The untitled popup counts as a
// top-level entry too, which puts Tasks at index 2, not 1.
std::vector<MenuItem> BuildMainMenu() {
    return {
        Popup("&Setup",
              {
                  Item("&Set Account Number", 943),
                  Item("Set Printing &Options", 11869),
                  Item("&Cattery Details", 11843),
                  Item("&Print Dialog on/off", 11849),
                  Item("&Euro Exchange Rate", 11846),
                  Item("Set &Auto Memo", 11868),
                  Item("SetAccount Note", 11882),
                  Item("Set Standard E&xtra", 11880),
                  Item("Set &Rates", 942),
                  Item("Show Pic-Note indicator", 11875),
                  Item("Digi&tal Clock", 11861),
                  Separator(),
                  Item("S&etup Prnter", 11844),
                  Separator(),
                  Item("Change &Data Set", 11842),
              }),
        // A popup without a title; none of its items has a handler.
        Popup("",
              {
                  Item("&How to", 301),
                  Item("&Hide", 303),
                  Popup("&View",
                        {
                            Item("&All", 401),
                            Item("&Hidden Document List", 402),
                        }),
              }),
        Popup("&Tasks",
              {
                  Item("&See Client Details", 11859),
                  Item("&Edit Client Details", 11854),
                  Item("&New Client", 11853),
                  Item("&Delete Client", 11852),
                  Item("&List All Clients", 11855),
                  Item("&Make Arrival Sheet", 11857),
                  Item("&Issue Account", 11851),
                  Item("Find Numbered Account", 11867),
                  Item("&Global Search", 11777),
                  Item("&View Past Accounts", 11850),
                  Item("Vie&w Past Clients", 11864),
                  Item("&Make Notes", 11866),
                  Item("Set AutoMemo", 11868),
                  Separator(),
                  Item("E&xit", 18873),
              }),
        Popup("&Good-Housekeeping",
              {
                  Item("&Backup My Data", 11858),
                  Item("Restore Data &From Backup", 11871),
                  Separator(),
                  Item("&Show Last Backup", 11860),
                  Item("&Remind Me!", 11856),
                  Item("&Where's My Stuff?", 11872),
                  Separator(),
                  Item("File Client &Emails", 11883),
                  Item("&File Client Addresses", 11863),
              }),
        Popup("Special &Operations",
              {
                  Item("Count Cat &Names", 11877),
                  Item("Mark Inactive Clients", 11884),
                  Item("List Unique Names", 11881),
                  Item("&Client Usage", 11874),
              }),
        Popup("&Print Jobs",
              {
                  Item("Print Current rates", 11879),
                  Separator(),
                  Item("Client Lists", 11878),
              }),
        Popup("&Help",
              {
                  Item("&Setup Help", 11845),
                  Item("&Backup Advice", 11862),
                  Separator(),
                  Item("See Picture Notes", 11876),
                  Separator(),
                  Separator(),
                  Popup("&Help on:",
                        {
                            Item("Colour &Printing", 11870),
                            Item("&Deleting a Client", 11865),
                            Item("&Change the Data Directory", 11848),
                            Item("&Emergency!", 11873),
                        }),
                  Separator(),
                  Item("&About", 11847),
              }),
    };
}

// Sets the width alone; the bitmap, command and name keep their defaults, so a gap must not be
// handled as a button.
ToolBarItem Gap(int pixels) {
    ToolBarItem t;
    t.gap = pixels;
    return t;
}

// The bitmap number is independent of the button's place: the bar goes 4, 6, 5, 8. Buttons can be
// moved without renumbering the pictures.
ToolBarItem Tool(int bitmapId, int command, std::string name) {
    ToolBarItem t;
    t.bitmapId = bitmapId;
    t.command = command;
    t.name = std::move(name);
    return t;
}

// Goes depth first and appends in menu order, leaving separators out. The untitled popup gives
// 301, 303, then 401 and 402 from its nested popup. Duplicates are kept.
void CollectCommands(const std::vector<MenuItem>& items, std::vector<int>& out) {
    for (const auto& item : items) {
        if (item.kind == MenuItem::Kind::Command) {
            out.push_back(item.command);
        } else if (item.kind == MenuItem::Kind::Submenu) {
            CollectCommands(item.items, out);
        }
    }
}

}  // namespace

// The tree is built on the first call and lives until the program ends, so callers may hold on to
// the reference. It is const: a tick or a greyed item has to be kept elsewhere.
const std::vector<MenuItem>& MainMenu() {
    static const std::vector<MenuItem> menu = BuildMainMenu();
    return menu;
}

// Built once and shared in the same way as the menu. Exit has a named command here, while the
// menu's Exit item uses 18873.
const std::vector<ToolBarItem>& MainToolBar() {
    static const std::vector<ToolBarItem> bar = {
        Gap(10),
        Tool(1, 11859, "See Client Details"),
        Tool(2, 11854, "Edit Client Details"),
        Tool(3, 11853, "New Client"),
        Tool(4, 11852, "Delete Client"),
        Tool(6, 11855, "List All Clients"),
        Gap(3),
        Tool(5, 11857, "Make Arrival Sheet"),
        Tool(8, 11851, "Issue Account"),
        Tool(11, 11777, "Global Search"),
        Tool(10, 11850, "View Past Accounts"),
        Tool(26, 11867, "Find Numbered Account"),
        Tool(27, 11864, "View Past Clients"),
        Tool(12, 11866, "Make Notes"),
        Tool(36, 11868, "Set AutoMemo"),
        Gap(10),
        Tool(7, kExitButtonCommand, "Exit"),
        Gap(60),
    };
    return bar;
}

// Returns a fresh vector on each call, with 11868 in it twice. The toolbar isn't read, so a
// command found only there would be absent.
std::vector<int> MenuCommands() {
    std::vector<int> out;
    CollectCommands(MainMenu(), out);
    return out;
}

}  // namespace pawlodge
