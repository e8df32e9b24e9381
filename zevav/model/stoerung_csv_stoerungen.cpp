// The fault CSV: one line per fault with the standard columns and those of
// the customer versions 2, 11, 20 and 25.
#include "zevav/model/stoerung_csv.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_csv_intern.h"

#include "foundation/widgets/czeitvdn.h"

#include <initializer_list>

using namespace stoerung_csv;

namespace {

// Builds the fault CSV: a header line, then one line per fault, both shaped by the rules read from
// the scheme and by the customer version. exportiere_csv_s opens the file, writes the header and
// hands two callbacks to schreibe_stoerungen, which selects the faults of a network and calls back
// for the line of each one. The header and line functions append to a CZeile by position alone, so
// schreibe_kopf, schreibe_zeile and the schreibe_kunde functions must add the same number of
// fields in the same order under the same conditions. A column added on one side has to be added
// on the other.
void titel(CZeile& z, std::initializer_list<const char*> titel, bool uebersetzt)
{
    for (const char* t : titel) z << (uebersetzt ? tr(t) : QString::fromUtf8(t));
}

// "hh:mm"; a blank for an invalid time.
QString uhrzeit(const CZeitVDN& zeit)
{
    return zeit.ist_ungueltig() ? QStringLiteral(" ") : QString::fromStdString(zeit.gib_zeit_text_std(false, false, false));
}

// 99999999 a blank, 1 "Ja", anything else "Nein".
QString ja_nein_blank(int wert) { return wert == 99999999 ? QStringLiteral(" ") : ja_nein(wert == 1); }

// The last parameter is the text for the value 0, not a null pointer. 1 gives the first text, 0
// the second, and any other value, such as 99999999, a blank.
QString eins_null(int wert, const char* eins, const char* null)
{
    return wert == 1 ? QString::fromUtf8(eins) : wert == 0 ? QString::fromUtf8(null) : QStringLiteral(" ");
}

// The bare cause code, or its "Fehlerursache" text when the rules ask for code resolution.
QString ursache(const CFe_base& fe, const SRegeln& r) { return kennzeichen(fe.gib_ursache_code(), "Fehlerursache", r); }

// ---- header ----

void schreibe_kopf(CZeile& z, const SRegeln& r, unsigned kv)
{
    // Must stay the first title, because schreibe_zeile puts the database id in front of the fault
    // number for version 2.
    if (kv == 2) z << "Störung-ID";
    titel(z, {"Störungsnummer", "Berichtsjahr", "Netzbetreibernummer", "Netznummer", "Spannungsgruppe", "Netzart"},
          true);
    // These scheme-B blocks are interleaved with the common titles. schreibe_zeile repeats the
    // same interleaving, so a block cannot be moved here alone.
    if (r.schema_b) titel(z, {"Sternpunktbehandlung", "Erfassung selbserl Erdschlüsse", "Störungsbeginn"}, true);
    titel(z, {"Störungsanlass"}, true);
    if (r.schema_b) titel(z, {"Störungsauswirkung", "Fehlerart", "Versorgungsunterbrechung"}, true);
    titel(z, {"Rückwirkung", "Bemerkungen"}, true);
    // Scheme B has no location column here. For version 2 the start time goes in this place
    // instead, the same gib_ta value that scheme B shows as "Störungsbeginn".
    if (!r.schema_b) {
        titel(z, {"Fehlerort"}, true);
        if (kv == 2) titel(z, {"Begin VU"}, true);
    }
    // Both variants have three titles, so the columns that follow keep their position.
    if (r.oe)
        titel(z, {"Sonstige_ECG_Anmerkung", "Naturkatastrophe", "XÜV-relevant"}, true);
    else
        titel(z, {"Höhere Gewalt", "Text Höhere Gewalt", "FNN-relevant"}, true);

    // Customer titles are passed with false and therefore appear exactly as spelled here, in
    // whatever language the program runs.
    switch (kv) {
    case 2:
        titel(z, {"Meldestelle", "Eintreffen", "Bekanntgabe", "Zeit Bekanntgabe", "Sonstiges",
                  "Fehlbed. Leitst./vor Ort", "Fehlbed. Kunde/Murvask", "sonstige Fehlbed.", "Mitarb. vor VU vor Ort"},
              false);
        // After the nine common titles, scheme B adds 35 and the other schemes add 13.
        // schreibe_kunde_2 relies on the 13 when it fills up a fault without a location.
        if (r.schema_b)
            titel(z, {"Ortung", "Netzgruppen gekuppel in", "Erschlussdauer", "L1", "L2", "L3", "Zwangslage",
                      "Meldung", "km_vubeginn", "km_vuende1", "km_vuende2", "km_vuende3", "km_vuende",
                      "km_regzentrum", "km_fehlerbeschr", "km_bm", "km_fo", "km_uwbemerkung", "km_anzstat",
                      "km_anzkunde", "km_vudauer1", "km_vudauer2", "km_vudauer3", "km_vudauer", "km_leistung",
                      "km_gemeinde", "km_vugemeinde1", "km_vugemeinde2", "km_vugemeinde3", "km_vugemeinde",
                      "km_bemerkung", "km_sp10", "km_sp20", "km_sp30", "km_sp110"},
                  false);
        else
            titel(z, {"Fehlerursache", "Schäden", "Schadens-Nr", "Station/Inselnetz", "Name Station/Inselnetz",
                      "Abgang", "KSV1", "KSV2", "Ort", "Teilort", "Ortskürzel", "Strasse", "Strategie"},
                  false);
        break;
    case 20:
        titel(z, {"Meldende Stelle", "Netzbereich", "Eintreffen", "Bekanntgabe", "Zeit Bekanntgabe"}, false);
        // Six titles, matched by the six empty fields that schreibe_kunde_20 writes for a fault
        // without a location.
        if (!r.schema_b)
            titel(z, {"Fehlerursache", "Gemeinde", "Ortsteil", "Strasse", "Sonstige Ortsangaben", "Ausfallbereiche"},
                  false);
        break;
    case 11:
        if (!r.schema_b)
            titel(z, {"Fehlertyp", "Betroffene Orte", "Indirekt betroffene Orte", "Störungsbeginn", "Störungsende",
                      "Eintreffen"},
                  false);
        break;
    case 25:
        titel(z, {"Ersterfassser Name", "Ersterfassser Datum", "modifiziert Name", "modifiziert Datum", "abgeschlossen"},
              false);
        break;
    default: break;
    }
}

// ---- customer columns ----

void schreibe_kunde_2(CZeile& z, const CStoerung& st, const SRegeln& r)
{
    // Nine fields for either scheme. Missing texts and invalid times become one blank rather than
    // an empty field, except the operating-error text, which is passed on as stored.
    z << blank_wenn_leer(st.gib_murvask_meldestelle()) << datum_zeit(st.gib_murvask_eintreffen(), QStringLiteral(" "))
      << blank_wenn_leer(st.gib_murvask_cbekanntgabe_text())
      << datum_zeit(st.gib_murvask_bekanntgabe(), QStringLiteral(" "))
      << blank_wenn_leer(ohne_trenner_tabs(st.gib_leitsystem(), r))
      << eins_null(st.gib_murvask_fehlbedienung_leitst(), "Leitstelle", "vor Ort")
      << eins_null(st.gib_murvask_fehlbedienung_kunde(), "Kunde", "Murvask") << st.gib_murvask_fehlbedienung_text()
      << ja_nein(st.ist_murvask_eintreffen_vor_vu());
    if (r.schema_b) {
        // The three phase fields are answered only for a high-voltage fault. Otherwise they stay
        // empty but are still written, so that the later columns do not shift.
        const bool hs = st.ist_hochspannung();
        z << blank_wenn_leer(ohne_trenner(st.gib_murvask_ortung(), r)) << blank_wenn_leer(st.gib_murvask_kuppel())
          << blank_wenn_leer(st.gib_murvask_erddauer());
        for (bool phase : {st.ist_vadrol1(), st.ist_vadrol2(), st.ist_vadrol3()})
            z << (hs ? ja_nein(phase) : QString());
        z << ja_nein_blank(st.gib_murvask_zwangslage()) << ja_nein_blank(st.gib_murvask_meldung());
        for (const CZeitVDN* zeit :
             {&st.gib_km_vubeginn(), &st.gib_km_vuende1(), &st.gib_km_vuende2(), &st.gib_km_vuende3(), &st.gib_km_vuende()})
            z << uhrzeit(*zeit);
        // Position decides the column here, not the getter name: the first value lands under
        // "km_regzentrum", the last under "km_uwbemerkung". Reordering the list would silently
        // swap columns.
        for (const QString& text : {QString(st.gib_droenmel_betriebsstelle()), QString(st.gib_bemerkung2()),
                                    QString(st.gib_vadrofomess()), QString(st.gib_vadrouebergriff()),
                                    QString(st.gib_motext())})
            z << blank_wenn_leer(text);
        // Seven numbers for "km_anzstat" to "km_leistung". A value of 99999999 comes out empty, so
        // an unset count cannot be read as a real one.
        z << ganzzahl(st.gib_anzahl_awe_eingabe()) << ganzzahl(st.gib_anzahl_ausloesungen_eingabe())
          << ganzzahl(st.gib_vadroideinsatz()) << ganzzahl(st.gib_vadroidegebiet()) << ganzzahl(st.gib_vadroidgservice())
          << ganzzahl(st.gib_km_vudauer()) << zahl(st.gib_fortimpedanz(), r);
        for (const QString& text : {QString(st.gib_moart()), QString(st.gib_morbrinleitung()),
                                    QString(st.gib_morbrinkeyleitung()), QString(st.gib_suldrakuw()),
                                    QString(st.gib_suldrakkeyuw()), QString(st.gib_bemerkung3())})
            z << blank_wenn_leer(text);
        // The four flags fill "km_sp10", "km_sp20", "km_sp30" and "km_sp110" in this order. The
        // return then keeps the location columns below out of scheme B.
        for (bool an : {st.ist_vadroaus(), st.ist_vadrot1(), st.ist_vadrozwang(), st.ist_vadroueber()}) z << ja_nein(an);
        return;
    }
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (!fe) {
        // One empty field for each location column: cause, damage, ten texts and strategy make 13.
        z.leer(13);
        return;
    }
    // Without a cause code, damage and strategy stay empty, so that no "Nein" is reported for a
    // question that was not answered. The ten texts between them are written in either case.
    const bool mit_ursache = !fe->gib_ursache_code().empty();
    z << ursache(*fe, r) << (mit_ursache ? QString(fe->gib_schadenkennung_text()) : QString());
    for (const QString& text : {QString(fe->fbetriebsmittelkenn), QString(fe->fstkabk), QString(fe->fstknam),
                                QString(fe->fuwsw), QString(fe->fzwischenstat), QString(fe->fundstat),
                                QString(fe->fort), QString(fe->gib_gemeinde()), QString(fe->fgemeindeschluessel),
                                QString(fe->fstrasse)})
        z << blank_wenn_leer(ohne_trenner(text, r));
    z << (mit_ursache ? ja_nein(fe->ist_strategie()) : QString());
}

// Five fields for either scheme and, outside scheme B, six more taken from the first fault
// location.
void schreibe_kunde_20(CZeile& z, const CStoerung& st, const SRegeln& r)
{
    z << blank_wenn_leer(st.gib_murvask_meldestelle()) << blank_wenn_leer(st.gib_netzbereich())
      << datum_zeit(st.gib_murvask_eintreffen(), QStringLiteral(" "))
      << blank_wenn_leer(st.gib_murvask_cbekanntgabe_text())
      << datum_zeit(st.gib_murvask_bekanntgabe(), QStringLiteral(" "));
    if (r.schema_b) return;
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (!fe) {
        z.leer(6);
        return;
    }
    z << ursache(*fe, r);
    // The order follows the titles "Gemeinde", "Ortsteil", "Strasse", "Sonstige Ortsangaben" and
    // "Ausfallbereiche", so fuwsw ends up under "Ortsteil" and fnetzgrp under "Sonstige
    // Ortsangaben".
    for (const CQString* text : {&fe->fort, &fe->fuwsw, &fe->fstrasse, &fe->fnetzgrp, &fe->fstkabk})
        z << blank_wenn_leer(ohne_trenner(*text, r));
}

// Writes three texts and three times, or nothing in scheme B, where the header has no columns for
// version 11 either.
void schreibe_kunde_11(CZeile& z, const CStoerung& st, const SRegeln& r)
{
    if (r.schema_b) return;
    for (const QString& text : {QString(st.gib_vadrofomess()), QString(st.gib_moart()), QString(st.gib_bemerkung3())})
        z << blank_wenn_leer(ohne_trenner(text, r));
    for (const CZeitVDN* zeit : {&st.gib_ta(), &st.gib_te(), &st.gib_murvask_eintreffen()})
        z << datum_zeit(*zeit, QStringLiteral(" "));
}

// The change times use the datum_zeit form without a substitute text, so an invalid time does not
// become the blank used in the other customer columns.
void schreibe_kunde_25(CZeile& z, const CStoerung& st, const SRegeln& r)
{
    z << ohne_trenner(st.gib_userersteaenderung(), r) << datum_zeit(st.gib_zeitersteaenderung())
      << ohne_trenner(st.gib_userletzteaenderung(), r) << datum_zeit(st.gib_zeitletzteaenderung())
      << ja_nein(st.ist_closed());
}

// ---- the line of a fault ----

void schreibe_zeile(CZeile& z, const CGGDatensatz& netz, const CStoerung& st, const SRegeln& r)
{
    // Read again for every fault, while the header used the value from the start of the export.
    // The columns match only if the version stays the same throughout.
    const unsigned kv = gib_kundenversion();
    const CSchluessel& k = st.schluessel();
    if (kv == 2) z << QString::number(st.gib_iddatenbank());
    // A copy, because replace changes the string in place. A semicolon becomes a comma whatever
    // the separator is: "12;3" is written as "12,3".
    QString nummer = st.gib_o();
    z << nummer.replace(QLatin1Char(';'), QLatin1Char(',')) << QString::number(netz.schluessel.jahr) << k.evunummer
      << k.netz_nr;
    const std::string spg = k.gib_vdn_spannungsgruppe_text();
    // With code resolution the group text is first turned into its group and then into the voltage
    // text. Otherwise the group text is written unchanged.
    z << (r.aufloesen ? QString(gib_spannung_text(gib_vdn_spannungsgruppe(spg))) : QString::fromLatin1(spg.c_str()));
    z << kennzeichen(k.gib_netzart_text(), "Netzart", r);
    if (r.schema_b)
        z << kennzeichen(k.gib_vdn_sternpunkt_text(), "Sternpunktbehandlung", r)
          << kennzeichen(k.gib_vdn_erdschluss_text(), "Erfassung selbsterloeschender Erdschluesse", r)
          << datum_zeit(st.gib_ta());
    const QString anlass = QString::fromLatin1(st.gib_anlass_text().c_str());
    if (r.aufloesen) {
        // The cause is looked up in the catalogue the fault itself names, since that can differ
        // between faults. Without a catalogue the field stays empty.
        const CInfoBasis* katalog = st.gib_anlasskatalog();
        z << (katalog ? QString(katalog->gib_kurztext(CQString(anlass))) : QString());
    } else {
        z << anlass;
    }
    if (r.schema_b) {
        // Three states: 1 gives "Ja", 0 gives "Nein", and any other value leaves the field empty.
        const int unterbrechung = st.gib_unterbrechung();
        z << kennzeichen(st.gib_auswirkung_code(), "Stoerungsauswirkung", r)
          << kennzeichen(st.gib_fehlerart_code(), "Fehlerart", r)
          << (unterbrechung == 1 || unterbrechung == 0 ? ja_nein(unterbrechung == 1) : QString());
    }
    const std::string hr = st.gib_hr_code();
    // With code resolution an empty code becomes a blank instead of being looked up. Without it,
    // the empty code goes through unchanged.
    if (r.aufloesen && hr.empty())
        z << QStringLiteral(" ");
    else
        z << kennzeichen(hr, "Rueckwirkung aus nicht betrachtetem Netz", r);
    z << ohne_trenner_tabs(st.gib_bemerkung(), r);
    if (!r.schema_b) {
        const CVDNFehlerort* fe = st.gib_erster_fehlerort();
        z << (fe ? kennzeichen(fe->gib_vdn_code(), "Fehlerort_A", r) : QString());
        if (kv == 2) z << datum_zeit(st.gib_ta());
    }
    // Each of the three branches writes exactly two fields, and the relevance flag after them
    // completes the three columns announced in the header.
    if (st.ist_erfassungsmodus_2_oder_3()) {
        z << blank_wenn_leer(ohne_trenner_tabs(st.gib_leitsystem(), r))
          << blank_wenn_leer(ohne_trenner_tabs(st.gib_naturkatastrophe(), r));
    } else if (k.jahr < 2006) {
        // Faults keyed before 2006 leave both force majeure columns empty. The year tested is the
        // one in the fault's key, not the network's year written above.
        z.leer(2);
    } else {
        const bool hg = st.ist_hoehere_gewalt();
        // Force majeure is "1" or "0" in the unresolved export and "Ja" or "Nein" in the resolved
        // one.
        z << (r.aufloesen ? ja_nein(hg) : QString(hg ? QStringLiteral("1") : QStringLiteral("0")))
          << blank_wenn_leer(ohne_trenner_tabs(st.gib_naturkatastrophe(), r));
    }
    z << ja_nein(st.ist_vdnrelevant(true));

    switch (kv) {
    case 2: schreibe_kunde_2(z, st, r); break;
    case 20: schreibe_kunde_20(z, st, r); break;
    case 11: schreibe_kunde_11(z, st, r); break;
    case 25: schreibe_kunde_25(z, st, r); break;
    default: break;
    }
}

}  // namespace

// Returns the number of fault lines written, or 0 when the log reports cancellation. In that case,
// or on an exception, the target file keeps its old content.
int exportiere_csv_s(const CQString& dateiname, const unsigned& schema, CCBaseLog* log)
{
    const SRegeln r = lies_regeln(schema);
    CCsvDatei datei(dateiname, "exportiere_csv_s");
    CZeile kopf(r.trenner);
    schreibe_kopf(kopf, r, gib_kundenversion());
    // Has to be the first line written, because gib_datenzeilen subtracts one line as the header.
    datei.schreibe(kopf);

    const auto auswahl = [&r](const CGGDatensatz& netz) { return stoerungen_des_schemas(netz, r); };
    // Writes exactly one line per fault and always returns true; it does not ask the log about
    // cancellation itself.
    const auto schreibe = [&](const CGGDatensatz& netz, const CStoerung& st) {
        CZeile z(r.trenner);
        schreibe_zeile(z, netz, st, r);
        datei.schreibe(z);
        return true;
    };
    return schreibe_stoerungen(datei, log, auswahl, schreibe);
}
