/*
 * Stands free font families in for the program's font names through one table, kStandIns, read
 * both by direct lookup (standInFamily, standInFont) and by Qt's substitution list
 * (installFontSubstitutions), so widgets and explicit fonts agree. Symbol-font text is converted
 * character by character through a lazily built table from Latin letters, some punctuation and
 * Latin-1 codes to Greek and mathematical characters.
 */
#include "Fonts.h"

#include <QHash>

namespace {

struct StandIn {
    const char* name;
    const char* family;
};

constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Comic Sans MS", "Comic Neue"},
    {"Symbol", "Liberation Serif"},  // Times-like, with π, ∞ and −, as narrow as Symbol
};

// Characters of the Symbol font that differ from their Latin-1 meaning.
const QHash<QChar, QChar>& symbolGlyphs() {
    // Built once on first use; every later call returns the same table.
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> t;
        const char16_t* upper = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
        const char16_t* lower = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
        // Each string holds 26 letters in A–Z order, so index i maps 'A'+i: C -> Χ, not Γ.
        for (int i = 0; i < 26; ++i) {
            t.insert(QChar(u'A' + i), QChar(upper[i]));
            t.insert(QChar(u'a' + i), QChar(lower[i]));
        }
        t.insert(u'-', QChar(u'−'));
        t.insert(u'*', QChar(u'∗'));
        t.insert(u'"', QChar(u'∀'));
        t.insert(u'$', QChar(u'∃'));
        t.insert(u'@', QChar(u'≅'));
        t.insert(u'^', QChar(u'⊥'));
        t.insert(QChar(0xA3), QChar(u'≤'));
        t.insert(QChar(0xA5), QChar(u'∞'));
        t.insert(QChar(0xAE), QChar(u'→'));
        t.insert(QChar(0xB3), QChar(u'≥'));
        t.insert(QChar(0xB4), QChar(u'×'));
        t.insert(QChar(0xB8), QChar(u'÷'));
        t.insert(QChar(0xB9), QChar(u'≠'));
        return t;
    }();
    return table;
}

}  // namespace

QString standInFamily(const QString& name) {
    // Trimmed and case-insensitive: " arial " gives Liberation Sans; an unknown name comes back
    // untrimmed.
    const QString trimmed = name.trimmed();
    for (const StandIn& s : kStandIns)
        if (trimmed.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.family);
    return name;
}

bool isSymbolFont(const QString& name) {
    return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString symbolText(const QString& text) {
    const auto& table = symbolGlyphs();
    QString shown = text;
    // Characters not in the table, digits and blanks among them, stay as they are; the length
    // never changes.
    for (QChar& c : shown) {
        const auto it = table.constFind(c);
        if (it != table.constEnd()) c = *it;
    }
    return shown;
}

QFont standInFont(const QString& name, double pointSize, bool bold) {
    QFont font(standInFamily(name));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont symbolLabelFont() {
    // Fixed family, size and weight, whatever size the label asks for.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11.7);
    font.setBold(true);
    return font;
}

void installFontSubstitutions() {
    for (const StandIn& s : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(s.name), QString::fromLatin1(s.family));
}
