// The CSV import of one operator's quantities of a report year.
#include "asset/cmengeobject.h"

#include "asset/mengen_csv.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/zahlformat.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CMengeObject", text);
}

void zeile(CCBaseLog* log, const QString& text)
{
    if (log) log->schreibe_zeile(CQString(text), 0);
}

// A bare line to every log (the job's among them).
void melde(int typ, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(), CQString(text));
}

// Characters of one line of the file at most.
constexpr int MENGE_ZEILE_HOECHSTENS = 1 << 20;

}  // namespace

// Builds the statement once for all rows of an import. The eleven leading columns must stand in
// the order in which db_anlegen binds its values; the tail in f holds users and times, which are
// the same for each row because the time is taken once here. The table and the connection must be
// known before the call.
CMengeObject::SEinfuegung CMengeObject::bereite_anlegen(const CQString& bearbeiter)
{
    SEinfuegung e;
    e.schluss = std::make_unique<CSqlFelder>();
    CSqlFelder& f = *e.schluss;
    QStringList spalten;
    for (unsigned int spalte : {e_smenge_i_id, e_smenge_i_jahr, e_smenge_s_evunr, e_smenge_e_XU, e_smenge_e_class,
                                e_smenge_e_subclass, e_smenge_e_typ1, e_smenge_e_typ2, e_smenge_i_bjahr,
                                e_smenge_i_anzahl, e_smenge_d_dwert})
        spalten << spalte_name(spalte);
    const int vorne = spalten.size();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    f.haenge_spalte_an(spalte_name(e_smenge_s_ersteller));
    f.werte() += QStringLiteral(",?");
    f.binde(QString(bearbeiter));
    fverbindung->schreibe_feld_zeit(true, f, spalte_name(e_smenge_v_erstelldatum), jetzt, false);
    f.haenge_spalte_an(spalte_name(e_smenge_s_aktuellanwender));
    f.werte() += QStringLiteral(",?");
    f.binde(QString(bearbeiter));
    fverbindung->schreibe_feld_zeit(true, f, spalte_name(e_smenge_v_aktuelldatum), jetzt, false);
    QStringList fragen;
    for (int i = 0; i < vorne; ++i) fragen << QStringLiteral("?");
    // Columns and placeholders of the tail are joined on without a separator, since the texts
    // collected in f bring their own leading comma.
    e.sql = CQString(QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4%5);")
                         .arg(ftabellenname, spalten.join(QLatin1Char(',')), f.spalten(), fragen.join(QLatin1Char(',')),
                              f.werte()));
    return e;
}

// Binds the eleven values in the column order of bereite_anlegen, then the tail. A change to one
// of the two lists needs the same change in the other, as the statement has only positions and no
// names. It does not check the change right and does not look for an existing row. fid keeps the
// new id even if the statement fails.
bool CMengeObject::db_anlegen(int id, const SEinfuegung& einfuegung)
{
    const QVariant leer(QVariant::Int);
    // 99999999 marks an unset code or count and is stored as NULL, not as a number.
    auto code = [&](uint32_t wert) { return wert == 99999999 ? leer : QVariant(wert); };
    const CBasisMengeKey& k = fschluessel;
    fid = id;
    CSqlFelder f;
    f.binde(fid);
    f.binde(k.fnetzschluessel.jahr);
    f.binde(QString(k.fnetzschluessel.evunummer));
    f.binde(static_cast<int>(k.fnetzschluessel.spgruppe));
    f.binde(code(k.fclass));
    f.binde(code(k.fsubclass));
    f.binde(code(k.ftyp1));
    f.binde(code(k.ftyp2));
    f.binde(code(k.fbjahr));
    f.binde(code(fanzahl));
    // Second count and value share the column e_smenge_d_dwert, and the second count wins if both
    // are set. With fanzahl1 unset and fdwert 12.5, 12.5 is stored; with both unset, NULL.
    if (fanzahl1 != 99999999)
        f.binde(static_cast<double>(fanzahl1));
    else if (fdwert != 99999999.0)
        f.binde(fdwert);
    else
        f.binde(QVariant(QVariant::Double));
    f.binde_alle(*einfuegung.schluss);
    return fuehre_aus(einfuegung.sql, f, "db_create", "Fehler beim Anlegen eines Mengen-Objektes");
}

// Runs in fixed steps: find the year header, delete the old inventory, write the rows, then
// commit. The operator must be in fschluessel before the call; the report year comes from the file
// alone. Each failure after the transaction has begun ends in a rollback and false, apart from a
// failed commit, which only reports. Lines that are too short or have an unassigned code are
// reported but do not fail the import.
bool CMengeObject::importieren_csv(CCBaseLog* log, const CQString& anwender, const CQString& dateiname)
{
    zeile(log, tr("-- Import Mengengerüst aus Datei %1 --\n").arg(dateiname));
    CQIODatei datei(dateiname);
    if (!datei.oeffne(true, false, true, false, false)) {
        melde(E_EINGABEFEHLER, tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(dateiname));
        return false;
    }
    const CQString bearbeiter(tr("Import") + QStringLiteral(" (") + anwender + QLatin1Char(')'));
    const CFeldtrennerWechsel trenner(';');
    const CQString evunr = fschluessel.fnetzschluessel.evunummer;

    // The year header: the first line whose fields 5 on are years.
    CQString text;
    int zeilennummer = 0;
    CQIOZeileExcel felder;
    std::vector<uint32_t> baujahre;
    int zu_lang = 0;
    while (datei.lese_zeile(text, zeilennummer, true, MENGE_ZEILE_HOECHSTENS, zu_lang)) {
        felder.lese_zeile(text, true);
        baujahre = lies_mengen_jahreskopf(felder);
        if (!baujahre.empty()) break;
    }
    // Still before any access to the database, so a file without a year header leaves the
    // inventory untouched.
    if (baujahre.empty()) {
        datei.schliesse();
        melde(E_EINGABEFEHLER, tr("Das Erfassungsjahr konnte nicht ermittelt werden!"));
        return false;
    }
    // The last construction year of the header is also the report year: a header ending in 2004
    // and 2005 replaces the inventory of 2005.
    const uint32_t erfassungsjahr = baujahre.back();
    // Overlong lines before the year header are ignored as the others are.
    zu_lang = 0;

    // Old inventory and new one in one transaction: a failed write leaves
    // the old inventory as it was.
    CMengeObject arbeit;
    arbeit.fschluessel.fnetzschluessel.evunummer = evunr;
    arbeit.fschluessel.fnetzschluessel.jahr = erfassungsjahr;
    if (!arbeit.db_pruefe_verbindung()) {
        datei.schliesse();
        melde(E_EINGABEFEHLER, tr("Das alte Mengengerüst von '%1' konnte nicht gelöscht werden!").arg(evunr) +
                                   QStringLiteral("\n") + arbeit.gib_fehlertext());
        return false;
    }
    CCDataBase* verbindung = arbeit.fverbindung;
    // Must begin before the delete. The rows written further down belong to it only as long as
    // their objects use this same connection.
    CTransaktion transaktion(verbindung);
    const CDirekteAnweisungen direkt(verbindung);
    if (!arbeit.db_loesche_evu(evunr, static_cast<int>(erfassungsjahr))) {
        datei.schliesse();
        transaktion.verwirf();
        melde(E_EINGABEFEHLER, tr("Das alte Mengengerüst von '%1' konnte nicht gelöscht werden!").arg(evunr) +
                                   QStringLiteral("\n") + arbeit.gib_fehlertext());
        return false;
    }
    CBasisMengeKey zeilenschluessel;
    CBasisMengeKey zweitschluessel;
    zeilenschluessel.fnetzschluessel.evunummer = evunr;
    zeilenschluessel.fnetzschluessel.jahr = erfassungsjahr;
    melde(E_INFO, tr("Importiere Mengengerüst zu '%1' Erfassungsjahr %2\n").arg(evunr).arg(erfassungsjahr));
    // Set before the first row is written and not taken back, so the log carries the year even
    // when the import fails later. The return value alone tells whether it succeeded.
    if (log) log->setze_ergebnis(static_cast<int>(erfassungsjahr));

    // New rows take ids after the highest one; the transaction holds the
    // table meanwhile. Oracle draws them from its sequence.
    const bool eigene_ids = verbindung->gib_typ() != eOracle;
    int naechste_id = 0;
    if (eigene_ids) {
        int hoechste = 0;
        // A non-empty return is the error case. With a highest id of 500 the first new row gets
        // 501.
        if (!verbindung->MaxRecordId(arbeit.gib_tabellenname(), arbeit.spalte_name(e_smenge_i_id), hoechste).isEmpty()) {
            datei.schliesse();
            transaktion.verwirf();
            melde(E_EINGABEFEHLER, tr("Fehler beim Import"));
            return false;
        }
        naechste_id = hoechste + 1;
    }
    // Uses arbeit merely to get the texts of the key, and overwrites its key in doing so. That is
    // possible because the delete, which needed operator and year, is done.
    auto meldung_erzeuge = [&](const CBasisMengeKey& key) {
        arbeit.setze_schluessel(key);
        arbeit.setze_beschriftungen();
        zeile(log, QStringLiteral("\t") + tr("erzeuge Objekt %1 %2 %3 %4")
                                              .arg(gib_spannungsgruppe_text(key.fnetzschluessel.spgruppe),
                                                   arbeit.gib_klassentext(), arbeit.gib_unterklassentext(),
                                                   arbeit.gib_typ1text()));
    };
    const SEinfuegung einfuegung = arbeit.bereite_anlegen(bearbeiter);
    CMengeObject neu_satz;
    // db_anlegen makes no connection check of its own, so it is done once here instead of for each
    // value.
    neu_satz.db_pruefe_verbindung();
    bool fehlerfrei = true;
    // New rows take the prepared INSERT with a counted id; Oracle and the update of an existing
    // row go through db_create. The id moves on only after a successful write. A failure clears
    // fehlerfrei, which ends both the year loop and the line loop and leads to the rollback.
    auto speichere = [&](CMengeObject& o, bool neu, int nummer) {
        o.setze_ersteller(bearbeiter);
        o.setze_aktuellanwender(bearbeiter);
        bool gut;
        if (neu && eigene_ids) {
            gut = o.db_anlegen(naechste_id, einfuegung);
            if (gut) ++naechste_id;
        } else {
            gut = o.db_create(neu);
        }
        if (!gut) {
            fehlerfrei = false;
            melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(nummer).arg(o.gib_fehlertext()));
        }
        return gut;
    };

    try {
        while (fehlerfrei && datei.lese_zeile(text, zeilennummer, false, MENGE_ZEILE_HOECHSTENS, zu_lang)) {
            if (zu_lang > 0) {
                // A line beyond the limit is passed over and counts as an error.
                melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer - 1).arg(tr("Zeile zu lang")));
                fehlerfrei = false;
                break;
            }
            zeile(log, tr("Lese Zeile %1").arg(zeilennummer));
            felder.lese_zeile(text, true);
            SMengenDatenzeile daten;
            const EMengenZeile art = lies_mengen_datenzeile(felder, daten);
            if (art == EMengenZeile::zu_kurz) {
                melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer).arg(tr("Zeile falsch aufgebaut")));
                continue;
            }
            // The end mark stops the reading without an error; what was written so far is
            // committed.
            if (art == EMengenZeile::ende) break;
            const SMengenZuordnung z = gib_mengen_zuordnung(daten.objektnummer, evunr);
            if (z.art == SMengenZuordnung::ueberlesen) {
                zeile(log, QStringLiteral("\t") +
                               tr("Überlese Objekt %1 %2").arg(daten.objektnummer).arg(daten.beschreibung));
                continue;
            }
            // An unassigned code costs only its own line. The import goes on and can still
            // succeed, so the message is the sole sign that quantities were left out.
            if (z.art == SMengenZuordnung::nicht_zugeordnet) {
                melde(E_EINGABEFEHLER,
                      tr("Zeile %1: %2")
                          .arg(zeilennummer)
                          .arg(tr("Code %1 '%2' nicht zugeordnet").arg(daten.objektnummer).arg(daten.beschreibung)));
                continue;
            }
            zeilenschluessel.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(z.spgruppe);
            zeilenschluessel.fclass = z.klasse;
            zeilenschluessel.fsubclass = z.unterklasse;
            zeilenschluessel.ftyp1 = z.typ1;
            zeilenschluessel.ftyp2 = 0;
            zeile(log, QStringLiteral("\t") +
                           tr("auswerten Objekt %1 %2").arg(daten.objektnummer).arg(daten.beschreibung));
            meldung_erzeuge(zeilenschluessel);
            // Switchgear pairs: a second record of the next subclass.
            const bool mit_paar = zeilenschluessel.fsubclass == 18 || zeilenschluessel.fsubclass == 16;
            if (mit_paar) {
                zweitschluessel = zeilenschluessel;
                // Subclass 18 is paired with 19, and 16 with 17. At this point the key serves only
                // the log; its construction year is set for each value below.
                zweitschluessel.fsubclass = zeilenschluessel.fsubclass == 18 ? 19 : 17;
                meldung_erzeuge(zweitschluessel);
            }
            // For this operator, class 3 with type 3 is split by construction year: 1984 goes to
            // type 5, 1985 stays with type 3. Both kinds are logged beforehand, whether or not
            // values for them follow.
            const bool vor_1985 = zeilenschluessel.fclass == 3 && zeilenschluessel.ftyp1 == 3 &&
                                  evunr == QLatin1String("QZT");
            if (vor_1985) {
                zweitschluessel = zeilenschluessel;
                zweitschluessel.ftyp1 = 5;
                meldung_erzeuge(zweitschluessel);
            }
            // Year j stands in field 4 + j, counted from 0, so the first year belongs to the fifth
            // field. With 30 years a line needs at least 34 fields.
            for (size_t j = 0; j < baujahre.size() && fehlerfrei; ++j) {
                const uint32_t baujahr = baujahre[j];
                zeilenschluessel.fbjahr = baujahr;
                // A field missing before the last data column ends the import.
                if (static_cast<int>(4 + j) >= felder.gib_anzahl()) {
                    melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer).arg(tr("Fehler beim Import")));
                    fehlerfrei = false;
                    break;
                }
                const CQString feld = felder.gib_element(static_cast<unsigned>(4 + j));
                const std::optional<double> wert = lies_mengen_wert(feld);
                // Unreadable, zero and negative values make no row and no message.
                if (!wert || *wert <= 0) continue;
                bool ganz_ok = false;
                QString ganz_text = feld.trimmed();
                ganz_text.replace(QLatin1Char(','), QLatin1Char('.'));
                // n is needed only for the paired record. Whole numbers are taken as they are,
                // "12" as 12; a text with decimals such as "12,5" gives 0. For kinds with a count,
                // n is replaced below by the rounded count.
                long long n = ganz_text.toLongLong(&ganz_ok);
                if (!ganz_ok) n = 0;
                CBasisMengeKey key = zeilenschluessel;
                if (vor_1985 && baujahr < 1985) {
                    zweitschluessel = zeilenschluessel;
                    zweitschluessel.ftyp1 = 5;
                    key = zweitschluessel;
                }
                // One record serves every value: key and quantities anew.
                CMengeObject* satz = &neu_satz;
                satz->setze_schluessel(key);
                satz->setze_id(-1);
                satz->setze_anzahl(99999999u);
                satz->setze_anzahl1(99999999u);
                // Has to follow the new key, since fmit_dwert, asked just below, depends on the
                // kind.
                satz->setze_beschriftungen();
                satz->setze_dwert(*wert);
                // Kinds with a count keep fdwert as well: a field of 12 gives fanzahl 12 and
                // fdwert 12.0, and db_anlegen fills both columns.
                if (!satz->fmit_dwert) {
                    satz->setze_anzahl(static_cast<uint32_t>(runde_int(*wert)));
                    n = satz->gib_anzahl();
                }
                if (!speichere(*satz, true, zeilennummer)) break;
                // The pair gets twice the number of the first record: 5 becomes 10. Its key may
                // already have a row, and as the old inventory is deleted, that row comes from
                // this same import. It is then updated, and its count replaced, not added to.
                if (mit_paar) {
                    zweitschluessel.fbjahr = baujahr;
                    CMengeObject paar(zweitschluessel, 99999999u, 99999999u, 99999999.0);
                    paar.setze_beschriftungen();
                    const bool gefunden = paar.db_lese();
                    // After a failed search the key is set again, so that the new row is sure to
                    // carry the pair's codes and year.
                    if (!gefunden) paar.setze_schluessel(zweitschluessel);
                    paar.setze_beschriftungen();
                    paar.setze_dwert(99999999.0);
                    paar.setze_anzahl(static_cast<uint32_t>(2 * n));
                    speichere(paar, !gefunden, zeilennummer);
                }
            }
        }
    } catch (CFehlerBasis& fehler) {
        // Exceptions are turned into fehlerfrei = false instead of leaving the method, so that
        // file and transaction are closed on the common path below.
        fehler.melde(true);
        melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer).arg(tr("Fehler beim Import")));
        fehlerfrei = false;
    } catch (...) {
        melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer).arg(tr("Fehler beim Import")));
        fehlerfrei = false;
    }
    // Catches an overlong line at the very end of the file: no further line follows it, so the
    // test inside the loop is not reached.
    if (fehlerfrei && zu_lang > 0) {
        melde(E_EINGABEFEHLER, tr("Zeile %1: %2").arg(zeilennummer).arg(tr("Zeile zu lang")));
        fehlerfrei = false;
    }
    datei.schliesse();
    // Takes back the delete together with the rows written so far, which is what makes the message
    // about the unchanged inventory true.
    if (!fehlerfrei) {
        transaktion.verwirf();
        melde(E_EINGABEFEHLER, tr("Das Mengengerüst von '%1' wurde nicht geändert.").arg(evunr));
        return false;
    }
    // The new inventory counts only after this succeeds; until then rows and delete are pending.
    if (!transaktion.bestaetige()) {
        melde(E_EINGABEFEHLER, tr("Fehler beim Import"));
        return false;
    }
    return true;
}
