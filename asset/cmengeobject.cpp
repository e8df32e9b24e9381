/*
 * Loads, stores and deletes quantity records in one database table. The operations call
 * db_pruefe_verbindung before they build SQL, because it supplies the connection, the table name
 * and the column description. The three ways of loading share lese_erste_zeile and lese_zeile,
 * which depend on the column order of gib_select_text. A new record gets its id and key first, and
 * db_update then adds the values. Writing and deleting first check the permission for the operator
 * number and year in the key. A worker thread can put its own connection in place with
 * CMengenThreadDatenbank.
 */
#include "asset/cmengeobject.h"

#include "damage/csedatabase.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/schaden_attribute.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

namespace {

// Marks an unset number; the decimal value uses 99999999.0 in the same way. In subclass and types,
// 0 means something else: the kind does not use that level.
constexpr uint32_t NICHT_GESETZT = 99999999;

// Looks the text up under the fixed context "CMengeObject", so translations of these texts have to
// be filed under that name.
QString tr(const char* text)
{
    return QCoreApplication::translate("CMengeObject", text);
}

CQString zugriffsfehler()
{
    return CQString(tr("Fehler beim Zugriff auf Mengengerüst !"));
}

// Reads an integer column; false (field untouched) when it is none.
bool lies_int(const QVariant& wert, long long& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const long long z = wert.toLongLong(&ok);
    if (!ok) return false;
    ergebnis = z;
    return true;
}

// Same contract as lies_int: for NULL or text that is not a number it returns false and leaves
// ergebnis alone, so the caller's unset marker survives.
bool lies_double(const QVariant& wert, double& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const double d = wert.toDouble(&ok);
    if (!ok) return false;
    ergebnis = d;
    return true;
}

// The database object of the calling thread's own connection, if any.
CSEDataBase*& thread_datenbank()
{
    // Each thread has its own slot, null at first. It is returned by reference so that
    // CMengenThreadDatenbank can assign to it.
    thread_local CSEDataBase* datenbank = nullptr;
    return datenbank;
}

}  // namespace

// Gives the calling thread its own copy of the connection, because a Qt SQL connection may only be
// used in the thread that made it. Without a database, or when the connection already belongs to
// this thread, nothing is set up and db_pruefe_verbindung uses the shared database. The earlier
// slot value is kept in fvorher, so these objects can be nested.
CMengenThreadDatenbank::CMengenThreadDatenbank() : fvorher(thread_datenbank())
{
    CSEDataBase* db = gib_schadensdatenbank();
    CCDataBase* eigene = db ? db->gib_verbindung() : nullptr;
    if (!eigene || eigene->gib_thread() == QThread::currentThread()) return;
    fverbindung = new CCDataBase(*eigene, ffehler);
    // If copying the connection fails, ffehler keeps the text and the thread's slot stays as it
    // was.
    if (!ffehler.isEmpty()) {
        loesche_verbindung(fverbindung);
        fverbindung = nullptr;
        return;
    }
    fdatenbank = db->erzeuge_kopie(fverbindung);
    thread_datenbank() = fdatenbank.get();
}

// The order matters: first the slot stops pointing at the database object, then that object goes,
// and last the connection it was built on. As the slot is per thread, the object has to be
// destroyed in the thread that created it.
CMengenThreadDatenbank::~CMengenThreadDatenbank()
{
    thread_datenbank() = fvorher;
    fdatenbank.reset();
    if (fverbindung) loesche_verbindung(fverbindung);
}

// Translates a column or table name given as text into its enum number; an unknown name gives
// 99999999 and no error.
unsigned int gib_enum_menge(const CQString& name)
{
    static const std::pair<const char*, unsigned int> tabelle[] = {
        {"e_t_mengengeruest", e_t_mengengeruest},
        {"e_smenge_i_id", e_smenge_i_id},
        {"e_smenge_i_netzid", e_smenge_i_netzid},
        {"e_smenge_i_jahr", e_smenge_i_jahr},
        {"e_smenge_s_evunr", e_smenge_s_evunr},
        {"e_smenge_e_XU", e_smenge_e_XU},
        {"e_smenge_e_class", e_smenge_e_class},
        {"e_smenge_e_subclass", e_smenge_e_subclass},
        {"e_smenge_e_typ1", e_smenge_e_typ1},
        {"e_smenge_e_typ2", e_smenge_e_typ2},
        {"e_smenge_i_bjahr", e_smenge_i_bjahr},
        {"e_smenge_d_dwert", e_smenge_d_dwert},
        {"e_smenge_i_anzahl", e_smenge_i_anzahl},
        {"e_smenge_s_ersteller", e_smenge_s_ersteller},
        {"e_smenge_v_erstelldatum", e_smenge_v_erstelldatum},
        {"e_smenge_s_aktuellanwender", e_smenge_s_aktuellanwender},
        {"e_smenge_v_aktuelldatum", e_smenge_v_aktuelldatum},
    };
    for (const auto& [kennung, nummer] : tabelle)
        if (name == QLatin1String(kennung)) return nummer;
    return NICHT_GESETZT;
}

// Administrators pass without further checks; for others a missing permission service means no. A
// year of 0 or less is passed on as an empty text, 2021 as "2021".
bool darf_menge_aendern(const CQString& evunr, int jahr)
{
    if (ist_administrator()) return true;
    std::shared_ptr<CRechteDienste> dienste = gib_rechtedienste();
    return dienste && dienste->pruefe_evu_recht(evunr, true, CQString(jahr > 0 ? QString::number(jahr) : QString()));
}

// ---------------------------------------------------------------------------
// Construction

CMengeObject::CMengeObject() = default;

CMengeObject::CMengeObject(const CBasisMengeKey& key, const uint32_t& anzahl, const uint32_t& anzahl1,
                           const double& dwert)
    : fanzahl(anzahl), fanzahl1(anzahl1), fdwert(dwert)
{
    fschluessel = key;
}

// The members are listed by hand, so a new one in this class has to be added here, or copies will
// carry its default value.
CMengeObject::CMengeObject(const CMengeObject& other)
    : CBasisMengeObject(other),
      ferstelldatum(other.ferstelldatum),
      fersteller(other.fersteller),
      fanzahl(other.fanzahl),
      fanzahl1(other.fanzahl1),
      fdwert(other.fdwert)
{
}

CMengeObject::~CMengeObject() = default;

// ---------------------------------------------------------------------------
// Connection and row helpers

bool CMengeObject::db_pruefe_verbindung()
{
    ffehlertext.clear();
    // The thread's own database goes before the shared one. This is looked up anew on each call,
    // so the object follows a change of connection and doesn't keep old pointers.
    fdatenbank = thread_datenbank() ? thread_datenbank() : gib_schadensdatenbank();
    fverbindung = fdatenbank ? fdatenbank->gib_verbindung() : nullptr;
    if (!fdatenbank || !fverbindung) {
        ffehlertext = CQString(tr("Datenbank nicht initialisiert !"));
        return false;
    }
    if (!fverbindung->ist_offen()) {
        ffehlertext = CQString(tr("Datenbank nicht verbunden !"));
        return false;
    }
    fdatenbank->uebernimm_sql_debug();
    fdatenstruktur = fdatenbank->gib_datenstruktur();
    if (!fdatenstruktur) {
        ffehlertext = CQString(tr("Datenbank nicht initialisiert !"));
        return false;
    }
    ftabellenname = fdatenstruktur->gib_tabellenname(e_t_mengengeruest);
    ftabelle = fdatenstruktur->gib_tabelle(e_t_mengengeruest);
    return true;
}

CQString CMengeObject::gib_select_text()
{
    db_pruefe_verbindung();
    auto s = [this](unsigned int spalte) { return spalte_name(spalte); };
    // lese_zeile reads these columns by position, from id at 0 to construction year at 8, count at
    // 9 and value at 10. A column added or moved here has to change there as well. Splitting the
    // text keeps each arg call within nine strings.
    return CQString(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8,%9")
                        .arg(s(e_smenge_i_id), s(e_smenge_i_jahr), s(e_smenge_s_evunr), s(e_smenge_e_XU),
                             s(e_smenge_e_class), s(e_smenge_e_subclass), s(e_smenge_e_typ1),
                             s(e_smenge_e_typ2), s(e_smenge_i_bjahr)) +
                    QStringLiteral(",%1,%2 FROM %3")
                        .arg(s(e_smenge_i_anzahl), s(e_smenge_d_dwert), ftabellenname));
}

CQString CMengeObject::spalte_name(unsigned int spalte) const
{
    return ftabelle ? ftabelle->gib_spaltenname(spalte) : CQString(QStringLiteral("?col index?"));
}

// Fills the object from one result row and returns false when the row has no usable id. The fields
// are reset first, because the same object is reused for row after row and an empty column would
// otherwise show the previous record's value.
bool CMengeObject::lese_zeile(CSqlAbfrage& zeile, const bool& mit_werten)
{
    const bool kv38 = ist_menge_kundenversion38();
    CSchluessel& s = fschluessel.fnetzschluessel;
    s.jahr = 0;
    s.evunummer.clear();
    s.spgruppe = E_SPG_NICHT_GESETZT;
    fschluessel.fclass = NICHT_GESETZT;
    fschluessel.fbjahr = NICHT_GESETZT;
    // In this customer version the unused levels start at 0 straight away; otherwise they start as
    // unset and are settled further down.
    fschluessel.fsubclass = fschluessel.ftyp1 = fschluessel.ftyp2 = kv38 ? 0 : NICHT_GESETZT;
    fid = -1;
    fanzahl = fanzahl1 = NICHT_GESETZT;
    fdwert = 99999999.0;

    long long z = 0;
    if (lies_int(zeile.value(0), z)) fid = static_cast<int32_t>(z);
    if (lies_int(zeile.value(1), z)) s.jahr = static_cast<uint32_t>(z);
    s.evunummer = CQString(zeile.value(2).toString());
    if (lies_int(zeile.value(3), z)) s.spgruppe = static_cast<ESpannungsgruppe>(z);
    if (lies_int(zeile.value(4), z)) fschluessel.fclass = static_cast<uint32_t>(z);
    // The labels are refreshed as soon as the class is known, before the fmit_ flags are
    // consulted, and again after the subclass, before the types are read.
    setze_beschriftungen();
    if (fmit_subclass && lies_int(zeile.value(5), z)) {
        fschluessel.fsubclass = static_cast<uint32_t>(z);
        setze_beschriftungen();
    }
    if (fmit_typ1 && lies_int(zeile.value(6), z)) fschluessel.ftyp1 = static_cast<uint32_t>(z);
    if (fmit_typ2 && lies_int(zeile.value(7), z)) fschluessel.ftyp2 = static_cast<uint32_t>(z);
    // A code the kind does not use, or an empty column, is 0 ("not used"):
    // otherwise the key of a stored record is not complete again and a
    // copy of it cannot be stored.
    if (fid != -1) {
        // For a kind without a second type, ftyp2 goes from 99999999 to 0 here. A column that
        // holds something other than a number stays unset, since it is not NULL.
        if ((!fmit_subclass || zeile.value(5).isNull()) && fschluessel.fsubclass == NICHT_GESETZT)
            fschluessel.fsubclass = 0;
        if ((!fmit_typ1 || zeile.value(6).isNull()) && fschluessel.ftyp1 == NICHT_GESETZT) fschluessel.ftyp1 = 0;
        if ((!fmit_typ2 || zeile.value(7).isNull()) && fschluessel.ftyp2 == NICHT_GESETZT) fschluessel.ftyp2 = 0;
    }
    if (lies_int(zeile.value(8), z)) fschluessel.fbjahr = static_cast<uint32_t>(z);
    if (mit_werten) {
        if (fmit_anzahl && lies_int(zeile.value(9), z)) fanzahl = static_cast<uint32_t>(z);
        double d = 0;
        // One column serves two purposes: depending on the kind, 12.0 becomes the decimal value or
        // the second count 12. The detour through long long cuts off decimals and avoids
        // converting a negative double straight to unsigned, which C++ leaves undefined.
        if (lies_double(zeile.value(10), d)) {
            if (fmit_dwert) fdwert = d;
            if (fmit_anzahl1) fanzahl1 = static_cast<uint32_t>(static_cast<long long>(d));
        }
    }
    if (fid != -1) setze_beschriftungen();
    return fid != -1;
}

void CMengeObject::melde_sql_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte,
                                    const char* methode, const CQString& text, bool ins_fehlerlog)
{
    // The statement and its values go to zeige_sql_fehler, while ffehlertext gets just the short
    // text for the user. Reading passes false for the error log, writing and listing pass true.
    zeige_sql_fehler(abfrage, sql, werte, CBasisMengeObject::klassen_id(), CQString(methode), ftabellenname);
    ffehlertext = text;
    protokolliere_meldung(E_EINGABEFEHLER, CBasisMengeObject::klassen_id(), CQString(methode), text);
    if (ins_fehlerlog) CQCat::gib_instanz()->error(text);
}

// Judges by the key now in the object, not by the stored row, so the key has to belong to the
// record about to be changed.
bool CMengeObject::pruefe_recht()
{
    if (darf_menge_aendern(fschluessel.fnetzschluessel.evunummer, static_cast<int>(fschluessel.fnetzschluessel.jahr)))
        return true;
    ffehlertext = CQString(tr("Keine Berechtigung zum Ändern des Mengengerüstes !"));
    protokolliere_meldung(E_WARNUNG, CBasisMengeObject::klassen_id(), CQString("pruefe_recht"), ffehlertext);
    return false;
}

// ---------------------------------------------------------------------------
// Reading

bool CMengeObject::lese_erste_zeile(const CQString& sql, const CSqlFelder& werte)
{
    // The callers have set fid to -1 and checked the connection. An empty result therefore returns
    // false with an empty ffehlertext, which tells "not found" apart from a failed query.
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, werte, "db_lese", zugriffsfehler(), false);
        return false;
    }
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 11, false);
        lese_zeile(abfrage, true);
    }
    return fid != -1;
}

// Looks the record up by its key. Levels that are 0 or unset add no condition, and the
// construction year counts only if fpflicht_bjahr is set; if several records match, the first row
// returned is taken.
bool CMengeObject::db_lese()
{
    ffehlertext.clear();
    fid = -1;
    if (!fschluessel.ist_vollstaendig()) {
        ffehlertext = CQString(tr("Objektschlüssel unvollständig !"));
        return false;
    }
    if (!db_pruefe_verbindung()) return false;
    const CBasisMengeKey k = fschluessel;
    CSqlFelder werte;
    QStringList bedingungen;
    auto gleich = [&](unsigned int spalte, const QVariant& wert) {
        bedingungen << QStringLiteral("(%1=?)").arg(spalte_name(spalte));
        werte.binde(wert);
    };
    gleich(e_smenge_i_jahr, k.fnetzschluessel.jahr);
    gleich(e_smenge_s_evunr, QString(k.fnetzschluessel.evunummer));
    gleich(e_smenge_e_XU, static_cast<int>(k.fnetzschluessel.spgruppe));
    gleich(e_smenge_e_class, k.fclass);
    if (k.fsubclass != 0 && k.fsubclass != NICHT_GESETZT) gleich(e_smenge_e_subclass, k.fsubclass);
    if (k.ftyp1 != 0 && k.ftyp1 != NICHT_GESETZT) gleich(e_smenge_e_typ1, k.ftyp1);
    if (k.ftyp2 != 0 && k.ftyp2 != NICHT_GESETZT) gleich(e_smenge_e_typ2, k.ftyp2);
    if (k.fpflicht_bjahr) gleich(e_smenge_i_bjahr, k.fbjahr);
    const CQString sql(gib_select_text() + QStringLiteral(" WHERE (") + bedingungen.join(QStringLiteral(" AND ")) +
                       QStringLiteral(");"));
    return lese_erste_zeile(sql, werte);
}

// Finds the record by id alone and replaces the whole key with the stored one, so a caller that
// still needs its old key has to copy it first.
bool CMengeObject::db_lese(unsigned int id)
{
    ffehlertext.clear();
    fid = -1;
    if (!db_pruefe_verbindung()) return false;
    CSqlFelder werte;
    werte.binde(id);
    const CQString sql(gib_select_text() + QStringLiteral(" WHERE %1=?;").arg(spalte_name(e_smenge_i_id)));
    return lese_erste_zeile(sql, werte);
}

bool CMengeObject::db_lese_letzten()
{
    ffehlertext.clear();
    fid = -1;
    if (!db_pruefe_verbindung()) return false;
    // "Last" means the highest id: the rows come in descending order and just the first is
    // fetched.
    const CQString sql(gib_select_text() + QStringLiteral(" ORDER BY %1 DESC;").arg(spalte_name(e_smenge_i_id)));
    return lese_erste_zeile(sql, CSqlFelder());
}

// ---------------------------------------------------------------------------
// Writing

bool CMengeObject::fuehre_aus(const CQString& sql, const CSqlFelder& werte, const char* methode,
                              const char* fehlertext)
{
    // The statement is tried directly and, if that fails, once more as a prepared one; an error is
    // reported only when both fail. fehlertext arrives untranslated and is translated here.
    CSqlAbfrage* abfrage = nullptr;
    if (fverbindung->fuehre_direkt_aus(sql, werte, nullptr)) return true;
    if (fverbindung->fuehre_vorbereitet_aus(sql, werte, abfrage)) return true;
    if (abfrage)
        melde_sql_fehler(*abfrage, sql, werte, methode, CQString(tr(fehlertext)), true);
    else {
        ffehlertext = CQString(tr(fehlertext));
        CQCat::gib_instanz()->error(ffehlertext);
    }
    return false;
}

// Writes the values, not the key, and needs an id from an earlier read or from db_create.
bool CMengeObject::db_update()
{
    ffehlertext.clear();
    if (fid == -1) {
        ffehlertext = CQString(tr("Das Objekt wurde nicht aus der Datenbank gelesen !"));
        return false;
    }
    if (!db_pruefe_verbindung()) return false;
    if (!pruefe_recht()) return false;
    CSqlFelder felder;
    auto setze = [&](unsigned int spalte, const QVariant& wert) {
        felder.haenge_spalte_an(spalte_name(spalte) + QStringLiteral("=?"));
        felder.binde(wert);
    };
    if (fanzahl != NICHT_GESETZT) setze(e_smenge_i_anzahl, fanzahl);
    // The second count shares the value column, as a whole number.
    if (fanzahl1 != NICHT_GESETZT)
        setze(e_smenge_d_dwert, static_cast<double>(fanzahl1));
    else if (fdwert != 99999999.0)
        setze(e_smenge_d_dwert, fdwert);
    // With nothing to write, this counts as success and leaves user and time of the last change
    // untouched.
    if (felder.gib_anzahl() == 0) return true;
    setze(e_smenge_s_aktuellanwender, QString(faktuellanwender));
    faktuelldatum.setze_jetzt();
    fverbindung->schreibe_feld_zeit(false, felder, spalte_name(e_smenge_v_aktuelldatum), faktuelldatum, false);
    // The id is bound last because its question mark stands in the WHERE, after those of the SET
    // list. mid(1) drops the separator in front of the first column, which would make the SET
    // clause invalid.
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname, felder.spalten().mid(1), spalte_name(e_smenge_i_id)));
    return fuehre_aus(sql, felder, "db_update", "Fehler beim Update eines Mengen-Objektes");
}

// Stores a new record in steps: get an id, insert a bare row if needed, write key and creator,
// then let db_update add the values. With neu false it just updates the existing record.
bool CMengeObject::db_create(const bool& neu)
{
    ffehlertext.clear();
    if (!fschluessel.ist_vollstaendig()) {
        ffehlertext = CQString(tr("Objektschlüssel unvollständig !"));
        return false;
    }
    if (!db_pruefe_verbindung()) return false;
    if (!neu) return db_update();
    if (!pruefe_recht()) return false;
    fid = -1;
    int id = -1;
    bool einfuegen = false;
    // An empty text means success. einfuegen tells whether the row still has to be inserted; the
    // key is written by an UPDATE in both cases, so the row must exist by then.
    ffehlertext = fverbindung->NeuerDatensatz(ftabellenname, spalte_name(e_smenge_i_id), id, einfuegen);
    if (!ffehlertext.isEmpty()) return false;
    fid = id;
    if (einfuegen) {
        CSqlFelder werte;
        werte.binde(fid);
        const CQString sql(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(ftabellenname, spalte_name(e_smenge_i_id)));
        if (!fuehre_aus(sql, werte, "db_create", "Fehler beim Anlegen eines Mengen-Objektes")) return false;
    }
    ferstelldatum.setze_jetzt();
    CSqlFelder felder;
    auto setze = [&](unsigned int spalte, const QVariant& wert) {
        felder.haenge_spalte_an(spalte_name(spalte) + QStringLiteral("=?"));
        felder.binde(wert);
    };
    const CBasisMengeKey& k = fschluessel;
    setze(e_smenge_i_jahr, k.fnetzschluessel.jahr);
    setze(e_smenge_s_evunr, QString(k.fnetzschluessel.evunummer));
    setze(e_smenge_e_XU, static_cast<int>(k.fnetzschluessel.spgruppe));
    setze(e_smenge_e_class, k.fclass);
    // 0 (not used by the kind) is written too: the queries compare with it.
    if (k.fsubclass != NICHT_GESETZT) setze(e_smenge_e_subclass, k.fsubclass);
    if (k.ftyp1 != NICHT_GESETZT) setze(e_smenge_e_typ1, k.ftyp1);
    if (k.ftyp2 != NICHT_GESETZT) setze(e_smenge_e_typ2, k.ftyp2);
    setze(e_smenge_i_bjahr, k.fbjahr);
    setze(e_smenge_s_ersteller, QString(fersteller));
    fverbindung->schreibe_feld_zeit(false, felder, spalte_name(e_smenge_v_erstelldatum), ferstelldatum, false);
    felder.binde(fid);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(ftabellenname, felder.spalten().mid(1), spalte_name(e_smenge_i_id)));
    if (!fuehre_aus(sql, felder, "db_create", "Fehler beim Schreiben der Schlüssel eines Mengen-Objektes"))
        return false;
    // Works because fid was set above; db_update refuses an id of -1. If neither counts nor value
    // are set, it returns true at once.
    return db_update();
}

// Deletes by fid but checks the permission with the key, so both must belong to the same record.
// The list window ensures this by reading the record first, db_loesche_evu by setting the key
// itself.
bool CMengeObject::db_loesche()
{
    ffehlertext.clear();
    if (!db_pruefe_verbindung()) return false;
    if (!pruefe_recht()) return false;
    CSqlFelder werte;
    werte.binde(fid);
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?;").arg(ftabellenname, spalte_name(e_smenge_i_id)));
    return fuehre_aus(sql, werte, "db_loesche", "Fehler beim Löschen eines Mengen-Objektes");
}

// Uses the connection and table name from an earlier db_pruefe_verbindung. A year of 0 or less
// lists all years of the operator. Old contents of ids are dropped, so the same vector can be
// passed again.
bool CMengeObject::liste_ids(const CQString& evunr, const int& jahr, std::vector<int>& ids)
{
    ids.clear();
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?)")
                      .arg(spalte_name(e_smenge_i_id), ftabellenname, spalte_name(e_smenge_s_evunr));
    werte.binde(QString(evunr));
    if (jahr > 0) {
        sql += QStringLiteral(" AND (%1=?)").arg(spalte_name(e_smenge_i_jahr));
        werte.binde(jahr);
    }
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, CQString(sql), werte, "db_loesche_evu",
                         CQString(tr("Fehler beim Listen von Mengen-Objekten")), true);
        return false;
    }
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        long long z = 0;
        if (lies_int(abfrage.value(0), z)) ids.push_back(static_cast<int>(z));
    }
    return true;
}

// Deletes all records of one operator, for one year or, with a year of 0 or less, for every year.
// The permission is checked up front, so a refusal comes before the first deletion.
bool CMengeObject::db_loesche_evu(const CQString& evunr, const int& jahr)
{
    ffehlertext.clear();
    if (!db_pruefe_verbindung()) return false;
    if (!darf_menge_aendern(evunr, jahr)) {
        ffehlertext = CQString(tr("Keine Berechtigung zum Ändern des Mengengerüstes !"));
        protokolliere_meldung(E_WARNUNG, CBasisMengeObject::klassen_id(), CQString("db_loesche_evu"), ffehlertext);
        return false;
    }
    std::vector<int> ids;
    if (!liste_ids(evunr, jahr, ids)) return false;
    const CBasisMengeKey gemerkt = fschluessel;
    // db_loesche checks the permission again with the key in the object, so the key gets the
    // operator and year being deleted. For all years the year is 0, and the check asks with an
    // empty year just like the one above.
    fschluessel.fnetzschluessel.evunummer = evunr;
    fschluessel.fnetzschluessel.jahr = static_cast<uint32_t>(jahr > 0 ? jahr : 0);
    bool gut = true;
    for (int id : ids) {
        fid = id;
        if (!db_loesche()) {
            gut = false;
            break;
        }
    }
    // Put back before the result is looked at, so the object has its own key again after a failure
    // too.
    fschluessel = gemerkt;
    if (!gut) return false;
    // A second listing confirms the result: if it finds records left over, the call fails although
    // each deletion reported success.
    if (!liste_ids(evunr, jahr, ids)) return false;
    if (!ids.empty()) {
        ffehlertext = CQString(tr("nach dem Loeschen sind immer noch Objekte vorhanden!"));
        CQCat::gib_instanz()->error(ffehlertext);
        return false;
    }
    return true;
}
