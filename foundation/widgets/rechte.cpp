/*
 * Translates between numbers and texts by table position or by fixed case labels. For rights, the
 * index in one table is the level, and both directions read that table, so code "W" gives 3 and 3
 * gives "W" or "write". Log and base-set texts are translated at each call, and numbers outside
 * the tables get a fallback text instead of an error.
 */
#include "foundation/widgets/rechte.h"

#include "foundation/widgets/zeittexte.h"

#include <QObject>

#include <cmath>

namespace {

// Marks a value as not set; both text lookups return it when nothing matches, so it must stay
// outside the table's index range.
const int kNichtGesetzt = 99999999;

struct SRecht {
    const char* kennung;
    const char* name;
};

// The position is the level number: inserting or reordering rows changes the meaning of levels
// held elsewhere, so new rows belong at the end.
const SRecht kRechte[] = {{"R", "read"},  {"S", "stoer"}, {"N", "netze"},   {"W", "write"},
                          {"G", "grant"}, {"A", "admin"}, {"D", "default"}, {"F", "schutz"}};
const int kAnzahlRechte = sizeof(kRechte) / sizeof(kRechte[0]);

}  // namespace

int recht_aus_kennung(const CQString& kennung)
{
    for (int i = 0; i < kAnzahlRechte; ++i)
        if (kennung == QLatin1String(kRechte[i].kennung))
            return i;
    return kNichtGesetzt;
}

int recht_aus_name(const CQString& name)
{
    for (int i = 0; i < kAnzahlRechte; ++i)
        if (name == QLatin1String(kRechte[i].name))
            return i;
    return kNichtGesetzt;
}

CQString recht_kennung(int recht)
{
    // Checked before the range test, which would otherwise turn the unset value into "?".
    if (recht == kNichtGesetzt)
        return CQString();
    if (recht < 0 || recht >= kAnzahlRechte)
        return CQString("?");
    return CQString(kRechte[recht].kennung);
}

CQString recht_name(int recht)
{
    if (recht < 0 || recht >= kAnzahlRechte)
        return CQString("?");
    return CQString(kRechte[recht].name);
}

CQString protokoll_art_text(int art)
{
    // Indexed by the entry kind, so the order is fixed. The macro only marks the texts for
    // translation; tr() below looks them up at run time, in the language then installed.
    static const char* const texte[] = {
        QT_TRANSLATE_NOOP("QObject", "Störung neu"),
        QT_TRANSLATE_NOOP("QObject", "Netz neu"),
        QT_TRANSLATE_NOOP("QObject", "Störung modifiziert"),
        QT_TRANSLATE_NOOP("QObject", "Netz modifiziert"),
        QT_TRANSLATE_NOOP("QObject", "Störung importiert aus XML"),
        QT_TRANSLATE_NOOP("QObject", "Netz importiert aus XML"),
        QT_TRANSLATE_NOOP("QObject", "Störung importiert aus Excel/CSV"),
        QT_TRANSLATE_NOOP("QObject", "Netz importiert aus Excel/CSV"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Schreiben der Störung"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Schreiben des Netzes"),
        QT_TRANSLATE_NOOP("QObject", "Störung löschen"),
        QT_TRANSLATE_NOOP("QObject", "Netz löschen"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Löschen der Störung"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Löschen des Netzes"),
        QT_TRANSLATE_NOOP("QObject", "Strukturdaten neu"),
        QT_TRANSLATE_NOOP("QObject", "Strukturdaten modifiziert"),
        QT_TRANSLATE_NOOP("QObject", "Strukturdaten löschen"),
        QT_TRANSLATE_NOOP("QObject", "Strukturdaten importiert aus XML"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Schreiben der Strukturdaten"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Löschen der Strukturdaten"),
        QT_TRANSLATE_NOOP("QObject", "Odoierung neu"),
        QT_TRANSLATE_NOOP("QObject", "Odoierung modifiziert"),
        QT_TRANSLATE_NOOP("QObject", "Odoierung löschen"),
        QT_TRANSLATE_NOOP("QObject", "Odoierung importiert aus XML"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Schreiben der Odoierung"),
        QT_TRANSLATE_NOOP("QObject", "Fehler beim Löschen der Odoierung"),
    };
    const int anzahl = sizeof(texte) / sizeof(texte[0]);
    if (art < 0 || art >= anzahl)
        return CQString(QObject::tr("Unbekannt"));
    return CQString(QObject::tr(texte[art]));
}

CQString basisset_text(int nummer)
{
    // Twelve consecutive numbers stand for the months: 70 - 69 = 1 is the first and 81 - 69 = 12
    // the last. 69 itself is the plain label further down.
    if (nummer >= 70 && nummer <= 81)
        return gib_monatsname(static_cast<unsigned int>(nummer - 69));
    switch (nummer) {
    case 0:
        return CQString(QObject::tr("SEQ"));
    case 36:
        return CQString(QObject::tr("bei Exp. spiegeln"));
    case 69:
        return CQString(QObject::tr("Monat"));
    case 138:
        return CQString(QObject::tr("Konf. übernehmen"));
    case 139:
        return CQString(QObject::tr("Export Format"));
    case 140:
        return CQString(QObject::tr("Excel"));
    case 141:
        return CQString(QObject::tr("CSV"));
    case 142:
        return CQString(QObject::tr("HTML"));
    default:
        return CQString("?baseset?");
    }
}

double wert_oder_null(double wert)
{
    // Truncating also catches the unset value with a fraction added, such as 99999999.5.
    // -99999999.0 and 100000000.0 pass unchanged, and so does NaN, since it compares unequal to
    // everything.
    if (wert == 99999999.0 || std::trunc(wert) == 99999999.0)
        return 0.0;
    return wert;
}

// QString::number ignores the default locale, so 1234567 stays "1234567" without group separators.
CQString formatiere_zahl(int64_t wert) { return CQString(QString::number(wert)); }
