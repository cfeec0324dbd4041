#pragma once
// Closing windows and ending the program.
class Form;

// Closes a window from code: clears gEndOnClose, then unloads it (its unload handling runs).
// With endProgram set: Exit_Program instead.
void Unload_Form(Form& form, bool endProgram = false);

// The unload handling of a main window: ends the program when gEndOnClose is set, else sets it.
// So a window closed by code leaves the flag set, and the next close-box close ends the program.
void Exit_On_Close_Check();

// Clears the header, unloads every window newest first and ends the program. Runs once: a
// request made while it runs (by an unload handler) is part of the running exit.
void Exit_Program();

// Tests: the exit may run again.
void resetExitForTests();
