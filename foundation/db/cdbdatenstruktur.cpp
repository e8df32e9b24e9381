/*
 * Builds the description of the database tables from a text file with semicolon-separated fields
 * and answers lookups on it. neu_lesen runs through the lines, drops those whose customer filter
 * does not hold, and turns the rest into CDBTabelle objects and their columns. The global misc
 * data must be set before reading, and the static switches count as they stand while the filters
 * are evaluated, so a later change needs another neu_lesen. A missing file or missing misc data
 * throws, whereas a faulty column line is logged and skipped.
 */
#include "foundation/db/cdbdatenstruktur.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QHash>

#include <atomic>

namespace {

// Marks a missing enumerator, filter number or column, and has to be the same value CDBTabelle
// returns for a failed lookup, because the results are compared directly.
constexpr unsigned int kNichtGesetzt = 99999999;

QString tr(const char* text) { return QCoreApplication::translate("CDBDatenstruktur", text); }

// The static inside the function is made on first use, so the switch can be used even while other
// globals are still being initialised. The atomic allows setting and reading from different
// threads.
std::atomic<bool>& schalter_schema_i()
{
    static std::atomic<bool> an{false};
    return an;
}

std::atomic<bool>& schalter_schaden()
{
    static std::atomic<bool> an{false};
    return an;
}

std::atomic<bool>& schalter_schaden_simp()
{
    static std::atomic<bool> an{false};
    return an;
}

// Returns a reference to the pointer so that the setter can assign through it. The object pointed
// to is not deleted here.
CDBMiscDaten*& misc_daten()
{
    static CDBMiscDaten* daten = nullptr;
    return daten;
}

// Maps the filter keys of the file to numbers. Most are compared with the base customer version,
// but 93 to 97 are conditions with their own cases in kennung_gilt. A new key of that sort needs a
// case there too, or its number would be compared with the version.
const QHash<QString, unsigned int>& ku_kennungen()
{
    static const QHash<QString, unsigned int> tabelle = {
        {"xku_0_default", 0},          {"xku_1_pelmora", 1},        {"xku_2_murvask", 2},
        {"xku_3_droenmel", 3},         {"xku_4_xuev", 4},           {"xku_5_morbrin", 5},
        {"xku_6_suldrak", 6},          {"xku_7_defoe", 7},          {"xku_8_wirlo", 8},
        {"xku_9_zel", 9},              {"xku_10_trasvel", 10},      {"xku_11_energie", 11},
        {"xku_12_a_de", 12},           {"xku_13_a_db_de", 13},      {"xku_14_a_oe", 14},
        {"xku_15_a_db_oe", 15},        {"xku_16_bolvenk", 16},      {"xku_17_vadrogrev", 17},
        {"xku_18_pramok", 18},         {"xku_19_fostrana", 19},     {"xku_20_ruskel", 20},
        {"xku_21_nabrumi", 21},        {"xku_22_quessa", 22},       {"xku_23_tyvok", 23},
        {"xku_24_huvanto", 24},        {"xku_25_zobrel", 25},       {"xku_26_wendrix_nms", 26},
        {"xku_27_kastuv", 27},         {"xku_28_gondravik", 28},    {"xku_29_energie_quessa", 29},
        {"xku_30_vantrik", 30},        {"xku_31_trevlun", 31},      {"xku_32_holvestra", 32},
        {"xku_33_ledravon", 33},       {"xku_34_fylmo", 34},        {"xku_35_umbrisk", 35},
        {"xku_36_plondrek", 36},       {"xku_37_jumvola", 37},      {"xku_38_vadro", 38},
        {"xku_39_kelbrona", 39},       {"xku_40_w_kastuv", 40},     {"xku_41_torsminetz", 41},
        {"xku_42_kalvendra", 42},      {"xku_43_netzwintrosk", 43}, {"xku_44_pravoly", 44},
        {"xku_79_zel", 79},            {"xku_91_auswert", 91},      {"xku_92_auswert", 92},
        {"xku_DE", 93},                {"xku_AT", 94},              {"xku_schaden", 95},
        {"xku_schaden_simp", 96},      {"xku_I", 97},
    };
    return tabelle;
}

// Blanks inside the text go as well, so "xku_DE , xku_AT" can be split and its parts looked up
// exactly.
QString ohne_leerraum(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------

ORV_KLASSE_DEF(CEnumInterface, CObjekt)

CEnumInterface::CEnumInterface() = default;
CEnumInterface::~CEnumInterface() = default;

unsigned int CEnumInterface::gib_undefiniert() { return kNichtGesetzt; }

CDBMiscDaten::~CDBMiscDaten() = default;

// Has to be called before a CDBDatenstruktur with a file name is constructed, as reading throws
// without it. The caller keeps ownership.
void setze_db_misc_daten(CDBMiscDaten* daten) { misc_daten() = daten; }
CDBMiscDaten* gib_db_misc_daten() { return misc_daten(); }

// ---------------------------------------------------------------------------

ORV_KLASSE_DEF(CDBDatenstruktur, CObjekt)

CDBDatenstruktur::CDBDatenstruktur(const CQString& datei, const CQString& sollversion,
                                   CEnumInterface* schnittstelle)
    : fdatei(datei), fsollversion(sollversion), fschnittstelle(schnittstelle)
{
    // Without a file name the object stays empty and nothing is read or thrown.
    if (fdatei.isEmpty())
        return;
    try {
        neu_lesen();
    } catch (...) {
        // No destructor runs when the constructor throws: the tables read
        // before the error go here.
        loesche_tabellen();
        throw;
    }
}

CDBDatenstruktur::~CDBDatenstruktur() { loesche_tabellen(); }

void CDBDatenstruktur::ausgabe(std::ostream&) const {}

// The tables belong to this object, so pointers handed out by gib_tabelle or finde_tabelle are
// dangling afterwards. All three lists are emptied together because they share their indices.
void CDBDatenstruktur::loesche_tabellen()
{
    for (CDBTabelle* t : fbeschreibungen)
        delete t;
    fbeschreibungen.clear();
    ftabellen.clear();
    ftabellennamen.clear();
}

// Each call is logged, but ffehlertext keeps only the latest text. Nothing is thrown, so reading
// goes on.
void CDBDatenstruktur::setze_fehler(const QString& text)
{
    ffehlertext = CQString(
        text
        + tr("Überprüfen Sie den Inhalt ihrer Datei '%1' anhand der Version im Orvesta "
             "support-Verzeichnis!")
              .arg(fdatei));
    CQCat::gib_instanz()->error(ffehlertext);
}

// The checks that can throw for a missing file, missing misc data or a failed opening come before
// the old tables are deleted. A second reading that fails there leaves the previous description
// usable.
void CDBDatenstruktur::neu_lesen()
{
    ffehlertext = CQString();

    const QString pfad = suche_support_datei(fdatei, true, false);
    if (pfad.isEmpty())
        throw CQFehler(E_EINGABEFEHLER, klassen_id(), CQString("neu_lesen"),
                       CQString(tr("Datei nicht gefunden: %1").arg(fdatei)));

    CDBMiscDaten* misc = gib_db_misc_daten();
    if (!misc)
        throw CQFehler(E_PROGRAMMIERFEHLER, klassen_id(), CQString("CDBDatenstruktur"),
                       CQString(tr("Dateninterface ist nicht gesetzt")));
    const bool oesterreich = misc->ist_oesterreich_variante();

    CQIODatei datei{CQString(pfad)};
    if (!datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_EINGABEFEHLER, klassen_id(), CQString("CDBDatenstruktur"),
                       CQString(tr("Kann nicht zum Lesen geöffnet werden: %1").arg(pfad)));

    CQCat* cat = CQCat::gib_instanz();
    cat->info(tr("Einlesen Datenbankbeschreibung '%1'").arg(pfad));

    loesche_tabellen();
    // The separator is a static setting of the class and has to be in place before the first line
    // is split.
    CQIOZeileExcel::setze_trennzeichen(';');

    // Line problems name the line and the file.
    auto zeilenfehler = [&](const QString& text) {
        cat->error(CQString(text + tr(" (Datei '%1')").arg(pfad)));
    };

    // These two carry the table from one line to the next: only its first line names it in the
    // database, and the column lines below leave that field empty.
    CDBTabelle* aktuell = nullptr;
    unsigned int aktuell_enum = kNichtGesetzt;
    bool version_gesehen = false;
    // Without an interface each name resolves to this same value, so table lines are reported as
    // undefined and no table is created.
    const unsigned int undefiniert =
        fschnittstelle ? fschnittstelle->gib_undefiniert() : kNichtGesetzt;
    auto enumerator = [&](const CQString& name) {
        return fschnittstelle ? fschnittstelle->gib_enumerator(name) : undefiniert;
    };

    CQString zeile;
    int nummer = 0;
    while (datei.lese_zeile(zeile, nummer, true)) {
        CQIOZeileExcel felder;
        felder.lese_zeile(zeile.trimmed(), true);
        const int anzahl = felder.gib_anzahl();
        // Fields behind the end of a short line read as empty, which lets the later steps treat
        // missing and empty fields alike.
        auto feld = [&](int i) { return i < anzahl ? felder.gib_element(i) : CQString(); };

        const CQString feld1 = feld(0);
        if (feld1 == QLatin1String("versionsnummer")) {
            version_gesehen = true;
            CQString version;
            try {
                // This goes to the field directly instead of through feld, so an exception for a
                // missing number is logged with its line and then ends the reading. A number that
                // is merely wrong is only reported.
                version = felder.gib_element(1);
            } catch (...) {
                zeilenfehler(tr("Zeile %1: fehlerhaftes Format").arg(nummer));
                throw;
            }
            if (version != fsollversion)
                setze_fehler(tr("Falsche Versionsnummer '%1' (Soll %2)\n")
                                 .arg(version, fsollversion));
            continue;
        }

        // The filter is tested before the names are resolved, so a line for another customer may
        // use unknown attributes without a message. If the line that names a table is dropped, the
        // table is not begun, and its remaining lines are reported unless they are filtered too.
        if (anzahl >= 9) {
            const QString filter = ohne_leerraum(feld(8));
            if (!filter.isEmpty() && !filter_gilt(filter, nummer, oesterreich))
                continue;
        }

        const unsigned int tab = enumerator(feld1);
        if (tab == undefiniert) {
            zeilenfehler(tr("Undefiniertes Attribut '%1' (Zeile %2)").arg(feld1).arg(nummer));
            continue;
        }
        // Five fields are the minimum: table, its database name, column, data type and display
        // name. The database column, its type and a further detail may follow, then the filter.
        if (anzahl < 5) {
            zeilenfehler(tr("Zeile %1: fehlerhaftes Format").arg(nummer));
            continue;
        }

        const CQString feld2 = feld(1);
        if (!feld2.isEmpty()) {
            if (!ist_sql_name(feld2)) {
                zeilenfehler(tr("Ungültiger Datenbankname '%1' (Zeile %2)").arg(feld2).arg(nummer));
                // The current table is forgotten so that the column lines following a bad name are
                // reported instead of being added to the table before it.
                aktuell = nullptr;
                aktuell_enum = kNichtGesetzt;
                continue;
            }
            // The table is created before the column on the same line is checked, so it remains
            // even if that column is refused.
            aktuell = neue_tabelle(tab, feld2);
            aktuell_enum = tab;
        }
        if (!aktuell) {
            zeilenfehler(tr("Tabelle '%1' noch OHNE Namen (Zeile %2)").arg(feld1).arg(nummer));
            continue;
        }
        // The lines of a table must follow its naming line without another table's naming line in
        // between. After A and then B were begun, a further column line for A is refused here.
        if (aktuell_enum != tab) {
            zeilenfehler(
                tr("Tabelle '%1' noch nicht initialisiert (Zeile %2)").arg(feld1).arg(nummer));
            continue;
        }

        const CQString feld3 = feld(2);
        const unsigned int spalte = enumerator(feld3);
        if (spalte == undefiniert) {
            zeilenfehler(tr("Undefiniertes Attribut '%1' (Zeile %2)").arg(feld3).arg(nummer));
            continue;
        }

        const CQString feld6 = anzahl >= 6 ? feld(5) : CQString();
        const CQString feld7 = anzahl >= 7 ? feld(6) : CQString();
        const CQString feld8 = anzahl >= 8 ? feld(7) : CQString();
        if (!feld6.isEmpty() && !ist_sql_name(feld6)) {
            zeilenfehler(tr("Ungültiger Datenbankname '%1' (Zeile %2)").arg(feld6).arg(nummer));
            continue;
        }
        // The type is checked only together with a database column name; an empty type is accepted
        // and passed on.
        if (!feld6.isEmpty() && !feld7.isEmpty() && !ist_sql_typ(feld7)) {
            zeilenfehler(tr("Ungültiger Datenbanktyp '%1' (Zeile %2)").arg(feld7).arg(nummer));
            continue;
        }

        // The column is entered before its data type is known to be good. With an unknown type it
        // therefore stays in the table, but without display name and database details.
        aktuell->neue_spalte(spalte, feld3);
        const CQString feld4 = feld(3);
        if (aktuell->setze_datentyp(spalte, feld4) == kNichtGesetzt) {
            zeilenfehler(tr("Undefinierter Datentyp '%1' (Zeile %2)").arg(feld4).arg(nummer));
            continue;
        }
        aktuell->setze_gui_name(spalte, feld(4));
        if (!feld6.isEmpty())
            aktuell->setze_spaltendaten(spalte, feld6, feld7, feld8);
    }
    datei.schliesse();

    // The absence can be known only after the last line. Its message replaces any error text set
    // while reading.
    if (!version_gesehen)
        setze_fehler(tr("Fehlende Versionsnummer (Soll %1)\n").arg(fsollversion));
}

// Without N, a comma list holds as soon as one key applies: with base version 3,
// "xku_1_pelmora,xku_3_droenmel" fails at the first key and holds at the second. A single
// "Nxku_AT" starts as true and becomes false in the Austrian variant. An unknown key is reported
// and counts as false, and a field of separators alone has no keys and drops the line.
bool CDBDatenstruktur::filter_gilt(const QString& feld, int zeile, bool oesterreich)
{
    const bool alle = feld.contains(QLatin1Char('+'));
    const QStringList teile =
        feld.split(alle ? QLatin1Char('+') : QLatin1Char(','), Qt::SkipEmptyParts);
    bool negiert = false;
    bool enthalten = false;
    for (QString schluessel : teile) {
        if (schluessel.startsWith(QLatin1Char('N'))) {
            negiert = true;
            schluessel.remove(0, 1);
        }
        if (negiert)
            enthalten = true;
        const unsigned int kennung = gib_ku_kennung(schluessel);
        if (kennung == kNichtGesetzt) {
            setze_fehler(tr("Undefinierter Kundenname '%1'  (Zeile %2 siehe "
                            "CDBDatenstruktur::gib_ku_kennung)\n")
                             .arg(schluessel)
                             .arg(zeile));
            enthalten = false;
        } else if (kennung_gilt(kennung, oesterreich)) {
            enthalten = !negiert;
        }
        if (alle && !enthalten)
            break;
        if (!alle && enthalten)
            break;
    }
    return enthalten;
}

// 93 and 94 exclude each other except for base version 25, where both hold in the Austrian
// variant. 95 to 97 follow the static switches. Other numbers must equal the base version, so
// "xku_7_defoe" holds for version 7 only.
bool CDBDatenstruktur::kennung_gilt(unsigned int kennung, bool oesterreich) const
{
    const int version = gib_basis_kundenversion();
    switch (kennung) {
    case 93: return !oesterreich || version == 25;
    case 94: return oesterreich;
    case 95: return gib_schadenserfassung();
    case 96: return gib_vereinfachte_schadenserfassung();
    case 97: return gib_schema_i();
    default: return static_cast<int>(kennung) == version;
    }
}

std::vector<unsigned int> CDBDatenstruktur::gib_tabellen() const { return ftabellen; }

bool CDBDatenstruktur::hat_tabelle(unsigned int enumerator) const
{
    for (unsigned int t : ftabellen)
        if (t == enumerator)
            return true;
    return false;
}

// A missing table is logged as an error, so this suits callers that expect it to exist;
// hat_tabelle and finde_tabelle ask without a log entry.
int CDBDatenstruktur::gib_index(unsigned int enumerator) const
{
    for (size_t i = 0; i < ftabellen.size(); ++i)
        if (ftabellen[i] == enumerator)
            return static_cast<int>(i);
    CQCat::gib_instanz()->error(
        QStringLiteral("in CDBDatenstruktur-gib_index Enumerator %1 nicht in Tagliste")
            .arg(enumerator));
    return -1;
}

// An unknown enumerator gives the text "?tab?" and no log entry, so a test for an empty name does
// not detect it.
CQString CDBDatenstruktur::gib_tabellenname(unsigned int enumerator) const
{
    for (size_t i = 0; i < ftabellen.size(); ++i)
        if (ftabellen[i] == enumerator)
            return ftabellennamen[i];
    return CQString("?tab?");
}

// Returns null after gib_index has logged the missing table. The table stays owned by this object
// and must not be deleted by the caller.
CDBTabelle* CDBDatenstruktur::gib_tabelle(unsigned int enumerator) const
{
    const int i = gib_index(enumerator);
    return i < 0 ? nullptr : fbeschreibungen[static_cast<size_t>(i)];
}

// The quiet counterpart of gib_tabelle, for a table that may be absent under the current filters.
CDBTabelle* CDBDatenstruktur::finde_tabelle(unsigned int enumerator) const
{
    for (size_t i = 0; i < ftabellen.size(); ++i)
        if (ftabellen[i] == enumerator)
            return fbeschreibungen[i];
    return nullptr;
}

// Searches in the order of the file, so when several tables have a column of this name the first
// one wins. The result is table and column enumerator, both 99999999 when nothing is found.
std::pair<unsigned int, unsigned int> CDBDatenstruktur::suche_spalte(
    const QString& spaltenname) const
{
    for (size_t i = 0; i < fbeschreibungen.size(); ++i) {
        const unsigned int spalte = fbeschreibungen[i]->suche_spaltenname(spaltenname);
        if (spalte != kNichtGesetzt)
            return {ftabellen[i], spalte};
    }
    return {kNichtGesetzt, kNichtGesetzt};
}

// The three lists must grow together, because a lookup finds an index in ftabellen and uses it in
// the others. An enumerator named twice gets two entries, of which lookups by enumerator return
// the first.
CDBTabelle* CDBDatenstruktur::neue_tabelle(unsigned int enumerator, const CQString& datenbankname)
{
    auto* tabelle = new CDBTabelle();
    ftabellen.push_back(enumerator);
    ftabellennamen.push_back(datenbankname);
    fbeschreibungen.push_back(tabelle);
    return tabelle;
}

// The match is exact in upper and lower case, and the leading N of a negated key must already be
// removed.
unsigned int CDBDatenstruktur::gib_ku_kennung(const QString& schluessel)
{
    const auto& tabelle = ku_kennungen();
    const auto it = tabelle.constFind(schluessel);
    return it == tabelle.constEnd() ? kNichtGesetzt : it.value();
}

void CDBDatenstruktur::setze_schema_i(bool an) { schalter_schema_i() = an; }
bool CDBDatenstruktur::gib_schema_i() { return schalter_schema_i(); }

// Switching this on takes the simplified form off, so that a following reading accepts the key
// xku_schaden but not xku_schaden_simp. Switching it off leaves the simplified form as it was.
void CDBDatenstruktur::setze_schadenserfassung(bool an)
{
    schalter_schaden() = an;
    if (an)
        schalter_schaden_simp() = false;
}
bool CDBDatenstruktur::gib_schadenserfassung() { return schalter_schaden(); }

void CDBDatenstruktur::setze_vereinfachte_schadenserfassung(bool an) { schalter_schaden_simp() = an; }
bool CDBDatenstruktur::gib_vereinfachte_schadenserfassung() { return schalter_schaden_simp(); }
