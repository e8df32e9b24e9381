/*
 * Turns the code texts of one SAP notification into field values of a gas fault. The functions
 * keep no state and do not call each other, so their order is free. Those that take a log write an
 * error line through fehler whenever they return an empty string; gib_stoerort, gib_dn and
 * gib_material report nothing. Codes are compared with regard to case, some in full and some by
 * their first three characters.
 */
#include "gas/kunden/cgassapimport.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

QString tr_sap(const char* text) { return QCoreApplication::translate("CGasDroenmel", text); }

void fehler(CQLogBase* log, const QString& text)
{
    protokolliere_meldung(E_EINGABEFEHLER, nullptr, CQString("importiere_sap"), CQString(text), log);
}

// Compares whole texts, so "F05A" does not match "F05"; a caller that means the group passes
// praefix(code). The values are read as Latin-1 and should stay plain ASCII.
bool ist_einer(const QString& text, std::initializer_list<const char*> werte)
{
    for (const char* w : werte)
        if (text == QLatin1String(w)) return true;
    return false;
}

QString praefix(const QString& text) { return text.left(3); }

}  // namespace

// Code3 outranks the operating area: "F04C" gives Netz1 even in area "130", while "F06" gives
// Netz3 there and Netz2 elsewhere. Both values are required, even where code3 alone would decide.
CQString CGasDroenmel::gib_netz(const QString& betriebsbereich, const QString& code3, const QString& meldung,
                                CQLogBase* log)
{
    if (betriebsbereich.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Betriebsbereich").arg(meldung));
        return CQString();
    }
    if (code3.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Code3 (Fehlerort)").arg(meldung));
        return CQString();
    }
    if (ist_einer(praefix(code3), {"F01", "F03", "F04"})) return CQString("Netz1");
    if (betriebsbereich == QLatin1String("130")) return CQString("Netz3");
    return CQString("Netz2");
}

// Puts six characters in front of the notification number: code1 "B", action "05", outage "Ja" and
// notification "4711" give "B-GGVU4711".
CQString CGasDroenmel::gib_meldungsnummer(const QString& code1, const QString& aktionscode, const QString& ausfall,
                                          const QString& meldung, CQLogBase* log)
{
    if (meldung.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldungsnummer ist leer"));
        return CQString();
    }
    if (code1.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Code1 (Schadensbild)").arg(meldung));
        return CQString();
    }
    // The dash fills a one-character code up to two, which keeps the parts behind it at fixed
    // positions; a longer code is cut to two.
    QString nummer = code1.size() == 1 ? code1 + QLatin1Char('-') : code1.left(2);
    nummer += aktionscode == QLatin1String("05") ? QLatin1String("GG") : QLatin1String("KG");
    nummer += ausfall.toLower() == QLatin1String("ja") ? QLatin1String("VU") : QLatin1String("KU");
    nummer += meldung;
    return CQString(nummer);
}

CQString CGasDroenmel::gib_anlass(const QString& code4, const QString& meldung, CQLogBase* log)
{
    if (code4.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Code4 (Störungsanlass)").arg(meldung));
        return CQString();
    }
    // Tested before the table so that a wrong length gets its own message: "U100" ends here, "U18"
    // only at the last error line.
    if (code4.size() != 3) {
        fehler(log, tr_sap("Fehler: Meldung %1 falsche Länge für Code4 '%2' (Störungsanlass)").arg(meldung, code4));
        return CQString();
    }
    if (code4 == QLatin1String("U15")) return CQString("00");
    if (ist_einer(code4, {"U01", "U02", "U03", "U04", "U07", "U09", "U11", "U12", "U13"})) return CQString("09");
    if (ist_einer(code4, {"U05", "U06", "U08", "U14"})) return CQString("20");
    if (code4 == QLatin1String("U10")) return CQString("30");
    if (ist_einer(code4, {"U16", "U17"})) return CQString("99");
    if (code4 == QLatin1String("U90")) return CQString("G9");
    fehler(log, tr_sap("Fehler: Meldung %1 falscher Eintrag für Code4 '%2' (Störungsanlass)").arg(meldung, code4));
    return CQString();
}

// The text selects the row and the action code the column: "Betriebsmittelstörung" gives
// "Gasgeruch" with "05" and "Störung" otherwise. An empty text matches no row.
CQString CGasDroenmel::gib_meldeart(const QString& auswirkungstext, const QString& aktionscode,
                                    const QString& meldung, CQLogBase* log)
{
    struct SZeile {
        const char* text;
        const char* bei_05;
        const char* sonst;
    };
    static const SZeile tabelle[] = {
        {"Gasaustritt im Bauwerk", "Gasgeruch", "Ereignis"},
        {"Betriebsmittelstörung", "Gasgeruch", "Störung"},
        {"Gasaustritt Bauwerk nah", "Gasgeruch", "Ereignis"},
        {"Gasaustritt Bauwerk fern", "Gasgeruch", "Ereignis"},
        {"Gasaustritt freie Fläche", "Gasgeruch", "Ereignis"},
        {"unbestätigter Gasgeruch", "Gasgeruch", "Gasgeruch"},
        {"geplante VU oder Brand", "Störung", "Störung"},
        {"Fehlmeldung", "Ereignis", "Ereignis"},
    };
    const bool ist_05 = aktionscode == QLatin1String("05");
    // The table holds umlauts as UTF-8, so it needs fromUtf8; QLatin1String would not match those
    // rows.
    for (const SZeile& z : tabelle)
        if (auswirkungstext == QString::fromUtf8(z.text)) return CQString(QString::fromUtf8(ist_05 ? z.bei_05 : z.sonst));
    fehler(log, tr_sap("Fehler: Meldung %1 falscher Eintrag für Störungsauswirkung '%2'").arg(meldung, auswirkungstext));
    return CQString();
}

CQString CGasDroenmel::gib_auswirkung(const QString& code1, const QString& meldung, CQLogBase* log)
{
    if (code1.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Störungsauswirkung").arg(meldung));
        return CQString();
    }
    if (ist_einer(code1, {"A1", "A2", "B", "C"})) return CQString("10");
    if (ist_einer(code1, {"K", "L"})) return CQString("91");
    if (code1 == QLatin1String("M")) return CQString("92");
    if (code1 == QLatin1String("N")) return CQString("99");
    fehler(log, tr_sap("Fehler: Meldung %1 falscher Eintrag für Code1 (Störungsauswirkung) '%2'").arg(meldung, code1));
    return CQString();
}

// Code2 is used only when code3 is empty or not listed. F01, F02, F03 and F12 must match in full,
// F04 to F07 by prefix: "F05A" gives "2", whereas "F01A" goes on to code2.
CQString CGasDroenmel::gib_stoerort(const QString& code2, const QString& code3)
{
    if (!code3.isEmpty()) {
        if (ist_einer(code3, {"F01", "F02"})) return CQString("23");
        if (code3 == QLatin1String("F03")) return CQString("30");
        if (code3 == QLatin1String("F12")) return CQString("4");
        if (ist_einer(praefix(code3), {"F04", "F05", "F06", "F07"})) return CQString("2");
    }
    bool ok = false;
    // The last two characters of code2 are read as a number, so "X08" becomes 8 and gives "8".
    // Text that is no number, an empty code2 included, gives "99"; a number without a case, such
    // as 5, gives an empty string.
    const int n = code2.right(2).toInt(&ok, 10);
    if (!ok) return CQString("99");
    switch (n) {
    case 1: case 6: case 8: case 11: case 12: case 20: case 23: return CQString("8");
    case 2: case 7: case 9: case 10: case 15: case 16: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27: case 28: return CQString("4");
    case 3: case 13: case 14: return CQString("11");
    case 4: return CQString("12");
    case 21: return CQString("16");
    case 22: return CQString("15");
    default: return CQString();
    }
}

// The four codes are those gib_auswirkung turns into "10". Any other non-empty code gives "Nein"
// without an error line, even one gib_auswirkung rejects.
CQString CGasDroenmel::gib_undichtigkeit(const QString& code1, const QString& meldung, CQLogBase* log)
{
    if (code1.isEmpty()) {
        fehler(log, tr_sap("Fehler: Meldung %1 fehlende Angabe Störungsauswirkung").arg(meldung));
        return CQString();
    }
    return CQString(ist_einer(code1, {"A1", "A2", "B", "C"}) ? "Ja" : "Nein");
}

// F04 is tested first and gives "3" in every area. An empty code3 is no error here: it passes both
// tests, and the area alone decides.
CQString CGasDroenmel::gib_mop(const QString& betriebsbereich, const QString& code3, const QString& meldung,
                               CQLogBase* log)
{
    const QString p = praefix(code3);
    if (p == QLatin1String("F04")) return CQString("3");
    if (ist_einer(p, {"F12", "F01", "F02", "F03"})) {
        fehler(log, tr_sap("Fehler: Für Meldung %1 kein MOP zuordbar").arg(meldung));
        return CQString();
    }
    return CQString(betriebsbereich == QLatin1String("130") ? "0" : "1");
}

// Needs the whole code because the letter can change the result: "F08" and "F08A" give "2", "F08B"
// gives "5". Unlisted codes and an empty one give "7".
CQString CGasDroenmel::gib_dn(const QString& code3)
{
    if (ist_einer(code3, {"F05", "F07", "F08", "F08A", "F09", "F10", "F10A", "F11"})) return CQString("2");
    if (ist_einer(code3, {"F04", "F05A", "F06", "F07A", "F08B", "F09A", "F10B", "F11A"})) return CQString("5");
    if (ist_einer(code3, {"F04C", "F04D", "F06D", "F07G"})) return CQString("8");
    return CQString("7");
}

// Compared in full, since a prefix would take in too much: "F07D" gives "2" but "F07" gives "7".
CQString CGasDroenmel::gib_material(const QString& code3)
{
    return CQString(ist_einer(code3, {"F06", "F06A", "F06B", "F06C", "F06D", "F07D", "F07E", "F07F", "F07G", "F09",
                                      "F09A", "F09B", "F09C", "F11", "F11A", "F11B", "F11C"})
                        ? "2"
                        : "7");
}
