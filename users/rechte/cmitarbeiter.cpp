/*
 * Keeps the staff data of the process in one static object guarded by a mutex: numbered name
 * lists, message contents, a telephone list and the records read from the user-management
 * database. Text files run through a common line splitter, while the database read fills both the
 * records and name list 1. Lookups take the lock and return copies of the string lists, but plain
 * pointers to the records. A record lays out its values by the table description stored beside the
 * record list, so that description must be in place before records are created. The staff chooser
 * reaches the same data through a source object registered here.
 */
#include "users/rechte/cmitarbeiter.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/widgets/ccombobox.h"
#include "users/db/cbvdatabase.h"

#include <QComboBox>
#include <QCoreApplication>

#include <map>
#include <mutex>
#include <set>

ORV_KLASSE_DEF(CMitarbeiter, CObjekt)

namespace {

// The context is fixed, so translations of these texts have to be filed under "CMitarbeiter".
CQString tr(const char* text)
{
    return CQString(QCoreApplication::translate("CMitarbeiter", text));
}

// Columns whose gib_datentyp is neither of these two numbers are left out of the SELECT in lese.
constexpr unsigned int TYP_GANZZAHL = 17;
constexpr unsigned int TYP_TEXT = 18;

// sperre guards the other members. The functions here release it before they call one another or
// create a record, because a std::mutex must not be locked twice by the same thread.
struct SStab {
    std::mutex sperre;
    // Keyed by list number. Key 0 can stay in the map after a file was read; its names have then
    // been added to lists 1 to 9 as well.
    std::map<unsigned int, QStringList> namenslisten;
    QStringList meldungsinhalte;
    QStringList telefonliste;
    std::vector<std::unique_ptr<CMitarbeiter>> mitarbeiter;
    // The description the records are laid out by (kept alive with them).
    std::shared_ptr<CDBDatenstruktur> beschreibung;
    // Points into beschreibung, so the two are replaced together.
    const CDBTabelle* tabelle = nullptr;
};

SStab& stab()
{
    // Allocated on first use and never deleted, so the mutex and the lists still exist while other
    // static objects are destroyed at exit.
    static SStab* s = new SStab();
    return *s;
}

class CStabQuelle : public CMitarbeiterQuelle {
public:
    std::vector<CMitarbeiter*> gib_mitarbeiterliste() const override { return gib_mitarbeiter(); }
    CQString gib_string(const CMitarbeiter* m, int feld) const override
    {
        return m ? m->gib_string(static_cast<unsigned int>(feld)) : CQString();
    }
};

// Lines of a text file split at ";": each line with the wanted number of
// fields goes to nimm; the others are skipped (named at debug level only).
void lies_felder(const CQString& pfad, int felder, const std::function<void(const CQIOZeileExcel&)>& nimm)
{
    CQIODatei datei(pfad);
    // If the file cannot be opened, nimm is not called and the caller gets the same result as from
    // an empty file.
    if (!datei.oeffne(true, false, true, false, false)) return;
    // Set through the class and not on a line object, so it must happen before the first line is
    // split.
    CQIOZeileExcel::setze_trennzeichen(';');
    CQString zeile;
    int nummer = 0;
    while (datei.lese_zeile(zeile, nummer, true)) {
        CQIOZeileExcel teile;
        teile.lese_zeile(zeile, true);
        if (teile.gib_anzahl() != felder) {
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("Zeile %1 in '%2' übergangen: %3 statt %4 Feld(er)")
                                                     .arg(nummer)
                                                     .arg(pfad)
                                                     .arg(teile.gib_anzahl())
                                                     .arg(felder)));
            continue;
        }
        nimm(teile);
    }
    datei.schliesse();
}

QStringList sortiert_eindeutig(const QStringList& liste)
{
    // The set drops exact duplicates and orders by character code, not by language rules: "Zoo"
    // comes before "abc", and names differing only in letter case both stay.
    std::set<QString> menge(liste.begin(), liste.end());
    QStringList ergebnis;
    for (const QString& s : menge) ergebnis << s;
    return ergebnis;
}

// ziel picks the member of SStab to fill. The list is emptied first, so a failed read leaves it
// empty and not with old entries. The file is read without the lock; meanwhile other threads see
// the empty list.
CQString lies_einspaltig(const CQString& pfad, QStringList SStab::*ziel)
{
    {
        std::lock_guard<std::mutex> s(stab().sperre);
        (stab().*ziel).clear();
    }
    QStringList gelesen;
    lies_felder(pfad, 1, [&](const CQIOZeileExcel& z) { gelesen << z.gib_element(0); });
    std::lock_guard<std::mutex> s(stab().sperre);
    stab().*ziel = sortiert_eindeutig(gelesen);
    return CQString();
}

}  // namespace

// ---------------------------------------------------------------------------

CMitarbeiter::CMitarbeiter()
{
    // The constructor locks, so a record must not be created while the caller holds sperre.
    // Without a table fdaten stays null, and the getters return empty text or 0.
    std::lock_guard<std::mutex> s(stab().sperre);
    if (stab().tabelle) fdaten = std::make_unique<CDBDaten>(stab().tabelle);
}

CMitarbeiter::~CMitarbeiter() = default;

void CMitarbeiter::ausgabe(std::ostream&) const {}

CQString CMitarbeiter::gib_string(unsigned int spalte) const
{
    return fdaten ? fdaten->gib_string(spalte) : CQString();
}

int CMitarbeiter::gib_int(unsigned int spalte) const { return fdaten ? fdaten->gib_int(spalte) : 0; }

// The separators are added even when a part is empty: without an organisation the name starts with
// " / ".
CQString CMitarbeiter::gib_anzeigename() const
{
    return CQString(gib_string(ei_mt_s_organisation) + QStringLiteral(" / ") +
                    gib_string(ei_mt_s_vorname) + QStringLiteral(" ") +
                    gib_string(ei_mt_s_nachname));
}

CQString CMitarbeiter::gib_telefon() const { return gib_string(ei_mt_s_telefon); }

// Name lists and old records are dropped before anything can fail, so every early return leaves
// both empty. The chooser source is registered before the database checks and is therefore present
// without a connection too.
void CMitarbeiter::lese()
{
    loesche_mitarbeiterlisten();
    std::vector<std::unique_ptr<CMitarbeiter>> alte;
    {
        std::lock_guard<std::mutex> s(stab().sperre);
        // Taken out under the lock but destroyed after it is released. Pointers handed out earlier
        // by gib_mitarbeiter end here.
        alte.swap(stab().mitarbeiter);
    }
    alte.clear();
    registriere_mitarbeiter_quelle();
    CQCat* cat = CQCat::gib_instanz();
    cat->info(tr("Aufbau des SQL-Befehls für Tabelle ORVESTA_MITARBEITER (HUVANTO)"));

    CBVDataBase* bv = gib_bv_datenbank();
    if (!bv) return;
    CCDataBase* db = bv->gib_ccdb();
    if (!db) return;
    std::shared_ptr<CDBDatenstruktur> beschreibung = bv->gib_beschreibung();
    const CDBTabelle* tabelle =
        beschreibung && beschreibung->hat_tabelle(e_t_mitarbeiter)
            ? beschreibung->gib_tabelle(e_t_mitarbeiter)
            : nullptr;
    const CQString tabellenname =
        beschreibung ? beschreibung->gib_tabellenname(e_t_mitarbeiter) : CQString();
    // The table name is put into the SQL as text, so it has to be a plain SQL name.
    if (!tabelle || !ist_sql_name(tabellenname)) {
        cat->error(tr("Datenstruktur nicht initiatisiert"));
        return;
    }
    {
        // Must come before the first record is created, since the constructor reads
        // stab().tabelle.
        std::lock_guard<std::mutex> s(stab().sperre);
        stab().beschreibung = beschreibung;
        stab().tabelle = tabelle;
    }

    // Grows in step with namen, so entry i belongs to result column i. If the third of four
    // columns has another type, result column 2 maps to the fourth.
    std::vector<std::pair<unsigned int, unsigned int>> spalten;  // (column, type)
    QStringList namen;
    for (unsigned int spalte : tabelle->gib_enumeratoren()) {
        const unsigned int typ = tabelle->gib_datentyp(spalte);
        if (typ != TYP_GANZZAHL && typ != TYP_TEXT) continue;
        const CQString name = tabelle->gib_spaltenname(spalte);
        if (!ist_sql_name(name)) continue;
        spalten.emplace_back(spalte, typ);
        namen << name;
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2").arg(namen.join(QLatin1Char(',')), tabellenname));
    // Without a usable column the query gets an empty text and not a SELECT without columns; the
    // error display still receives the composed text.
    CSqlAbfrage abfrage(namen.isEmpty() ? CQString() : sql, db);
    if (!abfrage.isActive()) {
        cat->error(tr("Fehler beim Lesen der Mitarbeiterliste aus der Datenbank"));
        zeige_sql_fehler(abfrage, sql, klassen_id(), CQString("lese"), tabellenname);
        return;
    }
    std::vector<std::unique_ptr<CMitarbeiter>> neu;
    QStringList anzeigenamen;
    while (abfrage.next()) {
        auto m = std::make_unique<CMitarbeiter>();
        for (size_t i = 0; i < spalten.size(); ++i) {
            const QVariant wert = abfrage.value(static_cast<int>(i));
            if (!m->fdaten) break;
            if (spalten[i].second == TYP_GANZZAHL)
                m->fdaten->setze_int(spalten[i].first, db->gib_int(wert));
            else
                m->fdaten->setze_string(spalten[i].first, db->gib_text(wert));
        }
        anzeigenamen << m->gib_anzeigename();
        neu.push_back(std::move(m));
    }
    // Counted before the swap, after which neu holds the former content.
    const int anzahl = static_cast<int>(neu.size());
    {
        // Records and list 1 change under one lock. This list is neither sorted nor freed of
        // duplicates, so name i belongs to record i.
        std::lock_guard<std::mutex> s(stab().sperre);
        stab().mitarbeiter.swap(neu);
        stab().namenslisten[1] = anzeigenamen;
    }
    cat->info(CQString(tr("Mitarbeiter eingelesen (%1)").arg(anzahl)));
}

// ---------------------------------------------------------------------------

CQString lese_mitarbeiterlisten(const CQString& pfad)
{
    loesche_mitarbeiterlisten();
    std::map<unsigned int, QStringList> listen;
    lies_felder(pfad, 2, [&](const CQIOZeileExcel& z) {
        listen[z.gib_element(1).atoi()] << z.gib_element(0);
    });
    auto null = listen.find(0);
    if (null != listen.end()) {
        const QStringList alle = null->second;
        // The index operator creates missing lists. With "A;0" and "B;3", list 3 holds A and B,
        // the other eight hold A, and list 0 remains with A.
        for (unsigned int n = 1; n <= 9; ++n) listen[n] << alle;
    }
    // Removes the duplicates of a name given both with 0 and with its own number. List 0 and
    // numbers above 9 keep file order and duplicates.
    for (unsigned int n = 1; n <= 9; ++n) {
        auto it = listen.find(n);
        if (it != listen.end()) it->second = sortiert_eindeutig(it->second);
    }
    std::lock_guard<std::mutex> s(stab().sperre);
    stab().namenslisten.swap(listen);
    return CQString();
}

CQString lese_meldungsinhalte(const CQString& pfad)
{
    return lies_einspaltig(pfad, &SStab::meldungsinhalte);
}

CQString lese_telefonliste(const CQString& pfad) { return lies_einspaltig(pfad, &SStab::telefonliste); }

void loesche_mitarbeiterlisten()
{
    std::lock_guard<std::mutex> s(stab().sperre);
    stab().namenslisten.clear();
}

void loesche_meldungsinhalte()
{
    std::lock_guard<std::mutex> s(stab().sperre);
    stab().meldungsinhalte.clear();
}

QStringList gib_mitarbeiterliste(unsigned int nummer)
{
    std::lock_guard<std::mutex> s(stab().sperre);
    // Looked up with find, because the index operator would create the list and
    // ist_mitarbeiterliste would then report it.
    auto it = stab().namenslisten.find(nummer);
    return it == stab().namenslisten.end() ? QStringList() : it->second;
}

bool ist_mitarbeiterliste(unsigned int nummer)
{
    // Affects this test only; gib_mitarbeiterliste still returns the list for that version.
    if (gib_ovmisc_kundenversion() == 24) return false;
    std::lock_guard<std::mutex> s(stab().sperre);
    return stab().namenslisten.count(nummer) > 0;
}

QStringList gib_meldungsinhalte()
{
    std::lock_guard<std::mutex> s(stab().sperre);
    return stab().meldungsinhalte;
}

QStringList gib_telefonliste()
{
    std::lock_guard<std::mutex> s(stab().sperre);
    return stab().telefonliste;
}

std::vector<CMitarbeiter*> gib_mitarbeiter()
{
    std::lock_guard<std::mutex> s(stab().sperre);
    std::vector<CMitarbeiter*> liste;
    for (const auto& m : stab().mitarbeiter) liste.push_back(m.get());
    return liste;
}

CMitarbeiter* suche_mitarbeiter(const CQString& personalnummer)
{
    // Searches a copy of the pointer list without holding the lock. An empty number matches the
    // first record whose number is empty.
    for (CMitarbeiter* m : gib_mitarbeiter())
        if (QString::compare(m->gib_string(ei_mt_s_personalnr), personalnummer,
                             Qt::CaseInsensitive) == 0)
            return m;
    return nullptr;
}

void fuelle_combobox(QComboBox* box, const QStringList& liste, const CQString& text,
                     bool hinzufuegen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    bool gefunden = false;
    for (const QString& eintrag : liste) {
        box->addItem(eintrag);
        if (eintrag == text) gefunden = true;
    }
    if (hinzufuegen && !gefunden) box->addItem(text);
    if (auto* ccombo = qobject_cast<CComboBox*>(box)) {
        ccombo->setze_aktuellen_text(text);
        return;
    }
    // For other boxes an exact item wins, then the edit text is set. A box that is not editable
    // gets the text of its current item overwritten; with no current item nothing changes.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
    else if (box->currentIndex() >= 0)
        box->setItemText(box->currentIndex(), text);
}

void registriere_mitarbeiter_quelle()
{
    // One source for the whole run, so repeated calls compare equal and set nothing. A different
    // registered source is replaced.
    static CStabQuelle* quelle = new CStabQuelle();
    if (gib_mitarbeiter_quelle() != quelle) setze_mitarbeiter_quelle(quelle);
}
