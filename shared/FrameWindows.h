#pragma once
// The main menu and the About box as the wings reach them. The application registers the
// two windows at start; the wings never include the application's own files.
#include <functional>

class Form;

void setFrameWindows(std::function<Form&()> mainMenu, std::function<Form&()> aboutBox);

// The main menu window (shown by every Main Menu command).
Form& mainMenuWindow();
// The About box (shown modal by every Help ▸ About).
Form& aboutBoxWindow();
