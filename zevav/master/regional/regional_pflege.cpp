/*
 * Runs two bulk operations on regional tables: a delete in one statement and a copy that goes
 * record by record. Both check the connection and the table name first, because names become part
 * of the SQL text, and both show failures in a message box and the protocol window.
 */
#include "zevav/master/regional/regional_pflege.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/rechteseite/seitenhilfen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <QCoreApplication>

#include <memory>

namespace {

QString tr_p(const char* text) { return QCoreApplication::translate("QObject", text); }

// The local static creates the class id at the first message and reuses it for later ones.
KlassenId loesch_klasse()
{
    static const KlassenId record = orv_erzeuge_record("LoeschVadroEGebiete");
    return record;
}

KlassenId kopier_klasse()
{
    static const KlassenId record = orv_erzeuge_record("KopiereGemeinden");
    return record;
}

void kritisch(const QString& text)
{
    melde_kritisch(gib_hauptwidget(), gib_programmname(), CQString(text));
}

}  // namespace

void LoeschVadroEGebiete(int jahr)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_vadro_egebiet);
    const QString fehlertext = jahr == 0 ? tr_p("Fehler beim Löschen der Tabelle der E-Gebiete!")
                                         : tr_p("Fehler beim Löschen der E-Gebiete des Jahres %1!").arg(jahr);
    CCDataBase* db = gib_zevav_datenbank() != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    const CQString spalte = CIDataBase::gib_spaltenname_vadro_egebiet(edbe_jahr);
    // The column name matters only when a year is given, so an unusable one does not stop the
    // deletion of all years.
    if (db == nullptr || !ist_sql_name(tabelle) || (jahr != 0 && !ist_sql_name(spalte))) {
        protokolliere_meldung(E_FATALER_FEHLER, loesch_klasse(), CQString("LoeschVadroEGebiete"),
                              CQString(tr_p("Datenbanktabelle %1 nicht vorhanden !").arg(tabelle)));
        kritisch(fehlertext);
        zeige_protokollfenster();
        return;
    }
    CSqlFelder werte;
    CQString sql;
    if (jahr == 0) {
        sql = CQString(QStringLiteral("DELETE FROM %1;").arg(tabelle));
    } else {
        // The year travels as a bound value; only the checked names are put into the text. For
        // 2021 the condition reads "=?" with 2021 bound to it.
        werte.binde(jahr);
        sql = CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(tabelle, spalte));
    }
    CSqlAbfrage abfrage(db->passe_sql_an(sql, werte), werte, db);
    // Constructing the query has already run it, so its state tells whether the deletion worked.
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, loesch_klasse(), CQString("LoeschVadroEGebiete"), tabelle);
        kritisch(fehlertext);
        zeige_protokollfenster();
    }
}

void KopiereGemeinden(int jahr)
{
    CIDataBase* zevav = gib_zevav_datenbank();
    CCDataBase* db = zevav != nullptr ? CIDataBase::gib_datenbank() : nullptr;
    const CQString tabelle = CIDataBase::gib_tabellenname(e_t_vadro_gemeinden);
    // A negative record count is treated like a missing table.
    if (db == nullptr || !ist_sql_name(tabelle) || db->gib_anzahl_records(tabelle, true, CQString()) < 0) {
        kritisch(tr_p("Datenbanktabelle %1 nicht vorhanden !").arg(tabelle));
        zeige_protokollfenster();
        return;
    }
    const int vorjahr = jahr - 1;
    // Reading again before the sources are fetched makes the copy start from the rows now stored,
    // not from an earlier read.
    COskilNetz_Gemeinden_V::lese_gemeinden();
    const std::vector<COskilNetzGemeinde*> quellen = COskilNetz_Gemeinden::gib_gemeinden_jahr(vorjahr);
    // A jahr of 1 gives a previous year of 0, which is refused whatever the list returned.
    if (vorjahr == 0 || quellen.empty()) {
        const QString text = tr_p("Achtung: Keine Gemeinden im Jahr %1 vorhanden").arg(vorjahr);
        protokolliere_meldung(E_FATALER_FEHLER, kopier_klasse(), CQString("KopiereGemeinden"), CQString(text));
        kritisch(text);
        zeige_protokollfenster();
        return;
    }
    const CQString jahr_text(QString::number(jahr));
    bool fehler = false;
    for (COskilNetzGemeinde* quelle : quellen) {
        const CQString schluessel = quelle->gib_string(e_vadrogem_s_sap_tp);
        // The database is asked for each key, so a repeated run passes over what the first one
        // stored instead of doubling it.
        if (COskilNetz_Gemeinden_V::ist_in_DB_vorhanden(jahr_text, schluessel)) {
            CQCat::gib_instanz()->info(
                CQString(tr_p("Gemeinde (Schlüssel) %1 im Jahr %2 bereits in DB enthalten!").arg(schluessel, jahr_text)));
            zeige_protokollfenster();
            continue;
        }
        // The source record belongs to the list. Setting the year on it directly would move the
        // listed municipality to another year, so a temporary copy is changed and is freed at the
        // end of the pass.
        const auto kopie = std::make_unique<COskilNetzGemeinde>(*quelle);
        kopie->setze_uint(e_vadrogem_i_jahr, static_cast<unsigned int>(jahr));
        // A returned text means failure. It is only remembered, so that the remaining
        // municipalities are still copied.
        if (!COskilNetz_Gemeinden_V::db_aktion(kopie.get(), 1).isEmpty()) fehler = true;
    }
    rechteseite::zeige_information(gib_hauptwidget(), gib_programmname(),
                                   CQString(fehler ? tr_p("Achtung : Fehler beim Importieren der Gemeindetabelle !")
                                                   : tr_p("Gemeindetabelle importiert!")),
                                   CQString("OK"));
    CQCat::gib_instanz()->info(CQString(tr_p("Gemeinden neu Einlesen")));
    // Runs after a partial failure too, so that the list takes in the rows that did get stored.
    COskilNetz_Gemeinden_V::lese_gemeinden();
}
