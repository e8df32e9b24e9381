// Network rows: the row statement with bound values, conditional locks, the
// deletes and the row reader. The value columns are described once (kNetzwerte)
// and serve both the writer and the reader, so every column written is read
// back.
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/zeilensperre.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/bvsetting/cprotokollitem.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <vector>

namespace {

// Marks an unset number in the unsigned columns, the year, the protocol action and the feeding
// network id. Writer and reader must agree on it: einspeisenetz_id() writes it for "none" and
// lese_netzdaten() turns it back into -1.
constexpr unsigned int kNichtGesetzt = 99999999;
constexpr unsigned int kKomponentenNetzId = 876;  // nek_i_nid

// The static lives inside the function, so it is built at the first call, whichever source file
// makes it. The setter and both client calls share this one object; an entry that was not set is
// empty and the client calls then report that there is no connection.
SNetzClientDienste& client_dienste()
{
    static SNetzClientDienste dienste;
    return dienste;
}

// Built at first use like client_dienste(). While its functions are empty, leseNetzPrivat()
// filters nothing, even when asked to.
SNetzfilterDienste& filter_dienste()
{
    static SNetzfilterDienste dienste;
    return dienste;
}

// Every text goes through the one translation context "CImport", including those of the helpers
// outside that namespace. With another context the existing translations would no longer be found.
QString tr_netz(const char* text) { return QCoreApplication::translate("CImport", text); }

KlassenId klasse() { return cidatabase_klasse(); }

CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_netze(id); }
CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_netze); }

// --- Value columns of a full network record

enum class EKarte { Netz, Schutz, Kabel, Freileitung, Trenn, Station, Feld, LS, Trafo, Schein };
// Matters only to the writer: Uint values are truncated and get kNichtGesetzt when unset, Double
// values are passed on as they are. The reader fetches both kinds as double, as the record stores
// them.
enum class EArt { Double, Uint };
// Says when a column takes part. Kunde23 depends on the installation and is therefore already
// decided when the SELECT is built; Oe, NichtOe and SchemaI depend on the schema of the single
// row, so those columns are always selected and sorted out per row by gilt().
enum class EAbschnitt { Immer, Kunde23, Oe, NichtOe, SchemaI };

// Ties one table column to one place in the record. For example {90, EKarte::Netz, 2, D, I} means
// that column 90 holds the value with key 2 of fnetz, as a double, for every schema. For
// EKarte::Feld the key is only the second half of a pair whose first half is 1.
struct SNetzwert {
    unsigned int spalte;
    EKarte karte;
    int schluessel;
    EArt art;
    EAbschnitt abschnitt;
};

constexpr EArt D = EArt::Double;
constexpr EArt U = EArt::Uint;
constexpr EAbschnitt I = EAbschnitt::Immer;

// Write order; edbn_standortid (after edbn_energie), the feeding network and
// the BNetzA numbers are handled around the table.
const std::vector<SNetzwert>& netzwerte_vor_standort()
{
    // These columns are kept apart from netzwerte() only because the location column is written
    // between the two groups. gib_netz_select() and lese_netzdaten() have to walk both tables as
    // well.
    static const std::vector<SNetzwert> werte = {
        {83, EKarte::Netz, 0, D, I}, {84, EKarte::Schutz, 4, U, I}, {85, EKarte::Netz, 1, D, I}};
    return werte;
}

const std::vector<SNetzwert>& netzwerte()
{
    // A new line here is enough to have a column written, selected and read. Columns 149 and 138
    // have a second role: insupNetzPrivat() hangs the feeding network and the BNetzA numbers on
    // them, so removing either line would also stop those from being written.
    static const std::vector<SNetzwert> werte = {
        {91, EKarte::Netz, 5, U, I},
        {87, EKarte::Netz, 3, D, I},
        {88, EKarte::Station, 17, D, I},
        {89, EKarte::Netz, 4, D, I},
        {90, EKarte::Netz, 2, D, I},
        {92, EKarte::Feld, 19, D, I},
        {93, EKarte::Freileitung, 0, D, I},
        {94, EKarte::Freileitung, 1, D, I},
        {95, EKarte::Freileitung, 2, D, I},
        {96, EKarte::Kabel, 0, D, I},
        {97, EKarte::Kabel, 1, D, I},
        {98, EKarte::Kabel, 2, D, I},
        {99, EKarte::Kabel, 3, D, I},
        {100, EKarte::Kabel, 4, D, I},
        {101, EKarte::Kabel, 5, D, I},
        {102, EKarte::Kabel, 6, D, I},
        {103, EKarte::Kabel, 7, D, I},
        {104, EKarte::Station, 15, D, I},
        {105, EKarte::Station, 13, D, I},
        {106, EKarte::Station, 14, D, I},
        {107, EKarte::Station, 10, D, I},
        {108, EKarte::Station, 11, D, I},
        {109, EKarte::Station, 7, D, I},
        {110, EKarte::Station, 8, D, I},
        {111, EKarte::Station, 16, D, I},
        {160, EKarte::Station, 26, D, I},
        {112, EKarte::Station, 20, D, I},
        {113, EKarte::Feld, 15, D, I},
        {114, EKarte::Feld, 13, D, I},
        {115, EKarte::Feld, 14, D, I},
        {116, EKarte::Feld, 10, D, I},
        {117, EKarte::Feld, 11, D, I},
        {118, EKarte::Feld, 7, D, I},
        {119, EKarte::Feld, 8, D, I},
        {120, EKarte::Feld, 16, D, I},
        {121, EKarte::Station, 1, D, I},
        {122, EKarte::Station, 2, D, I},
        {123, EKarte::Station, 3, D, I},
        {124, EKarte::Station, 4, D, I},
        {125, EKarte::Station, 0, D, I},
        {126, EKarte::Feld, 1, D, I},
        {127, EKarte::Feld, 2, D, I},
        {128, EKarte::Feld, 3, D, I},
        {129, EKarte::Feld, 4, D, I},
        {130, EKarte::Feld, 0, D, I},
        {131, EKarte::LS, 8, D, I},
        {132, EKarte::Trenn, 1, D, I},
        {133, EKarte::Trenn, 0, D, EAbschnitt::Kunde23},
        {134, EKarte::Trafo, 5, D, I},
        {135, EKarte::Trafo, 6, D, I},
        {136, EKarte::Schein, 5, D, I},
        {137, EKarte::Schein, 13, D, I},
        {142, EKarte::Station, 18, D, EAbschnitt::Oe},
        {143, EKarte::Schein, 6, D, EAbschnitt::Oe},
        {144, EKarte::Schein, 7, D, EAbschnitt::Oe},
        {145, EKarte::Schein, 8, D, EAbschnitt::Oe},
        {146, EKarte::Schein, 9, D, EAbschnitt::Oe},
        {147, EKarte::Schein, 10, D, EAbschnitt::Oe},
        {148, EKarte::Schein, 11, D, EAbschnitt::Oe},
        {149, EKarte::Schein, 12, D, EAbschnitt::Oe},
        {139, EKarte::Netz, 6, D, EAbschnitt::NichtOe},
        {140, EKarte::Schein, 17, D, EAbschnitt::NichtOe},
        {138, EKarte::Schein, 16, D, EAbschnitt::NichtOe},
        {150, EKarte::Kabel, 10, U, EAbschnitt::SchemaI},
        {151, EKarte::Kabel, 11, U, EAbschnitt::SchemaI},
        {153, EKarte::Station, 5, U, EAbschnitt::SchemaI},
        {154, EKarte::Feld, 5, D, EAbschnitt::SchemaI},
        {155, EKarte::Netz, 7, U, EAbschnitt::SchemaI},
        {157, EKarte::Netz, 8, U, EAbschnitt::SchemaI},
        {152, EKarte::Trenn, 4, U, EAbschnitt::SchemaI},
    };
    return werte;
}

// Besides choosing the value columns this also decides whether loescheNetzPrivat() removes
// component rows together with the network.
bool ist_oe(uint32_t schema) { return schema == 2 || schema == 3; }

// Used by writer and reader alike, so a row gets back just the sections it was written with.
// Sections can overlap: schema 4 takes Immer, NichtOe and SchemaI, schema 0 only Immer and
// NichtOe, schema 2 Immer and Oe, each plus Kunde23 where the customer version is 23.
bool gilt(EAbschnitt abschnitt, uint32_t schema)
{
    switch (abschnitt) {
    case EAbschnitt::Immer: return true;
    case EAbschnitt::Kunde23: return gib_ovmisc_kundenversion() == 23;
    case EAbschnitt::Oe: return ist_oe(schema);
    case EAbschnitt::NichtOe: return !ist_oe(schema);
    case EAbschnitt::SchemaI: return !ist_oe(schema) && schema == 4;
    }
    return false;
}

// The pointer leads into the given record and lives no longer than it. Feld yields nullptr because
// ffelder is keyed by a pair and has another type; callers dereference the result unchecked and
// must therefore deal with Feld beforehand.
CVDNWerte* karte(CGGDatensatz& netz, EKarte k)
{
    switch (k) {
    case EKarte::Netz: return &netz.fnetz;
    case EKarte::Schutz: return &netz.fschutz;
    case EKarte::Kabel: return &netz.fkabelisolierung;
    case EKarte::Freileitung: return &netz.ffreileitung;
    case EKarte::Trenn: return &netz.ftrennschalter;
    case EKarte::Station: return &netz.fstationstyp;
    case EKarte::LS: return &netz.fleistungsschalter;
    case EKarte::Trafo: return &netz.ftransformator;
    case EKarte::Schein: return &netz.fscheinleistung;
    case EKarte::Feld: return nullptr;
    }
    return nullptr;
}

double gib_wert(const CGGDatensatz& netz, const SNetzwert& w)
{
    if (w.karte == EKarte::Feld)
        return netz.ffelder.gib({1, w.schluessel});
    // karte() serves the writing side too and wants a modifiable record, so the const is cast away
    // here. Only gib() is called through the pointer.
    return karte(const_cast<CGGDatensatz&>(netz), w.karte)->gib(w.schluessel);
}

// A present key takes the value; a missing one is added only for a set value.
template <class K>
void setze_wert(CVDNWertliste<K>& liste, const K& schluessel, double wert)
{
    // A key that is present is overwritten even with an unset value. Otherwise a network that is
    // already loaded would keep its old value when the row is read again and the column has been
    // emptied since.
    for (const auto& e : liste.eintraege())
        if (e.first == schluessel) {
            liste.setze(schluessel, wert);
            return;
        }
    if (ist_wert_gesetzt(wert))
        liste.haenge_an(schluessel, wert);
}

// Chooses the list just as gib_wert() does. Both must put the same 1 in front of the field key, or
// values would be read into another place than they are written from.
void setze_wert(CGGDatensatz& netz, const SNetzwert& w, double wert)
{
    if (w.karte == EKarte::Feld)
        setze_wert(netz.ffelder, std::pair<int, int>(1, w.schluessel), wert);
    else
        setze_wert(*karte(netz, w.karte), w.schluessel, wert);
}

void schreibe_netzwert(bool einfuegen, CSqlFelder& felder, const CGGDatensatz& netz,
                       const SNetzwert& w)
{
    const double wert = gib_wert(netz, w);
    if (w.art == EArt::Double) {
        CImport::schreibe_netz_double(einfuegen, felder, w.spalte, wert);
        return;
    }
    // Fractions are cut off, not rounded: 3.7 is written as 3. An unset or a negative value such
    // as -1 becomes 99999999, since casting a negative double to unsigned is undefined.
    const unsigned int zahl = ist_wert_gesetzt(wert) && wert >= 0
                                  ? static_cast<unsigned int>(std::trunc(wert))
                                  : kNichtGesetzt;
    CImport::schreibe_netz_uint(einfuegen, felder, w.spalte, zahl);
}

// Writing, selecting and reading the column all ask here, so the statement never names it for
// other customer versions. A new customer with this column needs a change in this place only.
bool mit_betriebsstuetzpunkt()
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    return kunde == 11 || kunde == 24;
}

// Database id of the feeding network; 99999999 when there is none.
unsigned int einspeisenetz_id(const CGGDatensatz& netz)
{
    // Stays -1 until one of three sources gives an id: the id remembered from the read, the loaded
    // network with that key, or a query on the table.
    int id = -1;
    const CSchluessel& k = netz.fkeyeinspeisenetz;
    if (k.spgruppe == E_SPG_NICHT_GESETZT) {
        // Only the id is known when the feeding network was not loaded at
        // the read; keep it.
        id = netz.fideinspeisenetz;
    } else if (const CNetzZeiger einspeisung = gib_netzdaten_zu_schluessel(k)) {
        id = einspeisung->fiddatenbank;
    } else {
        // The network is not loaded, so the table is asked. Only year, operator, network number
        // and voltage group are compared, not the other key parts, and the first row found counts.
        // The values are bound in the order of the four question marks.
        CSqlFelder felder;
        felder.binde(QVariant(QString::number(k.jahr)));
        felder.binde(QVariant(QString(k.evunummer)));
        felder.binde(QVariant(QString(k.netz_nr)));
        felder.binde(QVariant(QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe))));
        const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND %4=? AND %5=? AND %6=?")
                               .arg(spalte(edbn_netzid), tabelle(), spalte(edbn_jahr),
                                    spalte(edbn_evunummer), spalte(edbn_netz_nr), spalte(edbn_XU)));
        CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
        if (abfrage.isActive() && abfrage.next())
            id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
    }
    // Both -1 and a 99999999 that is already in the id end as the one marker written to the
    // column. The test for negative ids has to come before the cast, which would turn -1 into
    // 4294967295.
    return id < 0 || id == static_cast<int>(kNichtGesetzt) ? kNichtGesetzt
                                                             : static_cast<unsigned int>(id);
}

CQString netztext(const CGGDatensatzBasis& netz)
{
    return gib_netztext(netz.schluessel, CQString(), 3, false);
}

// The write right on the network, asked where the operation runs in the
// server; empty when allowed.
CQString pruefe_schreibrecht(const CGGDatensatzBasis& netz)
{
    if (!CSessionVars::gib_instanz().ist_server_modus())
        return CQString();
    if (o2_server_bdarf_nschreiben(netz.fiddatenbank))
        return CQString();
    return CQString(tr_netz("Keine Schreibberechtigung für Netz %1").arg(netz.schluessel.netz_nr));
}

CQString ohne_datenbank(const CGGDatensatzBasis& netz)
{
    return CQString(tr_netz("Fehler beim Speichern in die Datenbank Netz %1: Datenbank nicht verbunden!")
                        .arg(netz.schluessel.netz_nr));
}

// Names the table, the id column, the lock flag and the lock holder for the general row lock
// functions. Update, lock and delete all take it from here and so judge a lock by the same
// columns.
SZeilensperre netzsperre()
{
    return SZeilensperre{tabelle(), spalte(edbn_netzid), spalte(edbn_lock), spalte(edbn_namelock)};
}

// Returns the text to append to a WHERE clause. The value list is handed over modifiable, so call
// this after the id has been bound: the condition stands behind the id's question mark, and bound
// values must follow the order of the placeholders.
CQString sperrbedingung(CSqlFelder& felder, const QStringList& eigene)
{
    return gib_sperrbedingung(netzsperre(), felder, eigene);
}

// Asked after a statement that touched no row, to find out why. The callers treat an empty answer
// differently: the delete still returns its general error text, the update goes on, and the lock
// returns the empty answer as its result.
CQString pruefe_zeile_nach_update(int id, const QStringList& eigene)
{
    return ::pruefe_zeile_nach_update(netzsperre(), id, eigene,
                                      tr_netz("Netzdatensatz mit id %1 nicht gefunden"),
                                      tr_netz("Netzdatensatz mit id %1 ist gesperrt von %2"),
                                      CQString(tr_netz("Fehler beim Update des Netzdatensatzes")));
}

// The row's lock is read and the row deleted in one transaction; a row
// another user holds locked stays.
CQString loesche_zeile(unsigned int id, bool mit_komponenten, const CQString& fehlertext,
                       const CQString& name)
{
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    // Covers the lock check, the network row and the component rows. Each early return leaves
    // before bestaetige(), so a failure half way does not confirm a network deleted without its
    // components.
    CTransaktion transaktion(verbindung);
    // A lock held under this name does not stop the delete, so a user can delete a network that he
    // has open for editing himself.
    const QStringList eigene{gib_anwender()};
    CSqlFelder felder;
    felder.binde(QVariant(static_cast<int>(id)));
    {
        // The block ends the life of this query before the DELETE starts on the same connection.
        const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4=?;")
                               .arg(spalte(edbn_lock), spalte(edbn_namelock), tabelle(),
                                    spalte(edbn_netzid)));
        CSqlAbfrage abfrage(sql, felder, verbindung);
        if (!abfrage.isActive()) {
            CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(),
                                         CQString("loescheNetzPrivat"), tabelle());
            return CQString(tr_netz("Fehler beim Zugriff auf Netztabelle"));
        }
        if (!abfrage.next())
            return CQString(tr_netz("Fehler: Netz %1 in DB nicht gefunden").arg(name));
        const CQString halter = CIDataBase::gib_sql_string(abfrage.value(1));
        if (CIDataBase::gib_sql_lock(abfrage.value(0)) && !eigene.contains(halter))
            return CQString(tr_netz("Das Netz wird noch BEARBEITET von ") +
                            QStringLiteral("'%1'").arg(halter));
    }
    // A list of its own, because the lock condition may add values to it. The first list still
    // holds nothing but the id and is used again for the component rows below.
    CSqlFelder loeschfelder;
    loeschfelder.binde(QVariant(static_cast<int>(id)));
    // The lock condition is repeated although the lock was just read: another user may have taken
    // the lock between the two statements, and then the row must stay.
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tabelle(), spalte(edbn_netzid)) +
                       sperrbedingung(loeschfelder, eigene));
    CSqlAbfrage abfrage(sql, loeschfelder, verbindung);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, loeschfelder, klasse(),
                                     CQString("loescheNetzPrivat"), tabelle());
        return fehlertext;
    }
    // The row has vanished or become locked since the SELECT. A delete without an affected row is
    // never reported as success: where the second look finds no reason, the general text is
    // returned.
    if (abfrage.numRowsAffected() <= 0) {
        const CQString fehler = pruefe_zeile_nach_update(static_cast<int>(id), eigene);
        return fehler.isEmpty() ? fehlertext : fehler;
    }
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    // Not every database has the component table, so the structure is asked first. The components
    // go after the network row; a network that turns out to be locked has already led to a return
    // above and keeps them.
    if (mit_komponenten && struktur && struktur->hat_tabelle(e_t_netz_komponenten)) {
        const CDBTabelle* t = struktur->gib_tabelle(e_t_netz_komponenten);
        const CQString ktabelle = CIDataBase::gib_tabellenname(e_t_netz_komponenten);
        const CQString ksql(QStringLiteral("DELETE FROM %1 WHERE %2=?;")
                                .arg(ktabelle, t->gib_spaltenname(kKomponentenNetzId)));
        CSqlAbfrage komponenten(ksql, felder, verbindung);
        if (!komponenten.isActive()) {
            CIDataBase::melde_sql_fehler(komponenten, ksql, felder, klasse(),
                                         CQString("loescheNetzPrivat"), ktabelle);
            return fehlertext;
        }
    }
    if (!transaktion.bestaetige())
        return fehlertext;
    return CQString();
}

}  // namespace

// Replaces the whole set of services, not single entries. The getters return a reference to the
// live object, so a reference obtained earlier shows the new set too.
void setze_netz_client_dienste(const SNetzClientDienste& dienste) { client_dienste() = dienste; }
const SNetzClientDienste& gib_netz_client_dienste() { return client_dienste(); }
void setze_netzfilter_dienste(const SNetzfilterDienste& dienste) { filter_dienste() = dienste; }
const SNetzfilterDienste& gib_netzfilter_dienste() { return filter_dienste(); }

namespace CImport {

// --- Entry points

CQString schreibeNeuesNetz(const CNetzZeiger& netz, bool block)
{
    // The session mode decides the way: a client hands the network to the server, a server writes
    // it itself. In neither mode nothing is written and the result is empty.
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_neuesNetzPrivat(netz, block);
    if (ist_server_modus(sv))
        return o2_server_neuesNetzPrivat(netz, block);
    return CQString();
}

CQString schreibeNetz(const CNetzZeiger& netz, bool strukturupdate, bool unlock)
{
    // Same choice by session mode as in schreibeNeuesNetz(). On the server this path also accepts
    // networks that have no row yet.
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_SchreibeNetzPrivat(netz, strukturupdate, unlock);
    if (ist_server_modus(sv))
        return o2_server_SchreibeNetzPrivat(netz, strukturupdate, unlock);
    return CQString();
}

CQString o2_client_neuesNetzPrivat(const CNetzZeiger& netz, bool block)
{
    const auto& dienst = client_dienste().neues_netz;
    if (!dienst)
        return CQString(tr_netz("Keine Verbindung zum Server: Netz nicht gespeichert"));
    // Two levels of failure are kept apart: a false return means that no answer came, while a true
    // return brings the server's own result in fehler, which is empty on success.
    CQString fehler;
    if (!dienst(netz, block, fehler))
        return CQString(tr_netz("keine Antwort vom Server"));
    return fehler;
}

CQString o2_client_SchreibeNetzPrivat(const CNetzZeiger& netz, bool strukturupdate, bool unlock)
{
    const auto& dienst = client_dienste().schreibe_netz;
    if (!dienst)
        return CQString(tr_netz("Keine Verbindung zum Server: Netz nicht gespeichert"));
    CQString fehler;
    if (!dienst(netz, strukturupdate, unlock, fehler)) {
        // A message box needs a QApplication. In a process that has only a QCoreApplication the
        // cast gives nullptr and the text reaches the user through the return value alone.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QMessageBox::warning(gib_hauptwidget(), QStringLiteral("gRPC Failure"),
                                 tr_netz("Keine Antwort vom Server"), QMessageBox::Ok);
        // The network was not saved: the caller must learn it.
        return CQString(tr_netz("Keine Antwort vom Server"));
    }
    return fehler;
}

CQString o2_server_neuesNetzPrivat(const CNetzZeiger& netz, bool block)
{
    if (!netz)
        return CQString(tr_netz("Fehler beim Anlegen des Netzdatensatzes"));
    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (!verbindung)
        return ohne_datenbank(*netz);
    const CQString recht = pruefe_schreibrecht(*netz);
    if (!recht.isEmpty())
        return recht;

    // Getting the new id and filling the row belong to one transaction, so an error in
    // insupNetzPrivat() does not confirm an empty row.
    CTransaktion transaktion(verbindung);
    int id = -1;
    // Passed to NeuerDatensatz() as a variable and then on to insupNetzPrivat(), which builds an
    // INSERT or an UPDATE by its value. Replacing it with a constant would lose a change made in
    // between.
    bool einfuegen = true;
    const CQString fehler = verbindung->NeuerDatensatz(tabelle(), spalte(edbn_netzid), id, einfuegen);
    if (!fehler.isEmpty())
        return fehler;
    // Kept for the failure case. If the new id stayed in the record, the next save would no longer
    // see -1 and would try to update a row that does not exist.
    const int alte_id = netz->fiddatenbank;
    netz->fiddatenbank = id;
    bool strukturupdate = false;
    CQString ergebnis = insupNetzPrivat(einfuegen, static_cast<unsigned int>(id), *netz, block,
                                        strukturupdate);
    // Confirmed only when the row was written without error. A failed confirmation counts as a
    // failed save and also gives the record its old id back.
    if (ergebnis.isEmpty() && !transaktion.bestaetige())
        ergebnis = CQString(tr_netz("Fehler beim Anlegen des Netzdatensatzes"));
    if (!ergebnis.isEmpty())
        netz->fiddatenbank = alte_id;  // nothing of the row stays
    return ergebnis;
}

CQString o2_server_SchreibeNetzPrivat(const CNetzZeiger& netz, bool strukturupdate, bool unlock)
{
    if (!netz)
        return CQString(tr_netz("Fehler beim Update des Netzdatensatzes"));
    // Read before saving. The value 99999999 means that the caller named no action; then 1 is
    // logged for a new network and 3 for a changed one.
    int aktion = netz->fprotokollaktion;
    CQString ergebnis;
    if (netz->fiddatenbank == -1) {
        // An id of -1 marks a network without a row. The insert path checks the write right and
        // opens the transaction itself, so neither is done here. The meaning of the flag turns
        // round: unlock false becomes block true.
        ergebnis = schreibeNeuesNetz(netz, !unlock);
        if (aktion == static_cast<int>(kNichtGesetzt))
            aktion = 1;
    } else {
        if (aktion == static_cast<int>(kNichtGesetzt))
            aktion = 3;
        if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank()) {
            ergebnis = ohne_datenbank(*netz);
        } else {
            ergebnis = pruefe_schreibrecht(*netz);
            if (ergebnis.isEmpty()) {
                // The transaction ends with this block, before the protocol entry is made below. A
                // save that fails can therefore still be logged.
                CTransaktion transaktion(CIDataBase::gib_datenbank());
                ergebnis = insupNetzPrivat(false, static_cast<unsigned int>(netz->fiddatenbank),
                                           *netz, !unlock, strukturupdate);
                if (ergebnis.isEmpty() && !transaktion.bestaetige())
                    ergebnis = CQString(tr_netz("Fehler beim Update des Netzdatensatzes"));
            }
        }
    }
    // Every call that had a network is logged. Success is entered under the chosen action with the
    // check state of the network, failure under action 9 with the error text.
    if (ergebnis.isEmpty())
        CProtokollItem(aktion, CQString(), netztext(*netz),
                       netz->fpruefstatus == 1 ? CQString(tr_netz("Ok")) : CQString(tr_netz("Fehler")));
    else
        CProtokollItem(9, CQString(), netztext(*netz), ergebnis);
    return ergebnis;
}

// Writes one row as INSERT or UPDATE from a single list of columns. It opens no transaction; the
// callers hold one and confirm it only after an empty result, as the comment text is written by a
// second statement.
CQString insupNetzPrivat(bool einfuegen, unsigned int id, CGGDatensatzBasis& netz, bool sperren,
                         bool& strukturupdate)
{
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (!gib_zevav_datenbank() || !verbindung)
        return ohne_datenbank(netz);
    const CQString anwender = gib_anwender();
    CSqlFelder felder;
    // Bound values must follow the order of the question marks. In the INSERT the id is the first
    // one, so it is bound before everything else; in the UPDATE it stands in the WHERE clause and
    // is bound after all columns.
    if (einfuegen)
        felder.binde(QVariant(static_cast<int>(id)));

    schreibe_netz_lock(einfuegen, felder, edbn_lock, sperren);
    CQString namelock;
    // A structure update must not look like a change by the user, so the last user and time
    // already in the record are written again. Otherwise the current user and time are taken, and
    // the time in the record is changed as well, before the statement has run.
    if (strukturupdate) {
        namelock = netz.fuserletzteaenderung;
    } else {
        namelock = anwender;
        netz.fzeitletzteaenderung = CZeitVDN(QDateTime::currentDateTime());
    }
    schreibe_netz_text(einfuegen, felder, edbn_namelock, namelock);
    schreibe_netz_zeit(einfuegen, felder, edbn_aenderung, netz.fzeitletzteaenderung);
    schreibe_netz_text(einfuegen, felder, edbn_crenam,
                       netz.fuserersteaenderung.isEmpty() ? anwender : netz.fuserersteaenderung);
    schreibe_netz_zeit(einfuegen, felder, edbn_credat, netz.fzeitersteaenderung);
    // A virtual network knows its mother itself; other records carry the id that was stored at the
    // read. leseNetzPrivat() decides by this column whether a row is real or virtual, with -1
    // standing for no mother.
    const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(&netz);
    const int mutter = virtuell ? virtuell->gib_mutternetz_id() : netz.fidmutternetz;
    schreibe_netz_uint_roh(einfuegen, felder, edbn_virtid, static_cast<unsigned int>(mutter));
    schreibe_netz_uint(einfuegen, felder, edbn_schema, netz.fschema);
    const CSchluessel& k = netz.schluessel;
    schreibe_netz_text(einfuegen, felder, edbn_jahr, CQString(QString::number(k.jahr)));
    schreibe_netz_text(einfuegen, felder, edbn_evunummer, k.evunummer);
    schreibe_netz_text(einfuegen, felder, edbn_netz_nr, k.netz_nr);
    // Number and code letter are both handed over. Reading back depends on the code:
    // leseNetzPrivat() accepts the voltage group only as a single character and otherwise rejects
    // the whole row.
    schreibe_netz_schluessel(einfuegen, felder, edbn_XU, static_cast<int>(k.spgruppe),
                             gib_vdn_spannungsgruppe_code(k.spgruppe));
    schreibe_netz_schluessel(einfuegen, felder, edbn_XL, static_cast<int>(k.netzart),
                             gib_vdn_netzart_code(k.netzart));
    schreibe_netz_schluessel(einfuegen, felder, edbn_XS, static_cast<int>(k.sternpunkt),
                             gib_vdn_sternpunkt_code(k.sternpunkt));
    schreibe_netz_schluessel(einfuegen, felder, edbn_XE, static_cast<int>(k.erdschluss),
                             gib_vdn_erdschluss_code(k.erdschluss));
    schreibe_netz_schluessel(einfuegen, felder, edbn_XB, static_cast<int>(k.erdseil),
                             gib_vdn_erdseil_code(k.erdseil));
    schreibe_netz_text(einfuegen, felder, edbn_beschr, netz.fbeschr);
    if (mit_betriebsstuetzpunkt())
        schreibe_netz_text(einfuegen, felder, edbn_betriebsstuetzpunkt, netz.fbetriebsstuetzpunkt);

    // Records that are not full networks give nullptr. Their value columns and comment are left
    // out of the statement, so an update does not overwrite what the row holds there.
    auto* voll = dynamic_cast<CGGDatensatz*>(&netz);
    if (voll) {
        for (const SNetzwert& w : netzwerte_vor_standort())
            schreibe_netzwert(einfuegen, felder, *voll, w);
        if ((verwendet_standort() || verwendet_region()) && voll->gib_standort())
            schreibe_netz_uint(einfuegen, felder, edbn_standortid,
                               static_cast<unsigned int>(voll->gib_standort()->gib_id()));
        for (const SNetzwert& w : netzwerte()) {
            if (!gilt(w.abschnitt, voll->fschema))
                continue;
            schreibe_netzwert(einfuegen, felder, *voll, w);
            // Column 149 applies only to schemas 2 and 3 and occurs once in the table, so the
            // feeding network is written at most once and only for those schemas. lese_netzdaten()
            // reads it under the same two conditions.
            if (w.spalte == 149 && k.spgruppe == 0)
                schreibe_netz_uint_roh(einfuegen, felder, edbn_feinspeisenetz,
                                       einspeisenetz_id(*voll));
            // Column 138 applies to all schemas other than 2 and 3, which are the ones for which
            // lese_netzdaten() reads these two numbers back.
            if (w.spalte == 138) {
                schreibe_netz_text(einfuegen, felder, edbn_BNA_EVUNr, voll->fBNA_EVUNr);
                schreibe_netz_text(einfuegen, felder, edbn_BNA_NetzNr, voll->fBNA_NetzNr);
            }
        }
    }

    CQString sql;
    QStringList eigene;
    if (einfuegen) {
        // The column list brings its own leading commas. With two columns a and b the text becomes
        // "(id, ggid,a,b) VALUES (?,1,?,?);": the 1 is fixed in the text and takes no bound value,
        // so the id stays first in the list and the column values follow.
        sql = CQString(QStringLiteral("INSERT INTO %1 (%2, %3").arg(tabelle(), spalte(edbn_netzid),
                                                                   spalte(edbn_ggid)) +
                       felder.spalten() + QStringLiteral(") VALUES (?,1") + felder.werte() +
                       QStringLiteral(");"));
    } else {
        // Names whose lock does not block the update. In a structure update the name written to
        // the row is that of the last change, not the current user, so a row locked under that
        // name must be accepted too.
        eigene << anwender;
        if (namelock != anwender && !namelock.isEmpty())
            eigene << namelock;
        sql = CQString(QStringLiteral("UPDATE %1 SET %2=1").arg(tabelle(), spalte(edbn_ggid)) +
                       felder.spalten() +
                       QStringLiteral(" WHERE %1=?").arg(spalte(edbn_netzid)));
        // The WHERE clause follows the SET part, so the id is bound after all column values and
        // the values of the lock condition after the id.
        felder.binde(QVariant(static_cast<int>(id)));
        sql += sperrbedingung(felder, eigene);
    }
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString("insupNetzPrivat"),
                                     tabelle());
        return CQString(einfuegen ? tr_netz("Fehler beim Anlegen des Netzdatensatzes")
                                  : tr_netz("Fehler beim Update des Netzdatensatzes"));
    }
    // No row was touched, so the row is missing or locked, or nothing speaks against it. Only a
    // reason that was found ends the save; with an empty answer the comment is still written.
    if (!einfuegen && abfrage.numRowsAffected() <= 0) {
        const CQString fehler = pruefe_zeile_nach_update(static_cast<int>(id), eigene);
        if (!fehler.isEmpty())
            return fehler;
    }
    if (voll) {
        // The comment is not part of the row statement and is stored by id, so the row has to
        // exist first. An error here fails the whole save, and the caller then does not confirm
        // the row either.
        const CQString fehler = CIDataBase::update_blob(voll->fkommentar, edbt_netze, edbn_Coment,
                                                        edbn_netzid, static_cast<int>(id), false);
        if (!fehler.isEmpty())
            return CQString(tr_netz("Fehler beim Update des Netzdatensatz-Kommentars"));
    }
    return CQString();
}

// Sets the lock with a single conditional UPDATE instead of reading the lock first. Testing and
// locking in one statement leaves no gap in which a second user could take the same network.
CQString lockNetzPrivat(const CNetzZeiger& netz)
{
    if (!netz)
        return CQString(tr_netz("Fehler beim Lock des Netzdatensatzes"));
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (!gib_zevav_datenbank() || !verbindung)
        return ohne_datenbank(*netz);
    const CQString recht = pruefe_schreibrecht(*netz);
    if (!recht.isEmpty())
        return recht;
    const CQString anwender = gib_anwender();
    // The record takes over time and user before the statement runs, so they are changed even if
    // the lock is refused. The same values are bound below, which keeps record and row equal after
    // success.
    netz->fzeitletzteaenderung = CZeitVDN(QDateTime::currentDateTime());
    netz->fuserletzteaenderung = anwender;

    CSqlFelder felder;
    schreibe_netz_text(false, felder, edbn_namelock, anwender);
    schreibe_netz_zeit(false, felder, edbn_aenderung, netz->fzeitletzteaenderung);
    // The 'X' is part of the text and needs no bound value. Name and time are already bound, then
    // follow the id and the values of the lock condition, matching the order of the question
    // marks.
    CQString sql(QStringLiteral("UPDATE %1 SET %2='X'").arg(tabelle(), spalte(edbn_lock)) +
                 felder.spalten() + QStringLiteral(" WHERE %1=?").arg(spalte(edbn_netzid)));
    felder.binde(QVariant(netz->fiddatenbank));
    const QStringList eigene{anwender};
    sql += sperrbedingung(felder, eigene);
    CSqlAbfrage abfrage(sql, felder, verbindung);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString("lockNetzPrivat"),
                                     tabelle());
        return CQString(tr_netz("Fehler beim Lock des Netzdatensatzes"));
    }
    if (abfrage.numRowsAffected() <= 0)
        return pruefe_zeile_nach_update(netz->fiddatenbank, eigene);
    return CQString();
}

CQString loescheNetzPrivat(const CNetzZeiger& netz)
{
    // A network that was never saved has no row to delete, so this counts as done and not as an
    // error.
    if (!netz || netz->fiddatenbank == -1)
        return CQString();
    const CQString fehlertext(tr_netz("Fehler beim Loeschen des Netzes %1").arg(netz->schluessel.netz_nr));
    if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank())
        return fehlertext;
    const CQString recht = pruefe_schreibrecht(*netz);
    if (!recht.isEmpty())
        return recht;
    // Component rows are removed only for schemas 2 and 3. The network is not taken out of the
    // loaded networks here; only its rows go.
    return loesche_zeile(static_cast<unsigned int>(netz->fiddatenbank), ist_oe(netz->fschema),
                         fehlertext, netz->schluessel.netz_nr);
}

// For rows whose network need not be loaded. The schema is not known then, so the caller has to
// say whether component rows go too.
CQString loescheNetzPrivat(unsigned int id, bool mit_komponenten)
{
    const CQString fehlertext(tr_netz("Fehler beim Loeschen des Netzes mit id %1").arg(id));
    if (!gib_zevav_datenbank() || !CIDataBase::gib_datenbank())
        return fehlertext;
    // Stands in for the network in the rights check, which needs no more than the database id, and
    // the network number for its message. The id serves as that number here.
    CGGDatensatzBasis netz;
    netz.fiddatenbank = static_cast<int32_t>(id);
    netz.schluessel.netz_nr = CQString(QString::number(id));
    const CQString recht = pruefe_schreibrecht(netz);
    if (!recht.isEmpty())
        return recht;
    return loesche_zeile(id, mit_komponenten, fehlertext, CQString(QString::number(id)));
}

// --- Read

std::map<unsigned int, int>& gib_netz_spaltenpositionen()
{
    static std::map<unsigned int, int> positionen;
    return positionen;
}

int gib_netz_spaltenposition(unsigned int spalte)
{
    // The id column is always selected first, so its position holds even before a SELECT was
    // built. For other columns -1 means not selected.
    if (spalte == edbn_netzid)
        return 0;
    const auto& positionen = gib_netz_spaltenpositionen();
    const auto it = positionen.find(spalte);
    return it == positionen.end() ? -1 : it->second;
}

CQString gib_netz_select()
{
    // The id must stay at the front: gib_netz_spaltenposition() returns 0 for it without looking,
    // and leseNetzPrivat() takes it from value 0 for its messages.
    std::vector<unsigned int> spalten = {edbn_netzid, edbn_virtid, edbn_lock, edbn_jahr,
                                         edbn_evunummer, edbn_netz_nr, edbn_XU, edbn_XL, edbn_XS,
                                         edbn_XE, edbn_XB, edbn_beschr, edbn_namelock,
                                         edbn_aenderung, edbn_crenam, edbn_credat, edbn_schema};
    if (mit_betriebsstuetzpunkt())
        spalten.push_back(edbn_betriebsstuetzpunkt);
    for (const SNetzwert& w : netzwerte_vor_standort())
        spalten.push_back(w.spalte);
    // The schema of a row is known only once it has been read, so all schema sections are selected
    // together. Only the column of customer version 23 is left out, as this is known beforehand.
    for (const SNetzwert& w : netzwerte())
        if (w.abschnitt != EAbschnitt::Kunde23 || gib_ovmisc_kundenversion() == 23)
            spalten.push_back(w.spalte);
    for (unsigned int s : {edbn_BNA_EVUNr, edbn_BNA_NetzNr, edbn_feinspeisenetz, edbn_Coment})
        spalten.push_back(s);
    if (verwendet_standort() || verwendet_region())
        spalten.push_back(edbn_standortid);

    // Filled anew each time, so no position of an earlier column selection survives.
    auto& positionen = gib_netz_spaltenpositionen();
    positionen.clear();
    QStringList namen;
    for (unsigned int s : spalten) {
        // The size before the append is the position of the name that is appended next. The 17
        // fixed columns take 0 to 16; column 83 follows at 17, or at 18 when the
        // Betriebsstuetzpunkt column is selected.
        positionen.emplace(s, namen.size());
        namen << spalte(s);
    }
    return CQString(QStringLiteral("SELECT %1 FROM %2").arg(namen.join(QStringLiteral(", ")), tabelle()));
}

namespace {

// Gives access to the current row by column id instead of position. It holds only a reference, so
// the query must outlive it and stand on a valid row. A column that was not selected yields an
// invalid QVariant.
struct SZeile {
    QSqlQuery& abfrage;
    bool gewaehlt(unsigned int s) const { return gib_netz_spaltenposition(s) >= 0; }
    QVariant wert(unsigned int s) const
    {
        const int position = gib_netz_spaltenposition(s);
        return position < 0 ? QVariant() : abfrage.value(position);
    }
    CQString text(unsigned int s) const { return CIDataBase::gib_sql_string(wert(s)); }
};

// The log gets the database id of the row, while the returned text names only the missing key
// part. The caller returns it with gelesen still false, so the row is dropped.
CQString schluesselfehler(const CQString& erste_spalte, const char* name)
{
    CQCat::gib_instanz()->error(tr_netz("Fehler: Netz DB-ID %1: fehlender Schlüssel '%2'")
                                    .arg(erste_spalte, QLatin1String(name)));
    return CQString(tr_netz("leseNetzPrivat: fehlender Schlüssel %1").arg(QLatin1String(name)));
}

// Needs fschema and the key to be set already, since they decide which columns count for this row.
void lese_netzdaten(const SZeile& z, CGGDatensatz& netz)
{
    auto lies = [&](const SNetzwert& w) {
        // A column that was not selected leaves the value in the record alone. Without this test
        // the invalid QVariant would be stored as if it came from the database.
        if (z.gewaehlt(w.spalte))
            setze_wert(netz, w, CIDataBase::gib_sql_double_roh(z.wert(w.spalte)));
    };
    for (const SNetzwert& w : netzwerte_vor_standort())
        lies(w);
    for (const SNetzwert& w : netzwerte()) {
        if (gilt(w.abschnitt, netz.fschema))
            lies(w);
    }
    if (ist_oe(netz.fschema)) {
        if (netz.schluessel.spgruppe == 0 && z.gewaehlt(edbn_feinspeisenetz)) {
            const int id = CIDataBase::gib_sql_int_minus1(z.wert(edbn_feinspeisenetz));
            // The stored 99999999 and -1 both end as -1, no feeding network. For a real id the key
            // is looked up as well; a year of 0 means that none was found, and then only the id is
            // kept so that the next save can write it back.
            netz.fideinspeisenetz = id == static_cast<int>(kNichtGesetzt) ? -1 : id;
            const CSchluessel einspeisung =
                netz.fideinspeisenetz == -1 ? CSchluessel() : gib_schluessel_zu_id(netz.fideinspeisenetz);
            if (einspeisung.jahr != 0)
                netz.fkeyeinspeisenetz = einspeisung;
        }
    } else {
        if (z.gewaehlt(edbn_BNA_EVUNr))
            netz.fBNA_EVUNr = z.text(edbn_BNA_EVUNr);
        if (z.gewaehlt(edbn_BNA_NetzNr))
            netz.fBNA_NetzNr = z.text(edbn_BNA_NetzNr);
    }
    if ((verwendet_standort() || verwendet_region()) && z.gewaehlt(edbn_standortid)) {
        // An id without a known location leaves the location of the record as it is.
        if (CStandort* standort =
                CStandorte::gib_standort_zu_id(CIDataBase::gib_sql_int(z.wert(edbn_standortid))))
            netz.setze_standort(standort);
    }
    if (z.gewaehlt(edbn_Coment))
        netz.fkommentar = z.text(edbn_Coment);
}

}  // namespace

// Reads the current row into a new or an already loaded network. An empty result does not mean
// that a network was read: rows skipped by modus or filter also return empty, and only gelesen
// tells the difference.
CQString leseNetzPrivat(int modus, QSqlQuery& abfrage, bool& gelesen, bool& gesperrt,
                        CNetzZeiger& netz, bool mit_netzfilter)
{
    gelesen = false;
    const SZeile z{abfrage};
    // Starts at 1 for the id column, which counts even when no positions are recorded; each
    // recorded column not at position 0 is then added.
    int anzahl = 1;
    for (const auto& eintrag : gib_netz_spaltenpositionen())
        if (eintrag.second != 0)
            ++anzahl;
    CIDataBase::protokolliere_sql_zeile(abfrage, anzahl, false);

    const int mutter = CIDataBase::gib_sql_int_minus1(z.wert(edbn_virtid));
    // A row without mother is real, and so is every row when virtual networks are treated as real
    // ones. Modus 0 takes only real rows and modus 1 only virtual ones, so a caller can read the
    // mothers in a first pass; other values take both.
    const bool real = mutter == -1 || ist_netze_virtuell_in_real();
    if ((modus == 0 && !real) || (modus == 1 && real))
        return CQString();
    const int id = CIDataBase::gib_sql_int_minus1(z.wert(edbn_netzid));
    const SNetzfilterDienste& filter = filter_dienste();
    // Each function is tested before it is called, because an empty std::function throws when
    // called. With no filter set or active the row passes.
    if (mit_netzfilter && filter.ist_aktiv && filter.ist_aktiv() && filter.laesst_durch &&
        !filter.laesst_durch(id))
        return CQString();
    gesperrt = CIDataBase::gib_sql_lock(z.wert(edbn_lock));

    const CQString erste = CIDataBase::gib_sql_string(abfrage.value(0));
    CSchluessel schluessel;
    const int jahr = CIDataBase::gib_sql_int_roh(z.wert(edbn_jahr));
    // Checked while the number is still signed: after the cast to uint32_t below, a year of -1
    // would pass as 4294967295.
    if (jahr == static_cast<int>(kNichtGesetzt) || jahr < 0)
        return schluesselfehler(erste, "Jahr");
    schluessel.jahr = static_cast<uint32_t>(jahr);
    schluessel.evunummer = z.text(edbn_evunummer);
    if (schluessel.evunummer.isEmpty())
        return schluesselfehler(erste, "EVUNummer");
    schluessel.netz_nr = z.text(edbn_netz_nr);
    if (schluessel.netz_nr.isEmpty())
        return schluesselfehler(erste, "NetzNummer");
    const CQString xu = z.text(edbn_XU);
    // Text of another length leaves the group unset. An unknown letter makes the conversion throw,
    // which is logged and ends in the same unset state, so both cases meet in the one rejection
    // below.
    if (xu.size() == 1) {
        try {
            schluessel.spgruppe = gib_vdn_spannungsgruppe(xu.toStdString());
        } catch (CFehler& fehler) {
            protokolliere_meldung(E_EINGABEFEHLER, klasse(), CQString("leseNetzPrivat"),
                                  CQString(QString::fromStdString(fehler.gib_text())));
            schluessel.spgruppe = E_SPG_NICHT_GESETZT;
        }
    }
    if (schluessel.spgruppe == E_SPG_NICHT_GESETZT)
        return schluesselfehler(erste, "XU");
    schluessel.netzart = gib_vdn_netzart(z.text(edbn_XL).toStdString());
    schluessel.sternpunkt = gib_vdn_sternpunkt(z.text(edbn_XS).toStdString());
    schluessel.erdschluss = gib_vdn_erdschluss(z.text(edbn_XE).toStdString());
    schluessel.erdseil = gib_vdn_erdseil(z.text(edbn_XB).toStdString());

    // A network with this key that is already loaded is refreshed in place, so reading a row twice
    // does not create it twice and existing pointers see the new values.
    netz = gib_netzdaten_zu_schluessel(schluessel);
    if (!netz) {
        if (real) {
            netz = CGGDatensaetze::neuesNetz(schluessel);
            if (!netz)
                return CQString(tr_netz("leseNetzPrivat: Netz %1 nicht angelegt").arg(schluessel.netz_nr));
            // Not always -1 here: when virtual networks are treated as real, the mother's id is
            // kept so that insupNetzPrivat() writes the link back unchanged.
            netz->fidmutternetz = mutter;
        } else {
            const CQString beschreibung = z.text(edbn_beschr);
            // The new network is built from the mother's key, so the mother must be known by its
            // id before this row is read.
            const CSchluessel mutterschluessel = gib_schluessel_zu_id(mutter);
            if (mutterschluessel.jahr == 0)
                return CQString(tr_netz("Mutternetz mit ID '%1' zu %2 '%3' nicht gefunden")
                                    .arg(mutter)
                                    .arg(schluessel.netz_nr, beschreibung));
            // The virtual network is created from the mother's key plus its own number only. If
            // year, operator or voltage group differed, it would come out under another key than
            // the row has.
            if (mutterschluessel.jahr != schluessel.jahr ||
                mutterschluessel.evunummer != schluessel.evunummer ||
                mutterschluessel.spgruppe != schluessel.spgruppe)
                return CQString(tr_netz("Mutternetz mit ID '%1' (%2) passt nicht zu virtuellem Netz %3 '%4'")
                                    .arg(mutter)
                                    .arg(gib_netztext(mutterschluessel, CQString(), 3, false),
                                         gib_netztext(schluessel, CQString(), 3, false),
                                         beschreibung));
            netz = CGGDatensaetze::neuesVirtNetz(mutterschluessel, schluessel.netz_nr, beschreibung);
            if (!netz)
                return CQString(tr_netz("leseNetzPrivat: Netz %1 nicht angelegt").arg(schluessel.netz_nr));
        }
    }

    // Set only now, when the network exists and no further check can reject the row.
    gelesen = true;
    netz->fnschreibrechte = true;
    netz->fsschreibrechte = true;
    netz->fiddatenbank = id;
    if (z.gewaehlt(edbn_namelock))
        netz->fuserletzteaenderung = z.text(edbn_namelock);
    if (z.gewaehlt(edbn_aenderung))
        netz->fzeitletzteaenderung = CIDataBase::gib_sql_zeit(z.wert(edbn_aenderung));
    if (z.gewaehlt(edbn_crenam))
        netz->fuserersteaenderung = z.text(edbn_crenam);
    if (z.gewaehlt(edbn_credat))
        netz->fzeitersteaenderung = CIDataBase::gib_sql_zeit(z.wert(edbn_credat));
    // Has to come before the key change and lese_netzdaten() below, which both depend on the
    // schema of this row.
    if (z.gewaehlt(edbn_schema))
        netz->fschema = static_cast<uint32_t>(CIDataBase::gib_sql_int(z.wert(edbn_schema)));
    if (z.gewaehlt(edbn_beschr))
        netz->fbeschr = z.text(edbn_beschr);
    if (mit_betriebsstuetzpunkt() && z.gewaehlt(edbn_betriebsstuetzpunkt))
        netz->fbetriebsstuetzpunkt = z.text(edbn_betriebsstuetzpunkt);
    // For these two schemas the Sternpunkt from the row is not kept. A copy of the key is changed
    // and set through setze_schluessel(), so the other key parts stay as they are.
    if (netz->fschema == 0 || netz->fschema == 2) {
        CSchluessel neu = netz->schluessel;
        neu.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        netz->setze_schluessel(neu);
    }
    // Records that are not full networks stop at the head data, matching insupNetzPrivat(), which
    // writes no value columns for them.
    if (auto* voll = dynamic_cast<CGGDatensatz*>(netz.get()))
        lese_netzdaten(z, *voll);
    return CQString();
}

}  // namespace CImport
