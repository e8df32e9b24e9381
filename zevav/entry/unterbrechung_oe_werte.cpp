/*
 * Turns the texts of the eight split edits into counts and sums, and converts the operator list
 * between its stored and shown forms. berechne_aufteilung only calculates and leaves the stage
 * alone; schreibe_aufteilung then stores the counts through setze_aufteilungswert. It uses neither
 * null_ergaenzen nor netzbenutzer, so these are left to the caller. The operator functions split
 * the stored numbers, offer the catalogue for a choice and join the chosen entries again.
 */
#include "zevav/entry/unterbrechung_oe_werte.h"

#include "zevav/model/cversorgungsstufen.h"

namespace unterbrechung_oe {

void setze_aufteilungswert(CVersorgungsstufen& stufe, int klasse, int32_t wert)
{
    // The stage's own setters, which keep its rule for a not-set count.
    switch (klasse) {
    case 0: stufe.setze_rt_r_s(wert); break;
    case 1: stufe.setze_rt_r_i(wert); break;
    case 2: stufe.setze_rt_r_l(wert); break;
    case 3: stufe.setze_rt_k_e(wert); break;
    case 4: stufe.setze_rt_k_h(wert); break;
    case 5: stufe.setze_rt_k_g(wert); break;
    case 6: stufe.setze_rt_k_l(wert); break;
    case 7: stufe.setze_rt_k_s(wert); break;
    default: break;
    }
}

SAufteilung berechne_aufteilung(const std::array<SAufteilungsfeld, ANZAHL_AUFTEILUNG>& felder, int ausloeser,
                                const QString& text, unsigned jahr)
{
    SAufteilung a;
    a.werte.fill(-1);
    a.null_ergaenzen.fill(false);
    const bool mit_feld = ausloeser >= 0 && ausloeser < ANZAHL_AUFTEILUNG;
    // An index outside 0 to 7 means no edit triggered the call, which counts as valid, so a plain
    // recalculation also fills the gaps with 0.
    const bool gueltig = !mit_feld || felder[ausloeser].gueltig;
    const bool geleert = mit_feld && text.trimmed().isEmpty();
    // Tests the untrimmed text: blanks alone are not caught here but go on to the summing, where
    // geleert handles them. Without a trigger the index becomes 8, which matches no class, so
    // schreibe_aufteilung then changes no count.
    if (gueltig && jahr < 2015 && text.isEmpty()) {
        a.nur_loeschen = mit_feld ? ausloeser : ANZAHL_AUFTEILUNG;
        return a;
    }
    // After a valid change each code starts at 0, so a text that does not convert is stored as 0.
    // After an invalid one they stay -1, and only codes with a valid, readable edit are written.
    if (gueltig) {
        a.werte.fill(0);
        for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i)
            if (i != ausloeser && !felder[i].gueltig) a.null_ergaenzen[i] = true;
    }
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i) {
        if (i == ausloeser && geleert) continue;
        if (!felder[i].gueltig && !a.null_ergaenzen[i]) continue;
        bool ok = false;
        const int wert = felder[i].text.toInt(&ok, 10);
        if (ok && wert >= 0) a.werte[i] = wert;
    }
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i) {
        // A code left at -1 must not lower its sum. The sums are 64 bits wide because several
        // large int32_t counts could overflow 32.
        if (a.werte[i] < 0) continue;
        (i < ANZAHL_REGIONAL ? a.summe_regional : a.summe_komponenten) += a.werte[i];
    }
    // An emptied edit: not set in the stage, 0 in its sum.
    if (geleert) a.werte[ausloeser] = NICHT_GESETZT;
    // With r_s 3, r_i 2 and k_h 5 and the rest 0, both sides give 5, and so does netzbenutzer;
    // with k_h 4 it stays not set. The upper limit keeps a real total from being taken for the
    // not-set number and makes the cast fit.
    if (a.summe_regional == a.summe_komponenten && a.summe_regional < NICHT_GESETZT) {
        a.netzbenutzer = static_cast<uint32_t>(a.summe_regional);
    }
    return a;
}

void schreibe_aufteilung(CVersorgungsstufen& stufe, const SAufteilung& a)
{
    if (a.nur_loeschen >= 0) {
        setze_aufteilungswert(stufe, a.nur_loeschen, NICHT_GESETZT);
        return;
    }
    // -1 means the stage keeps its value; the not-set number is positive and so passes the test.
    // The minutes are recomputed after the loop, once every new count is in place.
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i)
        if (a.werte[i] >= 0) setze_aufteilungswert(stufe, i, a.werte[i]);
    stufe.berechne_rt_minuten();
}

bool ist_netzbenutzer_eingebbar(const CVersorgungsstufen& stufe, unsigned jahr)
{
    if (jahr > 2014) return false;
    // A stored 0 counts as set, so a single class with 0 already blocks typing.
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i)
        if (stufe.gib_kundenklasse(i) != NICHT_GESETZT) return false;
    return true;
}

QStringList zerlege_netzbetreiber(const QString& gespeichert)
{
    // "12;;34;" gives "12" and "34", and an empty text gives an empty list. Parts are not trimmed,
    // so a blank after the semicolon would stay in the number and keep it from matching the
    // catalogue.
    return gespeichert.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString gib_netzbetreiber_anzeige(const QString& gespeichert, const std::function<QString(const QString&)>& name)
{
    QStringList namen;
    // Without a name function the numbers themselves are shown; calling an empty std::function
    // would throw.
    for (const QString& nummer : zerlege_netzbetreiber(gespeichert)) namen << (name ? name(nummer) : nummer);
    return namen.join(QStringLiteral("; "));
}

SNetzbetreiberAngebot gib_netzbetreiber_angebot(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& katalog)
{
    SNetzbetreiberAngebot a;
    const QStringList aktuell = zerlege_netzbetreiber(gespeichert);
    // The loop runs over the catalogue, so a stored number that is missing there appears in
    // neither map. The preselection is always a part of the offered entries.
    for (const auto& [nummer, name] : katalog) {
        if (QString(nummer) == eigener) continue;
        a.eintraege[nummer] = name;
        if (aktuell.contains(nummer)) a.vorauswahl[nummer] = name;
    }
    return a;
}

QString verbinde_nummern(const std::map<CQString, CQString>& gewaehlt)
{
    QStringList teile;
    // Follows the map's key order, not the order stored before. verbinde_namen walks the map the
    // same way, so the n-th name belongs to the n-th number.
    for (const auto& eintrag : gewaehlt) teile << eintrag.first;
    return teile.join(QLatin1Char(';'));
}

QString verbinde_namen(const std::map<CQString, CQString>& gewaehlt)
{
    QStringList teile;
    for (const auto& eintrag : gewaehlt) teile << eintrag.second;
    return teile.join(QStringLiteral("; "));
}

}  // namespace unterbrechung_oe
