/*
 * Answers pick-list and existence questions from three customer tables, fills combo boxes from
 * such lists and splits a long station chain into several fault locations. List and existence
 * lookups pass their bound texts to gib_liste3 or ist_vorhanden, while gib_SAPNr_stat runs its own
 * query for a single value. The overloads with a voltage group translate it with gib_spgebene and
 * call the text version. Nothing is cached, so each call queries the database again, and to the
 * caller a failed query looks like one without rows.
 */
#include "zevav/master/imports/cdroenmel.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <ostream>
#include <set>

ORV_KLASSE_DEF(Cdroenmel, CObjekt)

namespace {

// These names go along for error reports; the SQL texts spell the tables out themselves, so
// renaming a table means changing both.
const char* const SA = "droenmel_sa";
const char* const STAT = "droenmel_stat";
const char* const LTG = "droenmel_ltg";

// The order of the texts must match the order of the question marks in the SQL.
CSqlFelder gebunden(std::initializer_list<QString> texte)
{
    CSqlFelder werte;
    for (const QString& t : texte) werte.binde(t);
    return werte;
}

QStringList liste(const char* sql, std::initializer_list<QString> texte, const char* tabelle, bool leer_zuerst)
{
    return Cdroenmel::gib_liste3(CQString(sql), gebunden(texte), CQString(tabelle), leer_zuerst);
}

bool vorhanden(const char* sql, std::initializer_list<QString> texte, const char* tabelle)
{
    return Cdroenmel::ist_vorhanden(CQString(sql), gebunden(texte), CQString(tabelle));
}

// Empty pieces vanish, so "A;;B;" gives A and B, and positions count the filled pieces only.
QStringList teile(const CQString& text)
{
    return QString(text).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

}  // namespace

Cdroenmel::~Cdroenmel() = default;

void Cdroenmel::ausgabe(std::ostream&) const {}

// Group 1 reads index 0, "10kV", and group 7 reads index 6, "380kV". For 0 or 8 the text is empty,
// and the lookups still run, with an empty level bound.
CQString Cdroenmel::gib_spgebene(int spgruppe)
{
    static const char* const EBENEN[] = {"10kV", "20kV", "30kV", "60kV", "110kV", "220kV", "380kV"};
    if (spgruppe < 1 || spgruppe > 7) return CQString();
    return CQString(EBENEN[spgruppe - 1]);
}

QStringList Cdroenmel::gib_liste3(const CQString& sql, const CSqlFelder& werte, const CQString& tabelle,
                                  bool leer_zuerst)
{
    QStringList ergebnis;
    // Added before the database check, so a caller that asked for the empty entry gets it even
    // without a database or after a failed query.
    if (leer_zuerst) ergebnis << QString();
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return ergebnis;
    // Switched on after the check for a database; a return added between here and the switch-off
    // would leave the wait cursor showing.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("gib_liste3"), tabelle);
    } else {
        // The set removes duplicates and sorts by character code, so "B" comes before "a". Rows "
        // Nord", "Nord", "" and "Alt" come out as "Alt", "Nord".
        std::set<QString> texte;
        while (abfrage.next()) {
            CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
            if (!abfrage.isValid()) continue;
            const QString t = QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed();
            // Dropping blank values keeps the leading entry the only empty one in the list.
            if (!t.isEmpty()) texte.insert(t);
        }
        for (const QString& t : texte) ergebnis << t;
    }
    setze_wartecursor(false);
    return ergebnis;
}

bool Cdroenmel::ist_vorhanden(const CQString& sql, const CSqlFelder& werte, const CQString& tabelle)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    bool gefunden = false;
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("ist_vorhanden"), tabelle);
    else
        gefunden = abfrage.next();
    setze_wartecursor(false);
    return gefunden;
}

QStringList Cdroenmel::gib_umspannanlagen(const CQString& spgebene)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    // The prefix "UA " is cut off in the query itself.
    const bool access = db && db->gib_typ() == eAccess;
    const QString sql = QStringLiteral("SELECT %1 FROM droenmel_sa WHERE spgebene = ?")
                            .arg(access ? QStringLiteral("MID(umspannanlage,4,200)")
                                        : QStringLiteral("SUBSTR(umspannanlage,4)"));
    return gib_liste3(CQString(sql), gebunden({QString(spgebene)}), CQString(SA), true);
}

QStringList Cdroenmel::gib_umspannanlagen(int spgruppe) { return gib_umspannanlagen(gib_spgebene(spgruppe)); }

QStringList Cdroenmel::gib_abgaenge_umspannanlage(const CQString& spgebene, const CQString& uw)
{
    // Feeders behind a switching station are left out here; gib_abgaenge_schaltstation delivers
    // those.
    return liste("SELECT abgang FROM droenmel_sa WHERE spgebene = ? AND umspannanlage = ? AND schaltstation IS NULL",
                 {QString(spgebene), QString(uw)}, SA, true);
}

QStringList Cdroenmel::gib_abgaenge_umspannanlage(int spgruppe, const CQString& uw)
{
    return gib_abgaenge_umspannanlage(gib_spgebene(spgruppe), uw);
}

QStringList Cdroenmel::gib_schaltstationen(const CQString& spgebene, const CQString& uw)
{
    return liste("SELECT schaltstation FROM droenmel_sa WHERE spgebene = ? AND umspannanlage = ?",
                 {QString(spgebene), QString(uw)}, SA, true);
}

QStringList Cdroenmel::gib_schaltstationen(int spgruppe, const CQString& uw)
{
    return gib_schaltstationen(gib_spgebene(spgruppe), uw);
}

QStringList Cdroenmel::gib_abgaenge_schaltstation(const CQString& spgebene, const CQString& schaltstation)
{
    return liste("SELECT abgang FROM droenmel_sa WHERE spgebene = ? AND schaltstation = ?",
                 {QString(spgebene), QString(schaltstation)}, SA, true);
}

QStringList Cdroenmel::gib_abgaenge_schaltstation(int spgruppe, const CQString& schaltstation)
{
    return gib_abgaenge_schaltstation(gib_spgebene(spgruppe), schaltstation);
}

QStringList Cdroenmel::gib_stationen(const CQString& uw)
{
    return liste("SELECT stationsname FROM droenmel_stat WHERE umspannanlage = ?", {QString(uw)}, STAT, true);
}

// Not built on gib_liste3, which would sort the values. If several rows carry the station name,
// the first one delivered counts, and the query sets no order.
CQString Cdroenmel::gib_SAPNr_stat(const CQString& station)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString();
    const CQString sql("SELECT SAPNr FROM droenmel_stat WHERE stationsname = ?");
    const CSqlFelder werte = gebunden({QString(station)});
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    CQString nummer;
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("gib_SAPNr_stat"), CQString(STAT));
    } else if (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        nummer = CQString(QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed());
    }
    setze_wartecursor(false);
    return nummer;
}

QStringList Cdroenmel::gib_leitungsgruppen_umspannanlage(const CQString& uw)
{
    // Without a name the condition is left out altogether, so there is no placeholder and the
    // value list must stay empty too.
    if (uw.isEmpty()) return liste("SELECT ltggruppe FROM droenmel_ltg", {}, LTG, false);
    return liste("SELECT ltggruppe FROM droenmel_ltg WHERE umspannanlage = ?", {QString(uw)}, LTG, false);
}

// The name is compared with the whole column, so it must include the prefix "UA ".
bool Cdroenmel::ist_umspannanlage(const CQString& spgebene, const CQString& name)
{
    return vorhanden("SELECT umspannanlage FROM droenmel_sa WHERE spgebene = ? AND umspannanlage = ?",
                     {QString(spgebene), QString(name)}, SA);
}

bool Cdroenmel::ist_umspannanlage(int spgruppe, const CQString& name)
{
    return ist_umspannanlage(gib_spgebene(spgruppe), name);
}

bool Cdroenmel::ist_schaltstation(const CQString& spgebene, const CQString& name)
{
    return vorhanden("SELECT schaltstation FROM droenmel_sa WHERE spgebene = ? AND schaltstation = ?",
                     {QString(spgebene), QString(name)}, SA);
}

bool Cdroenmel::ist_schaltstation(int spgruppe, const CQString& name)
{
    return ist_schaltstation(gib_spgebene(spgruppe), name);
}

QStringList Cdroenmel::gib_leitungsgruppen(const CQString& spgebene)
{
    return liste("SELECT ltggruppe FROM droenmel_ltg WHERE spgebene = ?", {QString(spgebene)}, LTG, true);
}

QStringList Cdroenmel::gib_leitungsgruppen(int spgruppe) { return gib_leitungsgruppen(gib_spgebene(spgruppe)); }

QStringList Cdroenmel::gib_leitungen(const CQString& spgebene, const CQString& gruppe)
{
    // Lines of the group that are assigned to a substation are filtered out by the NULL condition.
    return liste("SELECT leitung FROM droenmel_ltg WHERE spgebene = ? AND ltggruppe = ? AND umspannanlage IS NULL",
                 {QString(spgebene), QString(gruppe)}, LTG, true);
}

QStringList Cdroenmel::gib_leitungen(int spgruppe, const CQString& gruppe)
{
    return gib_leitungen(gib_spgebene(spgruppe), gruppe);
}

// Unlike gib_umspannanlagen, the names keep their prefix here.
QStringList Cdroenmel::gib_umspannanlagen_leitungsgruppe(const CQString& spgebene, const CQString& gruppe)
{
    return liste("SELECT umspannanlage FROM droenmel_ltg WHERE spgebene = ? AND ltggruppe = ?",
                 {QString(spgebene), QString(gruppe)}, LTG, false);
}

QStringList Cdroenmel::gib_umspannanlagen_leitungsgruppe(int spgruppe, const CQString& gruppe)
{
    return gib_umspannanlagen_leitungsgruppe(gib_spgebene(spgruppe), gruppe);
}

bool Cdroenmel::ist_leitungsgruppe(const CQString& spgebene, const CQString& name)
{
    return vorhanden("SELECT ltggruppe FROM droenmel_ltg WHERE spgebene = ? AND ltggruppe = ?",
                     {QString(spgebene), QString(name)}, LTG);
}

bool Cdroenmel::ist_leitungsgruppe(int spgruppe, const CQString& name)
{
    return ist_leitungsgruppe(gib_spgebene(spgruppe), name);
}

// Asks the line table, whereas ist_umspannanlage asks droenmel_sa; the two can answer differently
// for the same name.
bool Cdroenmel::ist_umspannanlage_leitung(const CQString& spgebene, const CQString& name)
{
    return vorhanden("SELECT umspannanlage FROM droenmel_ltg WHERE spgebene = ? AND umspannanlage = ?",
                     {QString(spgebene), QString(name)}, LTG);
}

bool Cdroenmel::ist_umspannanlage_leitung(int spgruppe, const CQString& name)
{
    return ist_umspannanlage_leitung(gib_spgebene(spgruppe), name);
}

void Cdroenmel::fuelle_combobox(CComboBox* box, const QStringList& liste, const CQString& aktuell, bool ergaenzen,
                                bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    // Tracks matches in the passed list only, not entries that stay in the box when leeren is
    // false. With the list A, B and the current text C, ergaenzen makes the box A, B, C.
    bool gefunden = false;
    for (const QString& t : liste) {
        box->fuege_eintrag_ein(CQString(t), -1);
        if (t == aktuell) gefunden = true;
    }
    if (ergaenzen && !gefunden && !aktuell.isEmpty()) box->fuege_eintrag_ein(aktuell, -1);
    box->setze_aktuellen_text(aktuell);
}

void Cdroenmel::leere_combobox(CComboBox* box)
{
    if (!box) return;
    box->clear();
    box->setze_aktuellen_text(CQString());
}

// Cuts the chain by position and writes the first section back into the existing location. A
// second run changes nothing, because the first location then holds two or three names and the
// size check returns early.
void Cdroenmel::teile_fehlerorte(CStoerung& stoerung)
{
    CVDNFehlerort* erster = stoerung.gib_erster_fehlerort();
    if (!erster) return;
    const QStringList namen = teile(erster->gib_betriebsmittelname());
    const QStringList kennungen = teile(erster->gib_betriebsmittelkenn());
    if (namen.size() <= 3) return;

    // Groups of two; an odd count gives the first group three names.
    std::vector<std::pair<int, int>> gruppen;  // first index, count
    // Five names give {0,3} and {3,2}, so "A;B;C;" and "D;E;"; four give {0,2} and {2,2}. An odd
    // count is at least five here, so the group of three fits and an even rest remains, which
    // keeps the index within the names.
    int pos = 0;
    if (namen.size() % 2 != 0) {
        gruppen.push_back({0, 3});
        pos = 3;
    }
    for (; pos < namen.size(); pos += 2) gruppen.push_back({pos, 2});

    // A key list shorter than the names gives the names without a key of
    // their own no key text.
    auto texte = [&](const std::pair<int, int>& g, CQString& name_text, CQString& kenn_text) {
        // Each piece gets its semicolon, the last one too; teile drops the empty end when the text
        // is read again.
        QString n, k;
        for (int i = g.first; i < g.first + g.second; ++i) {
            n += namen.at(i) + QLatin1Char(';');
            if (i < kennungen.size()) k += kennungen.at(i) + QLatin1Char(';');
        }
        name_text = CQString(n);
        kenn_text = CQString(k);
    };

    CQString name_text, kenn_text;
    // The first location can be overwritten now because namen and kennungen already hold the split
    // copies from which the later groups are built.
    texte(gruppen.front(), name_text, kenn_text);
    erster->setze_betriebsmittelname(name_text);
    erster->setze_betriebsmittelkenn(kenn_text);
    // Starts at 1, as group 0 stays in the first location.
    for (size_t g = 1; g < gruppen.size(); ++g) {
        CVDNFehlerort* neu = stoerung.neuer_fehlerort(false);
        if (!neu) break;
        // Code, line, the three t values and outage type are taken over from the first location;
        // names and keys come from the new location's own group.
        neu->setze_fe_st_direkt(erster->gib_fe_st());
        neu->setze_ltg(erster->gib_ltg());
        neu->setze_t1(erster->gib_t1());
        neu->setze_t2(erster->gib_t2());
        neu->setze_t3(erster->gib_t3());
        neu->setze_ausfallart(erster->gib_ausfallart());
        texte(gruppen[g], name_text, kenn_text);
        neu->setze_betriebsmittelname(name_text);
        neu->setze_betriebsmittelkenn(kenn_text);
    }
}
