/*
 * Writes the settings of one evaluation as a single line whose fields each end with a semicolon:
 * type, name, sheet, auswerteevu, auswertespg, active results, filters and variations.
 * baue_konfigurationszeile collects the parts, passes texts and sections through
 * schuetze_konfigurationsfeld and joins them; one part that cannot be protected makes the whole
 * line empty. Inside a section, commas separate the entries, and an entry is an id number with
 * optional parts after colons.
 */
#include "evaluations/auswertungskonfigurationszeile.h"

#include "evaluations/cbasisauswertungen.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {

// Only the first element counts, and it loses its semicolons: "A;B" becomes "AB".
CQString ohne_semikolon(const QStringList& liste)
{
    if (liste.isEmpty())
        return CQString();
    QString erstes = liste.first();
    erstes.remove(QLatin1Char(';'));
    return CQString(erstes);
}

void haenge_an(CQString& abschnitt, const QString& eintrag)
{
    // The separator goes before an entry only when one is already there: "3" and then "5:x" give
    // "3,5:x".
    if (!abschnitt.isEmpty())
        abschnitt += QLatin1Char(',');
    abschnitt += eintrag;
}

bool ist_blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

bool schuetze_konfigurationsfeld(CQString& feld)
{
    // Quotes are needed for a semicolon, a leading quote or a blank at either end. front() and
    // back() require a non-empty text, hence the isEmpty test before them.
    const bool noetig = feld.contains(QLatin1Char(';')) || feld.startsWith(QLatin1Char('"')) ||
                        (!feld.isEmpty() && (ist_blank(feld.front()) || ist_blank(feld.back())));
    if (!noetig)
        return true;
    // Quotes inside a field have no escape: a;b becomes "a;b", but a field with both a semicolon
    // and a quote is refused and left unchanged. A text like a"b needs no protection and has
    // already passed.
    if (feld.contains(QLatin1Char('"')))
        return false;
    feld = CQString(QLatin1Char('"') + feld + QLatin1Char('"'));
    return true;
}

CQString gib_filterabschnitt(CBasisAuswertungen& a)
{
    CQString abschnitt;
    for (int i = 0; i < a.num_of_settings; ++i) {
        const unsigned art = a.gib_filterart(i);
        // The remaining kinds (3, 5, 6, 7, 10 and those above 28) are written even when the filter
        // is not selected.
        const bool nur_gewaehlt = art <= 2 || art == 4 || art == 8 || art == 9 || (art >= 11 && art <= 28);
        if (nur_gewaehlt && !a.ist_filter_gewaehlt(i))
            continue;
        QString eintrag = QString::number(a.gib_filterkennung(i));
        const QString wert = QLatin1Char(':') + a.gib_filtername(i, false);
        switch (art) {
        case 2:
        case 3:
            // For id 7 and name x this gives "7:x", or just "7" when the value is not shown.
            if (a.zeigt_filter_wert(i))
                eintrag += wert;
            break;
        case 4:
        case 5:
        case 22:
            eintrag += wert;
            break;
        case 6:
        case 8:
        case 9:
        case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20:
        case 21: case 23: case 24: case 25: case 26: case 27: case 28: {
            const QStringList liste = a.gib_filterliste(i);
            if (!liste.isEmpty())
                eintrag += QLatin1Char(':') + ohne_semikolon(liste);
            break;
        }
        case 10: {
            const QStringList liste = a.gib_filterliste(i);
            // Kind 10 carries two parts: id 12, first list element "A;B" and name x give
            // "12:AB:x". With an empty list both parts are left out and "12" remains.
            if (!liste.isEmpty())
                eintrag += QLatin1Char(':') + ohne_semikolon(liste) + wert;
            break;
        }
        // Kinds 0, 1, 7 and those above 28 consist of the id alone.
        default:
            break;
        }
        haenge_an(abschnitt, eintrag);
    }
    return abschnitt;
}

CQString gib_variationsabschnitt(CBasisAuswertungen& a)
{
    CQString abschnitt;
    for (int i = 0; i < a.num_of_variation; ++i) {
        // The set of kinds written only when selected differs from that of the filters: kind 1
        // appears here even when not selected.
        const unsigned art = a.gib_variationsart(i);
        const bool nur_gewaehlt = art == 0 || art == 2 || art == 4 || art == 8 || art == 9 || art == 16 ||
                                  art == 22;
        if (nur_gewaehlt && !a.ist_variation_gewaehlt(i))
            continue;
        QString eintrag = QString::number(a.gib_variationskennung(i));
        const QString wert = QLatin1Char(':') + a.gib_variationsname(i, false);
        switch (art) {
        case 2:
        case 3:
            if (a.zeigt_variation_wert(i))
                eintrag += wert;
            break;
        case 4:
        case 5:
        case 22:
            eintrag += wert;
            break;
        case 6:
        case 8:
        case 9: {
            const QStringList liste = a.gib_variationsliste(i);
            if (!liste.isEmpty())
                eintrag += QLatin1Char(':') + ohne_semikolon(liste);
            break;
        }
        // Kinds 10 and 16, for example, add nothing to the id here, unlike the filters of the same
        // number.
        default:
            break;
        }
        haenge_an(abschnitt, eintrag);
    }
    return abschnitt;
}

CQString baue_konfigurationszeile(CBasisAuswertungen* auswertung, int typ, const CQString& name,
                                  const CQString& sheet)
{
    // Copies, because the protection below changes the texts in place.
    CQString felder[3] = {name, sheet, auswertung ? auswertung->auswerteevu : CQString()};
    CQString abschnitte[2];
    if (auswertung) {
        abschnitte[0] = gib_filterabschnitt(*auswertung);
        abschnitte[1] = gib_variationsabschnitt(*auswertung);
    }
    // A section is protected as a whole: one semicolon in a filter name puts quotes around all
    // filter entries together.
    for (CQString* feld : {&felder[0], &felder[1], &felder[2], &abschnitte[0], &abschnitte[1]}) {
        if (!schuetze_konfigurationsfeld(*feld)) {
            CQCat::gib_instanz()->error(CQString(
                QCoreApplication::translate("CBasisAuswertungPresentation",
                                            "Konfigurationszeile nicht gespeichert: '%1' enthaelt ';' und '\"'")
                    .arg(*feld)));
            // The empty line is the caller's sign of failure; the log already names the field.
            return CQString();
        }
    }
    const unsigned spg = auswertung ? static_cast<unsigned>(auswertung->auswertespg) : 99999999u;
    // Joined piecewise: a "%1" inside a name stays as it is.
    const QChar s(QLatin1Char(';'));
    CQString zeile(QString::number(typ) + s + felder[0] + s + felder[1] + s + felder[2] + s +
                   QString::number(spg) + s);
    CQString spalten;
    if (auswertung) {
        // Results are listed by their number, not by their index i, and inactive ones leave no
        // gap.
        for (int i = 0; i < auswertung->gib_anzahl_ergebnisse(); ++i) {
            if (auswertung->ist_ergebnis_aktiv(i))
                haenge_an(spalten, QString::number(auswertung->gib_ergebnisnummer(i)));
        }
    }
    // Type 3, name a;b, sheet S, then E and 5, active results 1 and 4 and two empty sections give
    // 3;"a;b";S;E;5;1,4;;; so empty fields keep their place.
    zeile += spalten + QLatin1Char(';') + abschnitte[0] + QLatin1Char(';') + abschnitte[1] + QLatin1Char(';');
    return zeile;
}
