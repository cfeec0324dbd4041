#pragma once
// The first window of the statement wing, while it is being built: it says so and nothing more.
class Form;

Form& statementSelectionWindow();
