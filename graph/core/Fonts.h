#pragma once
// The fonts the program names, stood in for by free Debian fonts, and the
// "Symbol" font, whose Latin letters show Greek and maths glyphs: its texts
// are converted to the Unicode characters they show ("p" -> π, "¥" -> ∞)
// and drawn in Liberation Serif, which has those glyphs and is about as
// narrow as Symbol (the radian labels stand 38 pixels apart).

#include <QFont>
#include <QString>

// The free family drawn for a font name of the program (case-insensitive):
// MS Sans Serif and Arial -> Liberation Sans, MS Serif -> Liberation Serif,
// Courier New -> Liberation Mono, Comic Sans MS -> Comic Neue, Symbol ->
// Liberation Serif.  Other names are returned as they are.
QString standInFamily(const QString& name);

// True for the "Symbol" font, whatever the case.
bool isSymbolFont(const QString& name);

// What a text printed in the Symbol font shows: "-p/2" -> "−π/2",
// "+ ¥" -> "+ ∞", Latin letters -> Greek letters; digits, blanks, "+", "/"
// and other characters the font shows as themselves are kept.
QString symbolText(const QString& text);

// A font for a program font name, point size and weight, with the stand-in
// family; text of a Symbol font must still go through symbolText().
QFont standInFont(const QString& name, double pointSize, bool bold);

// The Symbol font of a label that shows an infinity ("+ ¥" -> "+ ∞"), at any
// of the sizes the pages give it: DejaVu Sans Bold at 11.7 points, whose ∞
// reads as clearly as the 8-point bold digits of the labels beside it. (An ∞
// is about half as tall as a digit in every font; Liberation Serif's, right
// for the narrow radian labels of the graph, is small and faint in a label.)
QFont symbolLabelFont();

// Registers the stand-ins with QFont::insertSubstitution so that widgets
// given a program font name (labels, buttons) draw with the free font.
// Call once after the QApplication exists.
void installFontSubstitutions();
