/*
 * Lets the user pick a station and a feeder for a fault from the ORVESTA tables and writes the
 * choice into the fault and the form fields. lese_zus_daten_huvanto fills shared lists of keys and
 * tab-joined values, tabellenzeilen turns them into dialog rows, and the selecting functions read
 * the chosen row by position, so SELECT columns, piece indices and row positions must change
 * together. A station comes before a feeder: the feeder query needs its number or id, and a new
 * station empties the feeder.
 */
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/entry/erfassung_intern.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vdncodes.h"

#include <QDebug>
#include <QLineEdit>

#include <cstdlib>

namespace {

using erfassung::tr_form;

const char* const FEHLER_STATIONEN = QT_TRANSLATE_NOOP(
    "CStoerungserfassungWidgetImpl", "Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_STATIONEN)");
const char* const FEHLER_ABGANG = QT_TRANSLATE_NOOP(
    "CStoerungserfassungWidgetImpl", "Fehler beim Zugriff auf Leitungsdaten (ORVESTA_ABGANG)");

// Column 0 becomes the list key and the others the pieces, in this order. The trailing blank
// separates the table name from the WHERE clause appended later.
const char* const ABGANG_SPALTEN =
    "SELECT num_abgang,bez_abgang,num_einbauort,bez_einbauort,gruppe,G3E_FID FROM ORVESTA_ABGANG ";

// A number compared as a number; a text that is none stays a text (and
// matches no number).
QVariant als_zahl(const QString& text)
{
    bool ok = false;
    const qlonglong zahl = text.trimmed().toLongLong(&ok);
    return ok ? QVariant(zahl) : QVariant(text);
}

// Leading digits of a feature-id text, 0 when none.
int fid_wert(const QString& text) { return std::atoi(text.toLatin1().constData()); }

// Calls the setter only for a positive id. "4711" sets 4711, while an empty text or "abc", which
// atoi reads as 0, leaves the fault's id unchanged.
void setze_fid(const QString& text, const std::function<void(int)>& setze)
{
    if (text.isEmpty()) return;
    const int wert = fid_wert(text);
    if (wert > 0) setze(wert);
}

QStringList abschnitte(const QString& wert) { return wert.split(QLatin1Char('\t')); }

// Each row is the key followed by the requested pieces. For key 12 with pieces A, B, C, D, E and
// indices 0, 3, 1, 2, 4 the row is 12, A, D, B, C, E. A missing piece gives an empty text, so the
// row keeps its full width.
QList<QStringList> tabellenzeilen(const QList<QPair<QString, QString>>& liste,
                                  std::initializer_list<int> spalten)
{
    QList<QStringList> zeilen;
    for (const auto& paar : liste) {
        const QStringList teile = abschnitte(paar.second);
        QStringList zeile{paar.first};
        for (int i : spalten) zeile << teile.value(i);
        zeilen << zeile;
    }
    return zeilen;
}

// The chosen station or installation place into the fault.
void setze_station(CStoerung& stoerung, const QString& nummer, const QString& name, const QString& fid)
{
    stoerung.setze_suldrakkeyuw(CQString(nummer));
    stoerung.setze_suldrakuw(CQString(name));
    setze_fid(fid, [&stoerung](int id) { stoerung.setze_vadroideinsatz(id); });
}

// The feeder of the fault cleared, then the fields: the station shown, the
// feeder emptied.
void zeige_station_ohne_abzweig(CStoerung& stoerung, const SStationsfelder& felder,
                                const QString& nummer, const QString& name)
{
    stoerung.setze_morbrinkeyleitung(CQString());
    stoerung.setze_morbrinleitung(CQString());
    setze_felder(felder, {{felder.UW, name},
                          {felder.keyUW, nummer},
                          {felder.keyleitung, QString()},
                          {felder.leitung, QString()}});
}

void debug_auswahl(const QString& schluessel, const QString& name)
{
    qDebug().noquote() << QStringLiteral("Selected : key:%1: lang:%2:").arg(schluessel, name);
}

}  // namespace

// One set of lists for the whole program, created on first use. It outlives a single fault or
// form, so callers decide when a list is read again.
SHuvantoListen& gib_huvanto_listen()
{
    static SHuvantoListen listen;
    return listen;
}

bool hat_datenbank_id(const CStoerung& stoerung)
{
    const int id = stoerung.gib_iddatenbank();
    return id >= 0 && id != 99999999;
}

// Modes 0 and 3 read stations, with and without art 'Schalthaus', and ignore text and spgruppe.
// Mode 1 finds feeders by station number, mode 2 by feature id, both limited to the voltage group.
// An empty result means success or a mode outside 0 to 3, which touches no list; otherwise it is
// the error text.
CQString lese_zus_daten_huvanto(int modus, const CQString& text, int spgruppe)
{
    if (modus < 0 || modus > 3) return CQString();
    setze_wartecursor(true);
    SHuvantoListen& listen = gib_huvanto_listen();
    const bool stationen = modus == 0 || modus == 3;
    auto& liste = modus == 0 ? listen.stationen : modus == 3 ? listen.umspannwerke : listen.abzweige;
    // Cleared before the query, so a failed read leaves an empty list rather than old rows, and
    // huvanto_uw_waehlen reads again on its next call.
    liste.clear();
    const CQString fehler(tr_form(stationen ? FEHLER_STATIONEN : FEHLER_ABGANG));

    CSqlFelder werte;
    QString sql;
    if (modus == 0)
        sql = QStringLiteral("SELECT num_statio,netzgemeinde,bez_statio,netzbezirk,G3E_FID FROM "
                             "ORVESTA_STATIONEN WHERE ((art='Umspannwerk') OR (art='Schalthaus'));");
    else if (modus == 3)
        sql = QStringLiteral("SELECT num_statio,netzgemeinde,bez_statio,netzbezirk,G3E_FID FROM "
                             "ORVESTA_STATIONEN WHERE (art='Umspannwerk');");
    else {
        sql = QLatin1String(ABGANG_SPALTEN) +
              (modus == 1 ? QStringLiteral("WHERE ((num_einbauort=?) AND (XU=?));")
                          : QStringLiteral("WHERE ((EINBAUORT_FID=?) AND (XU=?));"));
        // The binding order must match the placeholders: first the number or id, then the voltage
        // group.
        werte.binde(als_zahl(QString(text)));
        werte.binde(QString::fromStdString(
            gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(spgruppe))));
    }

    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) {
        // The wait cursor has been on since the start, so each exit from here must switch it off.
        setze_wartecursor(false);
        return fehler;
    }
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, stoerungserfassung_klasse(),
                                     CQString("lese_zus_daten_huvanto"), CQString("HUVANTO"));
        setze_wartecursor(false);
        return fehler;
    }
    const int spalten = stationen ? 5 : 6;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 4, false);
        if (!abfrage.isValid()) continue;
        // Pieces start at column 1, so piece i is column i + 1; all but the first are trimmed.
        QStringList wert{QString(CIDataBase::gib_sql_wert(abfrage.value(1)))};
        for (int i = 2; i < spalten; ++i)
            wert << QString(CIDataBase::gib_sql_wert(abfrage.value(i))).trimmed();
        liste << qMakePair(QString(CIDataBase::gib_sql_wert(abfrage.value(0))),
                           wert.join(QLatin1Char('\t')));
    }
    setze_wartecursor(false);
    return CQString();
}

void huvanto_uw_waehlen(CStoerung& stoerung, const SStationsfelder& felder,
                        const std::function<void()>& fehlerorte_aktualisieren)
{
    const bool mittelspannung = stoerung.ist_mittelspannung();
    SHuvantoListen& listen = gib_huvanto_listen();
    auto& liste = mittelspannung ? listen.stationen : listen.umspannwerke;
    // Stations are read once and reused for later faults, whereas huvanto_abzweig_waehlen reads
    // the feeders anew for each choice.
    if (liste.isEmpty())
        melde_lesefehler(lese_zus_daten_huvanto(mittelspannung ? 0 : 3, CQString(), 0));
    const QString keyuw = feldtext(felder.keyUW);
    SAuswahlliste auswahl{
        mittelspannung ? tr_form("Umspannwerke/Schalthäuser") : tr_form("Umspannwerke"),
        {tr_form("Nummer"), tr_form("Netzgemeinde"), tr_form("Bezeichnung"), tr_form("Netzbezirk"),
         tr_form("G3E_FID")},
        tabellenzeilen(liste, {0, 1, 2, 3}),
        [&keyuw](const QStringList& z) { return z.at(0) == keyuw; },
        true};
    const auto wahl = waehle_aus_liste(felder.form, auswahl);
    if (!wahl) return;
    const QString nummer = wahl->at(0), name = wahl->at(2), bezirk = wahl->at(3);
    debug_auswahl(nummer, name);

    setze_station(stoerung, nummer, name, wahl->at(4));
    CVDNFehlerort* fehlerort = stoerung.gib_erster_fehlerort();
    // The network district is stored at the fault location, so a fault without one gets a new one
    // first.
    if (!fehlerort) fehlerort = stoerung.neuer_fehlerort(true);
    if (fehlerort) fehlerort->setze_uwsw(CQString(bezirk));
    if (mittelspannung && fehlerorte_aktualisieren) fehlerorte_aktualisieren();
    zeige_station_ohne_abzweig(stoerung, felder, nummer, name);
}

void huvanto_abzweig_waehlen(CStoerung& stoerung, const SStationsfelder& felder, int spgruppe)
{
    const bool niederspannung = stoerung.ist_niederspannung();
    // Low voltage looks up feeders by the station's feature id, other levels by its number. Low
    // voltage with id 0 returns, with id 52 it runs mode 2 for "52"; other levels return when the
    // number is empty.
    if (niederspannung || stoerung.gib_suldrakkeyuw().isEmpty()) {
        if (!niederspannung || stoerung.gib_vadroideinsatz() < 1) return;
        melde_lesefehler(lese_zus_daten_huvanto(
            2, CQString(QString::number(stoerung.gib_vadroideinsatz())), spgruppe));
    } else {
        melde_lesefehler(lese_zus_daten_huvanto(1, stoerung.gib_suldrakkeyuw(), spgruppe));
    }
    const bool mittelspannung = stoerung.ist_mittelspannung();
    const QString keyleitung = feldtext(felder.keyleitung);
    // The indices 0, 3, 1, 2, 4 move the group ahead of the station columns to match the headings;
    // the feature id lands at position 5, where it is read after the choice.
    SAuswahlliste auswahl{
        tr_form("Abzweige"),
        {tr_form("Nr. Abzweig"), tr_form("Bez. Abzweig"), tr_form("Gruppe"),
         mittelspannung ? tr_form("Nr. UW/SH") : tr_form("Nr. Station"),
         mittelspannung ? tr_form("Bez. UW/SH") : tr_form("Bez. Station"), tr_form("G3E_FID")},
        tabellenzeilen(gib_huvanto_listen().abzweige, {0, 3, 1, 2, 4}),
        [&keyleitung](const QStringList& z) { return z.at(0) == keyleitung; },
        true};
    const auto wahl = waehle_aus_liste(felder.form, auswahl);
    if (!wahl) return;
    debug_auswahl(wahl->at(0), wahl->at(1));
    stoerung.setze_morbrinkeyleitung(CQString(wahl->at(0)));
    stoerung.setze_morbrinleitung(CQString(wahl->at(1)));
    setze_fid(wahl->at(5), [&stoerung](int id) { stoerung.setze_vadroidegebiet(id); });
    setze_felder(felder, {{felder.leitung, wahl->at(1)}, {felder.keyleitung, wahl->at(0)}});
}

void huvanto_einbauort_uebernehmen(CStoerung& stoerung, const SStationsfelder& felder,
                                   const QString& nummer, const QString& name, const QString& fid)
{
    setze_station(stoerung, nummer, name, fid);
    zeige_station_ohne_abzweig(stoerung, felder, nummer, name);
}

// Reacts only to an emptied number field and then clears id, number and name in the fault; a typed
// number is not stored here. The result tells whether the fault has a database id, whatever the
// field holds.
bool huvanto_uw_text(CStoerung& stoerung, const SStationsfelder& felder)
{
    if (feldtext(felder.keyUW).isEmpty()) {
        stoerung.setze_vadroideinsatz(-1);
        if (felder.UW) felder.UW->setText(QString());
        stoerung.setze_suldrakkeyuw(CQString());
        stoerung.setze_suldrakuw(CQString());
    }
    return hat_datenbank_id(stoerung);
}

// Text in the key field leaves everything as it is; an empty field clears the feeder's key, name
// and id in the fault.
void huvanto_leitung_text(CStoerung& stoerung, const SStationsfelder& felder)
{
    if (!feldtext(felder.keyleitung).isEmpty()) return;
    if (felder.leitung) felder.leitung->setText(QString());
    stoerung.setze_morbrinkeyleitung(CQString());
    stoerung.setze_morbrinleitung(CQString());
    stoerung.setze_vadroidegebiet(-1);
}

// An empty gemeinde drops the second condition and deletes every row of the fault, so pass a name
// to remove just one municipality. True means that the statement ran, even if no row matched.
bool entferne_stoerungsgemeinde(int stoerungsid, const CQString& gemeinde)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder werte;
    werte.binde(stoerungsid);
    QString sql = QStringLiteral("DELETE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE ((SID=?)");
    if (!gemeinde.isEmpty()) {
        sql += QStringLiteral(" AND (GEMEINDE=?)");
        werte.binde(QString(gemeinde));
    }
    sql += QStringLiteral(");");
    CSqlAbfrage abfrage(CQString(sql), werte, db);
    if (abfrage.isActive()) return true;
    CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, stoerungserfassung_klasse(),
                                 CQString("entferne_stoerungsgemeinde"),
                                 CQString("ORVESTA_STOERUNGSGEMEINDEN"));
    return false;
}
