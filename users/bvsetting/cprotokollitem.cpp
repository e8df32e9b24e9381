#include "users/bvsetting/cprotokollitem.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QTime>

#include <atomic>

ORV_KLASSE_DEF(CProtokollItem, CObjekt)

namespace {

CQString tr_pr(const char* text) { return CQString(QCoreApplication::translate("CProtokollItem", text)); }

// Text columns of the protocol table in write order.
constexpr unsigned TEXTSPALTEN[] = {e_pr_s_modus, e_pr_s_aktion, e_pr_s_nummer,
                                    e_pr_s_netz,  e_pr_s_user,   e_pr_s_status};

// Table and column names of the protocol table; false (logged) when the
// description lacks it or a name is not a plain SQL name.
struct SProtokollNamen {
    CQString tabelle;
    CQString id;
    CQString datum;
    CQString texte[6];
    int laengen[6] = {0, 0, 0, 0, 0, 0};
};

bool gib_namen(CBVDataBase* db, SProtokollNamen& namen)
{
    CDBTabelle* tabelle = db->hat_beschreibung() ? db->gib_tabelle(e_t_protokoll) : nullptr;
    if (!tabelle) {
        CQCat::gib_instanz()->error(tr_pr("Datenstruktur nicht initiatisiert"));
        return false;
    }
    namen.tabelle = db->gib_tabellenname(e_t_protokoll);
    namen.id = tabelle->gib_spaltenname(e_pr_r_id);
    namen.datum = tabelle->gib_spaltenname(e_pr_v_datum);
    bool gueltig = ist_sql_name(namen.tabelle) && ist_sql_name(namen.id) && ist_sql_name(namen.datum);
    for (int i = 0; i < 6; ++i) {
        namen.texte[i] = tabelle->gib_spaltenname(TEXTSPALTEN[i]);
        namen.laengen[i] = tabelle->gib_groesse(TEXTSPALTEN[i], 0);
        gueltig = gueltig && ist_sql_name(namen.texte[i]);
    }
    if (!gueltig) CQCat::gib_instanz()->error(tr_pr("Datenstruktur nicht initiatisiert"));
    return gueltig;
}

// Set while entries are skipped for want of a database, so that the
// warning goes to the log once per outage.
std::atomic<bool>& ohne_datenbank_gemeldet()
{
    static std::atomic<bool> gemeldet{false};
    return gemeldet;
}

}  // namespace

CQString gib_protokollanwender()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (const QString* sitzung = sv.gib_sitzungsanwender()) return CQString(*sitzung);
    // A server call without a session has no logged-in user.
    if (sv.ist_server_modus()) return CQString();
    if (sv.ist_client_modus() && mit_benutzerverwaltung()) return gib_geprueften_anwender();
    // Nobody's login is checked here: the configured name is all there is.
    return gib_anwender();
}

CQString gib_protokollaktion_text(int aktion)
{
    static const char* const TEXTE[] = {
        QT_TRANSLATE_NOOP("CProtokollItem", "Störung neu"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Netz neu"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Störung modifiziert"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Netz modifiziert"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Störung importiert aus XML"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Netz importiert aus XML"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Störung importiert aus Excel/CSV"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Netz importiert aus Excel/CSV"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Schreiben der Störung"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Schreiben des Netzes"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Störung löschen"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Netz löschen"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Löschen der Störung"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Löschen des Netzes"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Strukturdaten neu"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Strukturdaten modifiziert"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Strukturdaten löschen"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Strukturdaten importiert aus XML"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Schreiben der Strukturdaten"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Löschen der Strukturdaten"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Odoierung neu"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Odoierung modifiziert"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Odoierung löschen"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Odoierung importiert aus XML"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Schreiben der Odoierung"),
        QT_TRANSLATE_NOOP("CProtokollItem", "Fehler beim Löschen der Odoierung"),
    };
    constexpr int ANZAHL = static_cast<int>(sizeof(TEXTE) / sizeof(TEXTE[0]));
    if (aktion < 0 || aktion >= ANZAHL) return tr_pr("Unbekannt");
    return tr_pr(TEXTE[aktion]);
}

CProtokollItem::CProtokollItem() = default;

CProtokollItem::CProtokollItem(int aktion, const CQString& nummer, const CQString& netz,
                               const CQString& status)
{
    if (!einstellung_ist_ja("/BV-DB/Protokollierung")) return;
    // Without the database the entry is lost, but the protocol stays on for
    // the time the database is open again.
    if (!gib_bv_datenbank()) {
        if (!ohne_datenbank_gemeldet().exchange(true))
            CQCat::gib_instanz()->warn(
                tr_pr("Protokoll: keine Benutzerdatenbank geöffnet, Einträge werden nicht geschrieben"));
        return;
    }
    ohne_datenbank_gemeldet() = false;
    QDateTime jetzt = QDateTime::currentDateTime();
    jetzt.setTime(QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second()));
    fdatum = jetzt;
    fmodus = gib_modulname(gib_app_modus());
    faktion = gib_protokollaktion_text(aktion);
    fnummer = nummer;
    fnetz = netz;
    fbenutzer = gib_protokollanwender();
    fstatus = status;
    schreibe_protokoll(*this);
}

CProtokollItem::~CProtokollItem() = default;

void CProtokollItem::ausgabe(std::ostream&) const {}

CQString schreibe_protokoll(CProtokollItem& eintrag)
{
    CBVDataBase* db = gib_bv_datenbank();
    CCDataBase* verbindung = db ? db->gib_ccdb() : nullptr;
    if (!verbindung) return CQString();
    SProtokollNamen namen;
    if (!gib_namen(db, namen)) return tr_pr("Datenstruktur nicht initiatisiert");

    int id = -1;
    bool einfuegen = false;
    const CQString fehler = verbindung->NeuerDatensatz(namen.tabelle, namen.id, id, einfuegen);
    if (!fehler.isEmpty()) return fehler;
    eintrag.fid = id;

    const CQString* werte[6] = {&eintrag.fmodus, &eintrag.faktion,   &eintrag.fnummer,
                                &eintrag.fnetz,  &eintrag.fbenutzer, &eintrag.fstatus};
    CSqlFelder felder;
    if (einfuegen) {
        felder.haenge_spalte_an(namen.id);
        haenge_wert_an(true, felder, CQString("?"), id, CQString::number(id));
    }
    verbindung->schreibe_feld_qdatetime(einfuegen, felder, namen.datum, eintrag.fdatum, false);
    for (int i = 0; i < 6; ++i)
        verbindung->schreibe_feld_text(einfuegen, felder, namen.texte[i], namen.laengen[i], *werte[i]);

    CQString sql;
    if (einfuegen) {
        sql = CQString("INSERT INTO ") + namen.tabelle + CQString(" (") + felder.spalten().mid(1) +
              CQString(") VALUES (") + felder.werte().mid(1) + CQString(")");
    } else {
        sql = CQString("UPDATE ") + namen.tabelle + CQString(" SET ") + felder.spalten().mid(1) +
              CQString(" WHERE ") + namen.id + CQString("=?");
        felder.binde(id, CQString::number(id));
    }
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (!abfrage.isActive()) {
        const CQString text =
            tr_pr("Protokollsatz mit ID %1 konnte nicht in die DB gespeichert werden").arg(id);
        zeige_sql_fehler(abfrage, sql, felder, CProtokollItem::klassen_id(), CQString("schreibe"),
                         namen.tabelle);
        CQCat::gib_instanz()->error(text);
        return text;
    }
    return CQString();
}

std::vector<CProtokollItem*> lese_protokoll()
{
    std::vector<CProtokollItem*> liste;
    if (!einstellung_ist_ja("/BV-DB/Protokollierung")) return liste;
    CBVDataBase* db = gib_bv_datenbank();
    CCDataBase* verbindung = db ? db->gib_ccdb() : nullptr;
    if (!verbindung) return liste;
    SProtokollNamen namen;
    if (!gib_namen(db, namen)) return liste;

    CQString sql = CQString("SELECT ") + namen.id + CQString(",") + namen.datum;
    for (const CQString& spalte : namen.texte) sql += CQString(",") + spalte;
    sql += CQString(" FROM ") + namen.tabelle;
    CSqlAbfrage abfrage(sql, verbindung, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(tr_pr("Fehler beim Lesen der Protokolltabelle aus der Datenbank"));
        zeige_sql_fehler(abfrage, sql, CProtokollItem::klassen_id(), CQString("lese"), namen.tabelle);
        return liste;
    }
    while (abfrage.next()) {
        auto* eintrag = new CProtokollItem();
        eintrag->fid = verbindung->gib_int(abfrage.value(0));
        eintrag->fdatum = verbindung->gib_datum_zeit(abfrage.value(1));
        CQString* ziele[6] = {&eintrag->fmodus, &eintrag->faktion,  &eintrag->fnummer,
                              &eintrag->fnetz,  &eintrag->fbenutzer, &eintrag->fstatus};
        for (int i = 0; i < 6; ++i) *ziele[i] = verbindung->gib_text(abfrage.value(2 + i));
        liste.push_back(eintrag);
    }
    return liste;
}
