// The fault-location CSV: one line per fault location of the faults of the
// fault CSV, with the columns of the customer versions.
#include "zevav/model/stoerung_csv.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_csv_intern.h"

using namespace stoerung_csv;

namespace {

// These three conditions are asked by both the heading and the line writer. A column group changed
// in only one of them would shift all columns after it.
bool mit_betriebsmittel(unsigned kv) { return kv != 2; }
bool mit_ursache(unsigned kv) { return kv != 1 && kv != 5 && kv != 6 && kv != 23; }
bool mit_schaeden(unsigned kv) { return kv == 1 || kv == 6 || kv == 20 || kv == 24 || kv == 25; }

// Builds the headings in the same sequence of blocks as schreibe_zeile. Version 2, for example,
// has 3 leading columns, 8 common ones, the cause and 10 of its own, 22 in all.
void schreibe_kopf(CZeile& z, unsigned kv)
{
    if (kv == 2) z << "FO-ID" << "Störung-ID" << "FE-Num";
    for (const char* titel : {"Störungsnummer", "Berichtsjahr", "Netzbetreibernummer", "Netznummer", "Fehlerort",
                              "Ausfallart", "Aus-Dauer", "Schäden"})
        z << tr(titel);
    if (mit_betriebsmittel(kv)) z << "Betriebsmittelkennung" << "Betriebsmittelname";
    if (mit_ursache(kv)) z << "Fehlerursache";
    switch (kv) {
    case 1: z << "UWSW" << "zwischenStat" << "undStat"; break;
    case 2:
        for (const char* titel : {"Schadens-Nr", "UWSW", "Netzgruppe", "STK-Kennung", "STK-Bezeichung",
                                  "zwischenStat (Kennung)", "undStat (Kennung)", "zwischenStat (Name)",
                                  "undStat (Name)", "Strategie"})
            z << titel;
        break;
    case 20:
        for (const char* titel : {"UW", "Abgang", "Gemeinde1", "Ortsteil1", "zwischen Station", "Gemeinde2",
                                  "Ortsteil2", "und Station"})
            z << titel;
        break;
    default: break;
    }
    if (mit_schaeden(kv))
        for (int i = 1; i <= 5; ++i)
            z << QStringLiteral("Anzahl Schaden%1").arg(i) << QStringLiteral("Schaden%1").arg(i);
}

// The first text escaped, a blank, the second escaped; one blank when the
// first is empty.
QString paar(const QString& erster, const QString& zweiter, const SRegeln& r)
{
    // The second text is dropped when the first is empty: "" and "Nord" give one blank, "12" and
    // "Nord" give "12 Nord".
    if (erster.isEmpty()) return QStringLiteral(" ");
    return ohne_trenner(erster, r) + QLatin1Char(' ') + ohne_trenner(zweiter, r);
}

// Writes one fault location. lfd numbers the lines through the whole file, nummer the locations
// within one fault; only version 2 shows them.
void schreibe_zeile(CZeile& z, const CGGDatensatz& netz, const CStoerung& st, const CVDNFehlerort& fe, int lfd,
                    int nummer, const SRegeln& r, unsigned kv)
{
    const CSchluessel& k = st.schluessel();
    if (kv == 2) z << QString::number(lfd) << QString::number(st.gib_iddatenbank()) << QString::number(nummer);
    QString fo = st.gib_o();
    // Semicolons in the fault number become commas whatever separator is set, so "A;7" is written
    // as "A,7". The replacement works on a copy, as the fault is const.
    z << fo.replace(QLatin1Char(';'), QLatin1Char(',')) << QString::number(netz.schluessel.jahr) << k.evunummer
      << k.netz_nr << kennzeichen(fe.gib_vdn_code(), "Fehlerort_B", r)
      << kennzeichen(fe.gib_ausfallart_code(), "Ausfallart", r) << zahl(fe.gib_ausdauer(), r)
      << fe.gib_schadenkennung_text();
    if (mit_betriebsmittel(kv)) z << ohne_tabs(fe.fbetriebsmittelkenn) << ohne_tabs(fe.fbetriebsmittelname);
    if (mit_ursache(kv)) z << kennzeichen(fe.gib_ursache_code(), "Fehlerursache", r);
    switch (kv) {
    case 1:
        for (const CQString* text : {&fe.fuwsw, &fe.fzwischenstat, &fe.fundstat}) z << ohne_trenner_tabs(*text, r);
        break;
    case 2:
        // Version 2 has no equipment columns, so the equipment identifier appears here under
        // "Schadens-Nr". These two texts keep a separator they contain and rely on the quoting in
        // CZeile.
        z << blank_wenn_leer(fe.fbetriebsmittelkenn) << blank_wenn_leer(fe.fuwsw);
        // The order matches the headings, not the member names: fort and fstrasse fill the two
        // station-name columns "zwischenStat (Name)" and "undStat (Name)".
        for (const CQString* text :
             {&fe.fnetzgrp, &fe.fstkabk, &fe.fstknam, &fe.fzwischenstat, &fe.fundstat, &fe.fort, &fe.fstrasse})
            z << blank_wenn_leer(ohne_trenner(*text, r));
        z << (fe.ist_strategie() ? "Ja" : "Nein");
        break;
    case 20:
        // Version 20 uses the same members for other columns: fnetzgrp goes under "Abgang",
        // fstkabk and fstknam under the two "Gemeinde" headings, fort and fstrasse under
        // "Ortsteil1" and "Ortsteil2". Each station column joins an equipment text with the
        // station text.
        z << blank_wenn_leer(fe.fuwsw) << blank_wenn_leer(fe.fnetzgrp) << blank_wenn_leer(ohne_trenner(fe.fstkabk, r))
          << blank_wenn_leer(ohne_trenner(fe.fort, r)) << paar(fe.fbetriebsmittelname, fe.fzwischenstat, r)
          << blank_wenn_leer(ohne_trenner(fe.fstknam, r)) << blank_wenn_leer(ohne_trenner(fe.fstrasse, r))
          << paar(fe.fbetriebsmittelkenn, fe.fundstat, r);
        break;
    default: break;
    }
    if (mit_schaeden(kv)) {
        for (int i = 1; i <= 5; ++i) {
            // An unused damage entry still writes two blanks, so later pairs stay under their
            // headings; its kind is not read.
            if (fe.gib_anzschaden(i) == 0) {
                z << QStringLiteral(" ") << QStringLiteral(" ");
                continue;
            }
            const QString code = QString::fromLatin1(fe.gib_schadenart_code(i).c_str());
            z << QString::number(fe.gib_anzschaden(i))
              << (r.aufloesen ? ohne_trenner(katalogtext("VDN-Schaden", code), r) : code);
        }
    }
}

}  // namespace

int exportiere_csv_f(const CQString& dateiname, const unsigned& schema, CCBaseLog* log)
{
    const SRegeln r = lies_regeln(schema);
    CCsvDatei datei(dateiname, "exportiere_csv_f");
    // The customer version is read once and passed on, so the heading and all lines are built for
    // the same version.
    const unsigned kv = gib_kundenversion();
    CZeile kopf(r.trenner);
    schreibe_kopf(kopf, kv);
    datei.schreibe(kopf);

    const auto auswahl = [&r](const CGGDatensatz& netz) { return stoerungen_des_schemas(netz, r); };
    const auto schreibe = [&](const CGGDatensatz& netz, const CStoerung& st) {
        int nummer = 0;
        // A fault without fault locations writes no line and the export continues with the next
        // fault.
        for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
            CZeile z(r.trenner);
            // The running number is taken before the line is written, hence the + 1: after 12 data
            // lines the next one gets 13. nummer starts again at 1 for each fault.
            schreibe_zeile(z, netz, st, *fe, datei.gib_datenzeilen() + 1, ++nummer, r, kv);
            datei.schreibe(z);
        }
        return true;
    };
    return schreibe_stoerungen(datei, log, auswahl, schreibe);
}
