// The supply-stage CSV: one line per stage of the faults of the fault CSV.
#include "zevav/model/stoerung_csv.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_csv_intern.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

using namespace stoerung_csv;

namespace {

// Writes the supply-stage CSV: a header, then one line for each stage of the faults that the
// scheme selects. exportiere_csv_v passes a selection and a writer to schreibe_stoerungen; the
// writer walks the stages of one fault, drops short ones if the setting asks for it, and builds
// each line with schreibe_zeile. Header and line must agree field by field, as both depend on the
// customer version and the Austrian flag.
bool nur_ueber_3_minuten()
{
    registriere_anwendung_einstellungen();
    return einstellung_ist_ja("/Orvesta/CSV-VU>3min");
}

void schreibe_kopf(CZeile& z, const SRegeln& r, unsigned kv)
{
    // The three leading columns take the running number in the file, the database id of the fault
    // and the stage's number within that fault.
    if (kv == 2) z << "VU-ID" << "Störung-ID" << "VU-Num";
    for (const char* titel :
         {"Störungsnummer", "Berichtsjahr", "Netzbetreibernummer", "Netznummer", "Beginn", "Ende", "Dauer",
          "Unterbrochene Kunden", "Unterbrochene KundenMinuten", "Unterbrochene Stationen",
          "Unterbrochene StationenMinuten", "Unterbrochene Bemessungsscheinleistung",
          "Unterbrochene BemessungsscheinleistungMinuten", "Unterbrochene Wirkleistung",
          "Unterbrochene WirkleistungMinuten", "Stationskennung", "Stationsname"})
        z << tr(titel);
    if (kv == 2)
        for (const char* titel :
             {"Trafokennung", "Trafoklasse", "Netzbetreibername-Trafo", "Netzbetreibernummer-Trafo"})
            z << tr(titel);
    if (r.oe)
        z << tr("MSMS_Trafo") << tr("XÜV-relevant");
    else
        z << tr("Unterbrechungstyp") << tr("FNN-relevant");
    if (kv == 20) z << "UW" << "Abgang" << "Gemeinde" << "Ortsteil";
}

void schreibe_zeile(CZeile& z, const CGGDatensatz& netz, const CStoerung& st, const CVersorgungsstufen& vu,
                    int lfd, int nummer, const SRegeln& r, unsigned kv)
{
    const CSchluessel& k = st.schluessel();
    if (kv == 2) z << QString::number(lfd) << QString::number(st.gib_iddatenbank()) << QString::number(nummer);
    QString fo = st.gib_o();
    // A duration is shown only if both start and end are valid; otherwise the field is empty, not
    // zero.
    const bool mit_dauer = !vu.gib_beginn_direkt().ist_ungueltig() && !vu.gib_ende_direkt().ist_ungueltig();
    // Dividing by 60.0 keeps fractions of a minute: 90 seconds become 1.5, written "1,5" without
    // the decimal point setting.
    z << fo.replace(QLatin1Char(';'), QLatin1Char(',')) << QString::number(netz.schluessel.jahr) << k.evunummer
      << k.netz_nr << datum_zeit(vu.gib_beginn_direkt(), QString()) << datum_zeit(vu.gib_ende_direkt(), QString())
      << (mit_dauer ? zahl(vu.gib_dauer_sekunden() / 60.0, r) : QString())
      << ganzzahl(vu.gib_anz_unterbr_kunden_geregelt()) << zahl(vu.gib_ausgef_kundenmin(), r)
      << ganzzahl(vu.gib_anz_unterbr_stationen_direkt()) << zahl(vu.gib_ausgef_stationenmin(), r)
      << zahl(vu.gib_unterbr_scheinleistung(), r) << zahl(vu.gib_ausgef_mvamin(), r)
      << zahl(vu.gib_unterbr_wirkleistung_direkt(), r) << zahl(vu.gib_ausgef_mwmin(), r)
      << ohne_tabs(vu.gib_stkennung()) << ohne_trenner_tabs(vu.gib_sttext(), r);
    // Assigned by position to the four transformer titles, so the municipality key stands under
    // "Trafokennung" and the customer name under "Trafoklasse".
    if (kv == 2)
        z << vu.gib_gemeindeschluessel() << vu.gib_kundenname() << vu.gib_droenmel_station_text() << vu.gib_abgang();
    // One field in either case. The Austrian form answers whether the type is 1; the other gives
    // the type's name, or nothing for faults keyed before 2006.
    if (r.oe)
        z << ja_nein(vu.gib_vutyp() == 1);
    else
        z << (k.jahr < 2006 ? QString()
                            : QString(gib_vutyp_name(vu.gib_vutyp(), st.gib_spannungsebene(), st.gib_erfassungsmodus())));
    z << ja_nein(vu.ist_vdnrelevant());
    if (kv == 20)
        z << blank_wenn_leer(vu.gib_uw()) << blank_wenn_leer(vu.gib_abgang())
          << blank_wenn_leer(ohne_trenner(vu.gib_gemeinde(), r))
          << blank_wenn_leer(ohne_trenner(vu.gib_droenmel_station_text(), r));
}

}  // namespace

// Returns the number of stage lines written, not the number of faults, and 0 after cancellation.
int exportiere_csv_v(const CQString& dateiname, const unsigned& schema, CCBaseLog* log)
{
    const SRegeln r = lies_regeln(schema);
    CCsvDatei datei(dateiname, "exportiere_csv_v");
    const unsigned kv = gib_kundenversion();
    CZeile kopf(r.trenner);
    schreibe_kopf(kopf, r, kv);
    datei.schreibe(kopf);

    const auto auswahl = [&r](const CGGDatensatz& netz) { return stoerungen_des_schemas(netz, r); };
    const auto schreibe = [&](const CGGDatensatz& netz, const CStoerung& st) {
        int nummer = 0;
        for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen()) {
            // Asked before each stage, so a fault with many stages can be stopped midway.
            // Returning false tells the caller about the cancellation.
            if (abgebrochen(log)) return false;
            // Exactly 180 seconds is still dropped, 181 is kept. The test comes before ++nummer,
            // so the written stages of a fault are numbered without gaps.
            if (nur_ueber_3_minuten() && vu->gib_dauer_sekunden() <= 180) continue;
            CZeile z(r.trenner);
            // The count of lines already written plus one is the number of this line: 1 directly
            // after the header.
            schreibe_zeile(z, netz, st, *vu, datei.gib_datenzeilen() + 1, ++nummer, r, kv);
            datei.schreibe(z);
        }
        return true;
    };
    return schreibe_stoerungen(datei, log, auswahl, schreibe);
}
