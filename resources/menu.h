#pragma once
// The main window's menu (resource 42) and tool bar, as plain data. Texts are
// Windows-1252 and keep their '&' mnemonics; the window system turns them into
// its own menus and buttons. Whether a command is enabled or checked is the
// application's business (Application::State).

#include <string>
#include <vector>

namespace pawlodge {

inline constexpr int kMainMenuId = 42;

struct MenuItem {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    std::string text;             // empty for separators (and for the untitled popup)
    int command = 0;              // Command items only
    std::vector<MenuItem> items;  // Submenu items only
};

// The menu bar: one Submenu item per popup, left to right.
const std::vector<MenuItem>& MainMenu();

struct ToolBarItem {
    int bitmapId = 0;  // 0 for a gap
    int command = 0;   // 0 for a gap
    int gap = 0;       // width of an empty separator in pixels (gaps only)
    std::string name;  // what the button does, for its tooltip
    bool IsGap() const { return command == 0; }
};

// The tool bar, left to right.
const std::vector<ToolBarItem>& MainToolBar();

// The tool-bar button that ends the program; it has no menu item.
inline constexpr int kExitButtonCommand = 21861;

// Every command id that appears in the menu, in menu order (submenus included).
std::vector<int> MenuCommands();

}  // namespace pawlodge
