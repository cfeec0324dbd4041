#pragma once
// The first windows of the two wings, while they are being built: each says so and nothing more.
class Form;

Form& disclosureSelectionWindow();
Form& statementSelectionWindow();
