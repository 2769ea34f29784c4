#pragma once
// Qt's own texts in European Portuguese: the dialog buttons, the colour
// dialog, the right-click menus of text boxes and scroll bars.

class QCoreApplication;
class QTranslator;

// Loads the program's embedded translation and installs it in `app`, whatever
// the system's locale; call it right after the application object is made.
// Returns the installed translator (owned by `app`), or nullptr if the
// embedded file could not be read.
QTranslator* installPortugueseTranslation(QCoreApplication& app);
