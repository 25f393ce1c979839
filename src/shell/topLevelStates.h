#ifndef VORK_SHELL_TOPLEVELSTATES_H
#define VORK_SHELL_TOPLEVELSTATES_H

// What the next pass of the top-level loop does. The menus return quit, new
// game or show menu; a battle pass returns battle, show menu (the campaign's
// closing screen has run out) or enter menu (the player left the battle).
const int MENU_MSG_QUIT = 1;
const int MENU_MSG_BATTLE = 2;
const int MENU_MSG_NEW_GAME = 3;
const int MENU_MSG_SHOW_MENU = 4;
const int MENU_MSG_ENTER_MENU = 5;

#endif
