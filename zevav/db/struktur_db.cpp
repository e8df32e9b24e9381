#include "zevav/db/struktur_db.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/db/datenbank_verfuegbar.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/db/zeilensperre.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/struktur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

#include <algorithm>

namespace {

QString tr_struktur(const char* text) { return QCoreApplication::translate("CImport", text); }

const char* const kLockFehler = "Fehler beim Lock des Strukturdatensatzes";
const char* const kEntlockFehler = "Fehler beim Entlocken des Strukturdatensatzes";

// The table's description and name; false without the database object, its
// connection or the table's description.
struct SStrukturTabelle {
    const CDBTabelle* beschreibung = nullptr;
    CQString name;
    CQString spalte(unsigned id) const { return beschreibung->gib_spaltenname(id); }
};

bool gib_tabelle(unsigned tabelle, SStrukturTabelle& t)
{
    const CImport::STabellenzugang zugang = CImport::gib_tabellenzugang(tabelle);
    if (!zugang.ist_da())
        return false;
    t.beschreibung = zugang.tabelle;
    t.name = zugang.name;
    return true;
}

SZeilensperre struktursperre(const SStrukturTabelle& t)
{
    SZeilensperre s{t.name, t.spalte(edbk_r_rid), t.spalte(edbk_b_lock), t.spalte(edbk_s_user_letzte_aenderung)};
    s.nur_x_sperrt = true;
    return s;
}

void melde(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
           const char* funktion, const CQString& tabelle)
{
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString(funktion),
                                 tabelle);
}

// Writes to structure rows need the network write right of the session
// where the operation runs in the server; empty when allowed.
CQString pruefe_schreibrecht()
{
    if (!CSessionVars::gib_instanz().ist_server_modus())
        return CQString();
    if (rechte_flags(gib_sitzungsrechte().recht_stufe).wnetz)
        return CQString();
    return CQString(tr_struktur("Keine Schreibberechtigung für Strukturdaten"));
}

// Lock column and holder of the row: false when there is no row.
bool lies_sperre(const SStrukturTabelle& t, int id, bool& gesperrt, CQString& halter, bool& fehler)
{
    CSqlFelder werte;
    werte.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=?;")
                           .arg(t.spalte(edbk_b_lock), t.spalte(edbk_s_user_letzte_aenderung), t.name,
                                t.spalte(edbk_r_rid)));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    fehler = !abfrage.isActive();
    if (fehler) {
        melde(abfrage, sql, werte, "lockStruktur", t.name);
        return false;
    }
    if (!abfrage.next())
        return false;
    CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
    gesperrt = CIDataBase::gib_sql_lock(abfrage.value(0));
    halter = CIDataBase::gib_sql_string(abfrage.value(1));
    return true;
}

// After a conditional update that changed no row: empty for a missing row
// or one free or held by the user; the holder's message (fremd set) for a
// row another user holds; fehlertext when the check failed.
CQString pruefe_ungeaenderte_zeile(const SStrukturTabelle& t, int id, const CQString& anwender,
                                   const char* fehlertext, bool& fremd)
{
    fremd = false;
    bool gesperrt = false;
    bool fehler = false;
    CQString halter;
    if (!lies_sperre(t, id, gesperrt, halter, fehler))
        return fehler ? CQString(tr_struktur(fehlertext)) : CQString();
    if (!gesperrt || halter == anwender)
        return CQString();
    fremd = true;
    return CQString(tr_struktur("Der Strukturdatensatz %1 ist von %2 gesperrt").arg(id).arg(halter));
}

// The conditional lock: the row changes only when it is free or the
// session user holds it. fremd: another user holds it.
CQString setze_sperre(const SStrukturTabelle& t, CStruktur& struktur, bool& fremd)
{
    fremd = false;
    const CQString anwender = gib_anwender();
    const CZeitVDN jetzt(QDateTime::currentDateTime());
    struktur.setze_zeit(edbk_v_aenderung, jetzt);
    struktur.setze_string(edbk_s_user_letzte_aenderung, anwender);

    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString lock = t.spalte(edbk_b_lock);
    const CQString user = t.spalte(edbk_s_user_letzte_aenderung);
    CSqlFelder felder;
    v->schreibe_feld_text(false, felder, user, t.beschreibung->gib_groesse(edbk_s_user_letzte_aenderung, 255),
                          anwender);
    v->schreibe_feld_zeit(false, felder, t.spalte(edbk_v_aenderung), jetzt, false);
    const int id = struktur.gib_iddatenbank();
    felder.binde(QVariant(id));
    const CQString bedingung = gib_sperrbedingung(struktursperre(t), felder, QStringList{anwender});
    const CQString sql(QStringLiteral("UPDATE %1 SET %2='X'").arg(t.name, lock) + felder.spalten() +
                       QStringLiteral(" WHERE %1=?").arg(t.spalte(edbk_r_rid)) + bedingung +
                       QStringLiteral(";"));
    CSqlAbfrage abfrage(sql, felder, v);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, "lockStruktur", t.name);
        return CQString(tr_struktur(kLockFehler));
    }
    if (abfrage.numRowsAffected() > 0)
        return CQString();
    // Nothing changed: no row, the values were the same already, or
    // another user holds the lock.
    return pruefe_ungeaenderte_zeile(t, id, anwender, kLockFehler, fremd);
}

QVariant wert_aus_zeile(const CSqlAbfrage& abfrage, int position)
{
    return position < 0 ? QVariant() : abfrage.value(position);
}

}  // namespace

namespace CImport {

void ImpDBStruktur(CQLogBase* log)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return;
    if (ist_oesterreich_variante() && gib_ovmisc_kundenversion() != 25)
        return;
    if (log) {
        log->neue_textzeile(CQString(tr_struktur("Strukturdaten einlesen  ...")), 0);
        log->setze_fortschritt(0u);
        log->setze_gesamtschritte(100u);
    }
    struct SSpalte {
        unsigned id;
        unsigned typ;
    };
    std::vector<SSpalte> spalten;
    QStringList namen;
    int pos_jahr = -1, pos_evu = -1, pos_netz = -1;
    for (unsigned id : t.beschreibung->gib_enumeratoren()) {
        const unsigned typ = t.beschreibung->gib_datentyp(id);
        if (typ != 1 && typ != 4 && typ != 5 && typ != 8 && typ != 17 && typ != 18 && typ != 21)
            continue;
        const int position = static_cast<int>(spalten.size());
        if (id == edbk_i_jahr)
            pos_jahr = position;
        else if (id == edbk_s_evunummer)
            pos_evu = position;
        else if (id == edbk_s_netz_nr)
            pos_netz = position;
        spalten.push_back({id, typ});
        namen << t.spalte(id);
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;").arg(namen.join(QLatin1Char(',')), t.name));
    CSqlAbfrage abfrage(sql, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("ImpDBStruktur"), t.name);
        if (log)
            log->setze_fehler();
        return;
    }
    unsigned anzahl = 0;
    while (abfrage.next()) {
        CSchluessel schluessel;
        schluessel.jahr = static_cast<uint32_t>(CIDataBase::gib_sql_int(wert_aus_zeile(abfrage, pos_jahr)));
        schluessel.evunummer = CIDataBase::gib_sql_string(wert_aus_zeile(abfrage, pos_evu));
        schluessel.netz_nr = CIDataBase::gib_sql_string(wert_aus_zeile(abfrage, pos_netz));
        // A duplicate key throws here and ends the read.
        CStruktur* struktur = CStrukturen::neueStruktur(schluessel);
        struktur->setze_bnanummer(CNetzBetreiberData::gib_bna_evunr(schluessel.evunummer));
        ++anzahl;
        for (int i = 0; i < static_cast<int>(spalten.size()); ++i) {
            const QVariant wert = abfrage.value(i);
            const unsigned id = spalten[i].id;
            switch (spalten[i].typ) {
            case 1: struktur->setze_bool(id, CIDataBase::gib_sql_bool(wert, false)); break;
            case 4: struktur->setze_double(id, CIDataBase::gib_sql_double(wert)); break;
            case 5: struktur->setze_enum(id, static_cast<unsigned>(CIDataBase::gib_sql_int(wert))); break;
            case 8: struktur->setze_uint(id, CIDataBase::gib_sql_int(wert)); break;
            case 17: struktur->setze_iddatenbank(wert.toInt()); break;
            case 18: struktur->setze_string(id, CIDataBase::gib_sql_string(wert)); break;
            case 21: struktur->setze_zeit(id, CIDataBase::gib_sql_zeit(wert)); break;
            default: break;
            }
        }
        if (log) {
            log->setze_fortschritt(anzahl);
            if (log->ist_abgebrochen())
                break;
        }
    }
}

std::vector<int32_t> lese_komponenten(int netz_id)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_netz_komponenten, t))
        return {};
    QStringList namen;
    for (unsigned id = nek_i_k00; id <= nek_i_k42; ++id)
        namen << t.spalte(id);
    CSqlFelder werte;
    werte.binde(QVariant(netz_id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?;")
                           .arg(namen.join(QLatin1Char(',')), t.name, t.spalte(nek_i_nid)));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    if (!abfrage.isActive() || !abfrage.next())
        return {};
    std::vector<int32_t> werteliste;
    for (int i = 0; i < ANZAHL_NETZKOMPONENTEN; ++i)
        werteliste.push_back(CIDataBase::gib_sql_int(abfrage.value(i)));
    return werteliste;
}

void ImpDBNetzKomponenten(CQLogBase* log)
{
    if (!ist_oesterreich_variante() || !gib_zevav_datenbank())
        return;
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (const CNetzZeiger& eintrag : gib_netzliste())
        if (auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag))
            netze.push_back(netz);
    std::stable_sort(netze.begin(), netze.end(),
                     [](const auto& a, const auto& b) { return a->schluessel < b->schluessel; });
    if (log) {
        log->neue_textzeile(CQString(tr_struktur("Netz Komponentendaten einlesen  ...")), 0);
        log->setze_fortschritt(0u);
        log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));
    }
    unsigned zaehler = 1;
    for (const auto& netz : netze) {
        if (static_cast<int>(netz->schluessel.spgruppe) == 0 && netz->gib_ideinspeisenetz() >= 0)
            netz->setze_keyeinspeisenetz(gib_schluessel_zu_id(netz->gib_ideinspeisenetz()));
        // An unset year (99999999) counts as a late one.
        if (netz->schluessel.jahr > 2013u) {
            const std::vector<int32_t> werte = lese_komponenten(netz->gib_iddatenbank());
            if (werte.size() >= static_cast<size_t>(ANZAHL_NETZKOMPONENTEN))
                netz->setze_komponenten(werte, false);
        }
        if (log) {
            log->setze_fortschritt(zaehler++);
            if (log->ist_abgebrochen())
                break;
        }
    }
}

void ImpDBNetzRechte(CQLogBase* log)
{
    if (ist_datenbank_verbunden()) {
        CAclRight::netz_rechte_einlesen(log);
        return;
    }
    if (log)
        log->setze_fehler();
    melde_nicht_verbunden();
}

int gibStrukturID(const CSchluessel& schluessel)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return -1;
    CSqlFelder werte;
    werte.binde(QVariant(static_cast<uint>(schluessel.jahr)));
    werte.binde(QVariant(QString(schluessel.evunummer)));
    werte.binde(QVariant(QString(schluessel.netz_nr)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?) AND (%5=?));")
                           .arg(t.spalte(edbk_r_rid), t.name, t.spalte(edbk_i_jahr),
                                t.spalte(edbk_s_evunummer), t.spalte(edbk_s_netz_nr)));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, werte, "gibStrukturID", t.name);
        return -1;
    }
    int id = -1;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        id = abfrage.value(0).toInt();
    }
    return id;
}

bool istStrukturVorhanden(const CSchluessel& schluessel)
{
    return ist_datenbank_verbunden() && gibStrukturID(schluessel) >= 0;
}

bool istStrukturVorhanden(const CStruktur& struktur)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return false;
    if (struktur.gib_iddatenbank() == -1)
        return istStrukturVorhanden(struktur.gib_schluessel());
    CSqlFelder werte;
    werte.binde(QVariant(struktur.gib_iddatenbank()));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(t.spalte(edbk_r_rid), t.name));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, werte, "istStrukturVorhanden", t.name);
        return false;
    }
    return abfrage.next();
}

CQString gibStrukturGelockt(int id)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return gib_text_nicht_verbunden();
    CSqlFelder werte;
    werte.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4='X'));")
                           .arg(t.spalte(edbk_s_user_letzte_aenderung), t.name, t.spalte(edbk_r_rid),
                                t.spalte(edbk_b_lock)));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, werte, "gibStrukturGelockt", t.name);
        return CQString();
    }
    CQString halter;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        halter = CIDataBase::gib_sql_string(abfrage.value(0));
    }
    return halter;
}

CQString gibStrukturGelockt(const CStruktur& struktur)
{
    if (struktur.gib_iddatenbank() < 0)
        return CQString();
    return gibStrukturGelockt(struktur.gib_iddatenbank());
}

CQString setzeLockStruktur(CStruktur& struktur)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return gib_text_nicht_verbunden();
    const CQString recht = pruefe_schreibrecht();
    if (!recht.isEmpty())
        return recht;
    bool fremd = false;
    return setze_sperre(t, struktur, fremd);
}

CQString lockStruktur(CStruktur& struktur, bool& gelockt, bool& geaendert)
{
    gelockt = false;
    geaendert = false;
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return gib_text_nicht_verbunden();
    const CQString recht = pruefe_schreibrecht();
    if (!recht.isEmpty())
        return recht;
    CSqlFelder werte;
    werte.binde(QVariant(struktur.gib_iddatenbank()));
    const CQString sql(QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE %5=?;")
                           .arg(t.spalte(edbk_b_lock), t.spalte(edbk_s_user_letzte_aenderung),
                                t.spalte(edbk_v_aenderung), t.name, t.spalte(edbk_r_rid)));
    CSqlAbfrage abfrage(sql, werte, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, werte, "lockStruktur", t.name);
        return CQString(tr_struktur(kLockFehler));
    }
    bool fremd = false;
    if (!abfrage.next())
        return setze_sperre(t, struktur, fremd);
    CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
    gelockt = CIDataBase::gib_sql_lock(abfrage.value(0));
    const QVariant user = abfrage.value(1);
    if (!user.isNull() && !CIDataBase::gib_sql_string(user).isEmpty())
        geaendert = struktur.gib_zeit(edbk_v_aenderung) != CIDataBase::gib_sql_zeit(abfrage.value(2));
    if (gelockt || geaendert)
        return CQString();
    const CQString antwort = setze_sperre(t, struktur, fremd);
    if (fremd) {
        // Locked by another session since the check.
        gelockt = true;
        return CQString();
    }
    return antwort;
}

CQString entlockeStruktur(int id)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return gib_text_nicht_verbunden();
    const CQString recht = pruefe_schreibrecht();
    if (!recht.isEmpty())
        return recht;
    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString lock = t.spalte(edbk_b_lock);
    const CQString user = t.spalte(edbk_s_user_letzte_aenderung);
    const CQString anwender = gib_anwender();
    const bool admin = ist_administrator();
    CSqlFelder felder;
    v->schreibe_feld_text(false, felder, user, t.beschreibung->gib_groesse(edbk_s_user_letzte_aenderung, 255),
                          CQString());
    felder.binde(QVariant(id));
    CQString sql(QStringLiteral("UPDATE %1 SET %2=''").arg(t.name, lock) + felder.spalten() +
                 QStringLiteral(" WHERE %1=?").arg(t.spalte(edbk_r_rid)));
    // Only the holder releases a lock.
    if (!admin)
        sql += gib_sperrbedingung(struktursperre(t), felder, QStringList{anwender});
    sql += CQString(QStringLiteral(";"));
    CSqlAbfrage abfrage(sql, felder, v);
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, "entlockeStruktur", t.name);
        return CQString(tr_struktur(kEntlockFehler));
    }
    if (admin || abfrage.numRowsAffected() > 0)
        return CQString();
    bool fremd = false;
    return pruefe_ungeaenderte_zeile(t, id, anwender, kEntlockFehler, fremd);
}

CQString SchreibeStruktur(CStruktur&)
{
    CQCat::gib_instanz()->error(CQString("SchreibeStruktur() nicht implementiert"));
    return CQString(tr_struktur("nicht implementiert"));
}

CQString lege_struktur_an(CStruktur& struktur)
{
    SStrukturTabelle t;
    if (!gib_tabelle(e_t_struktur, t))
        return CQString(tr_struktur("Datenbank NICHT verbunden !"));
    const CQString recht = pruefe_schreibrecht();
    if (!recht.isEmpty())
        return recht;
    const CSchluessel& k = struktur.gib_schluessel();
    const CQString text(QStringLiteral("%1 %2 %3").arg(k.jahr).arg(k.evunummer, k.netz_nr));
    if (struktur.gib_iddatenbank() != -1 || istStrukturVorhanden(k))
        return CQString(tr_struktur("Struktur %1 ist bereits vorhanden !").arg(text));

    CCDataBase* v = CIDataBase::gib_datenbank();
    const CQString id_spalte = t.spalte(edbk_r_rid);
    int id = -1;
    bool einfuegen = false;
    const CQString fehler = v->NeuerDatensatz(t.name, id_spalte, id, einfuegen);
    if (!fehler.isEmpty())
        return fehler;

    const CQString anwender = gib_anwender();
    const CZeitVDN jetzt(QDateTime::currentDateTime());
    struktur.setze_string(edbk_s_crenam, anwender);
    struktur.setze_string(edbk_s_user_letzte_aenderung, anwender);
    struktur.setze_zeit(edbk_v_credat, jetzt);
    struktur.setze_zeit(edbk_v_aenderung, jetzt);

    // The key from the record's key, the lock free (not written), every
    // other column kind by kind in description order.
    const CDBTabelle& b = *t.beschreibung;
    const CDBDaten& d = struktur.gib_daten();
    const auto ausgelassen = [](unsigned s) {
        return s == edbk_r_rid || s == edbk_b_lock || s == edbk_i_jahr || s == edbk_s_evunummer ||
               s == edbk_s_netz_nr;
    };
    CSqlFelder felder;
    schreibe_spalte_uint_roh(einfuegen, felder, t.spalte(edbk_i_jahr), k.jahr);
    schreibe_spalte_text(einfuegen, felder, t.spalte(edbk_s_evunummer), b.gib_groesse(edbk_s_evunummer, 0),
                         k.evunummer);
    schreibe_spalte_text(einfuegen, felder, t.spalte(edbk_s_netz_nr), b.gib_groesse(edbk_s_netz_nr, 0), k.netz_nr);
    schreibe_datenspalten(einfuegen, felder, b, d, ausgelassen, false);

    CSqlFelder werte;
    QString sql;
    if (einfuegen) {
        werte.binde(QVariant(id));
        werte.binde_alle(felder);
        sql = QStringLiteral("INSERT INTO %1 (%2").arg(t.name, id_spalte) + felder.spalten() +
              QStringLiteral(") VALUES (?") + felder.werte() + QStringLiteral(");");
    } else {
        // NeuerDatensatz made the row: its columns follow by its id.
        werte.binde_alle(felder);
        werte.binde(QVariant(id));
        sql = QStringLiteral("UPDATE %1 SET ").arg(t.name) + QString(felder.spalten()).mid(1) +
              QStringLiteral(" WHERE %1=?;").arg(id_spalte);
    }
    CSqlAbfrage abfrage(CQString(sql), werte, v);
    if (!abfrage.isActive()) {
        melde(abfrage, CQString(sql), werte, "lege_struktur_an", t.name);
        if (!einfuegen) {
            CSqlFelder rid;
            rid.binde(QVariant(id));
            CSqlAbfrage weg(CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(t.name, id_spalte)), rid, v);
        }
        return CQString(tr_struktur("Fehler beim Erzeugen des Strukturdatensatzes %1").arg(text));
    }
    struktur.setze_iddatenbank(id);
    return CQString();
}

CQString neueStruktur(CStruktur&)
{
    CQCat::gib_instanz()->error(CQString("neueStruktur(() nicht implementiert"));
    return CQString(tr_struktur("nicht implementiert"));
}

CQString loescheStruktur(CStruktur&)
{
    CQCat::gib_instanz()->error(CQString("loescheStruktur() nicht implementiert"));
    return CQString(tr_struktur("nicht implementiert"));
}

}  // namespace CImport
