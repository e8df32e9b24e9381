/*
 * Reads the deviations from reported supply interruptions out of a year's worksheet and writes
 * them beside the reported records into report workbooks. Reading finds the heading row, maps
 * headings to columns and fills one record per row until a number cell is empty. Two writers pair
 * each record with the reported one of the same number: one hands the pair to a row writer, the
 * other fills the columns itself as changed, eliminated or new. Both return two flags, for "NS"
 * and for other levels, that start true and turn false once such a record is handled.
 */
#include "zevav/bna/bna_abweichungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/bna_vergleich.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include <cmath>
#include <map>

namespace {

constexpr int LETZTE_SPALTE = 25;
// Rows searched for the heading row.
constexpr int MAX_KOPFZEILE = 200;
constexpr double NICHT_GESETZT = 99999999.0;


// Taken when not empty and not beginning with a blank.
bool ist_genommen(const QString& text) { return !text.isEmpty() && !text.at(0).isSpace(); }

// Text that is not a whole number gives 0: '15' becomes 15, but '15.5' becomes 0.
int lies_ganzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    // Unset is no value.
    return ok && wert != CBNAStoe::KEINE_NUMMER ? wert : 0;
}

// Unreadable text, the unset mark, infinity and NaN all become 0.0, so none of them gets into a
// record as an amount.
double lies_betrag(const QString& text)
{
    bool ok = false;
    const double wert = CQString(text.trimmed()).toDouble(&ok);
    return ok && wert != NICHT_GESETZT && std::isfinite(wert) ? wert : 0.0;
}

// "BNetzA- Nummer" cell: blanks removed; "NEU" is -1, no number is 0; the
// empty text ends the list.
QString bereinige_nummer(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    return t;
}

// The blanks are already removed, so '1 204' arrives as '1204' and gives 1204. A text like 'abc'
// gives 0, and its row still becomes a record.
int lies_nummer(const QString& bereinigt)
{
    if (bereinigt == QLatin1String("NEU")) return -1;
    bool ok = false;
    const int wert = bereinigt.toInt(&ok, 10);
    return ok ? wert : 0;
}

// The column map is keyed by this enum, so its order is also the order in which the fields of a
// row are filled.
enum Spalte {
    EBENE, BEGINN, DAUER, ART, ANLASS, HG_TEXT, NTRAFO, NTRAFO_PRODUKT, KTRAFO, KTRAFO_PRODUKT, BEGRUENDUNG,
    ELIMINIERT
};

// The keys are compared exactly with the cell text, including the blank after a hyphen; a heading
// spelled otherwise is passed over.
const std::map<QString, Spalte>& kopfzeilen()
{
    static const std::map<QString, Spalte> k = {
        {QStringLiteral("Netz- ebene"), EBENE},
        {QStringLiteral("VU Beginn"), BEGINN},
        {QStringLiteral("Dauer VU [min]"), DAUER},
        {QStringLiteral("Unterbr.- art"), ART},
        {QStringLiteral("Störungs- anlass"), ANLASS},
        {QStringLiteral("Text HG"), HG_TEXT},
        {QStringLiteral("P/K Netz"), NTRAFO},
        {QStringLiteral("P/K Netzmin."), NTRAFO_PRODUKT},
        {QStringLiteral("P/K Kunde"), KTRAFO},
        {QStringLiteral("P/K Kundemin."), KTRAFO_PRODUKT},
        {QStringLiteral("begruendung"), BEGRUENDUNG},
        {QStringLiteral("eliminiert"), ELIMINIERT},
    };
    return k;
}

const QString NUMMER_KOPF = QStringLiteral("BNetzA- Nummer");

// A blank cell leaves a text field as it was, while number fields are overwritten in any case and
// become 0.
void setze_spalte(CBNAStoe& s, Spalte spalte, const QString& text)
{
    switch (spalte) {
    case EBENE:
        if (ist_genommen(text)) s.fnetzebene = CQString(text);
        break;
    case BEGINN:
        if (ist_genommen(text)) {
            try {
                s.fbeginn.setze_text(CQString(text));
            } catch (...) {
                // An unreadable start resets the time to its default and keeps the row, so one bad
                // cell does not stop the whole import.
                s.fbeginn = CZeitVDN();
            }
        }
        break;
    case DAUER:
        // The lower limit comes before the cast, which would otherwise turn -1 into a huge
        // unsigned duration.
        s.fdauer = static_cast<unsigned>(std::max(0, lies_ganzzahl(text)));
        break;
    case ART:
        if (ist_genommen(text)) s.funterbrechungsart = CQString(text);
        break;
    case ANLASS:
        if (ist_genommen(text)) s.fanlass = CQString(text);
        break;
    case HG_TEXT:
        if (ist_genommen(text)) s.fhoehere_gewalt = CQString(text);
        break;
    case NTRAFO: s.fntrafo = lies_betrag(text); break;
    case NTRAFO_PRODUKT: s.fntrafo_produkt = lies_betrag(text); break;
    case KTRAFO: s.fktrafo = lies_betrag(text); break;
    case KTRAFO_PRODUKT: s.fktrafo_produkt = lies_betrag(text); break;
    case BEGRUENDUNG:
        if (ist_genommen(text)) s.fbegruendung = CQString(text);
        break;
    // Only a small 'e' in first place sets the flag: 'eliminiert' does, 'Eliminiert' does not, and
    // an empty cell clears it.
    case ELIMINIERT: s.feliminiert = !text.isEmpty() && text.at(0) == QLatin1Char('e'); break;
    }
}

// Picks the text by the distance from the start year: start 2013 and year 2014 differ by 1 and
// give the second text. A year before the start or more than two after it gives "?".
CQString jahr_im_zeitraum(int startjahr, int jahr, const char* erstes, const char* zweites, const char* drittes)
{
    switch (jahr - startjahr) {
    case 0: return CQString(erstes);
    case 1: return CQString(zweites);
    case 2: return CQString(drittes);
    default: return CQString("?");
    }
}

}  // namespace

// The fraction is cut off, not rounded: 12.9 gives 12 and 0.4 gives 0. The negated comparison also
// catches NaN, which would pass a plain test for values up to zero.
unsigned gib_abweichung_kunden(double ktrafo)
{
    // Below zero or beyond a count (and the unset mark): no customers.
    if (!(ktrafo > 0.0) || ktrafo >= 99999999.0) return 0;
    return static_cast<unsigned>(std::trunc(ktrafo));
}

BNA_ABWEICHUNGSLISTE::BNA_ABWEICHUNGSLISTE() = default;
// Moving hands over the pointers and not the objects, so the network address stored in each record
// stays valid in the new list.
BNA_ABWEICHUNGSLISTE::BNA_ABWEICHUNGSLISTE(BNA_ABWEICHUNGSLISTE&&) noexcept = default;
BNA_ABWEICHUNGSLISTE& BNA_ABWEICHUNGSLISTE::operator=(BNA_ABWEICHUNGSLISTE&&) noexcept = default;
BNA_ABWEICHUNGSLISTE::~BNA_ABWEICHUNGSLISTE()
{
    // The records point at the network: release them first.
    fsaetze.clear();
}

// The pointers are borrowed, in sheet order, and become invalid when the list is destroyed or
// assigned anew.
std::vector<CBNAStoe*> BNA_ABWEICHUNGSLISTE::gib_saetze() const
{
    std::vector<CBNAStoe*> liste;
    liste.reserve(fsaetze.size());
    for (const auto& s : fsaetze) liste.push_back(s.get());
    return liste;
}

bool oeffne_abweichungsmappe(CQExcel& mappe, const CQString& datei, CQString& fehler)
{
    fehler.clear();
    // The ending is compared in lower case, so 'A.XLSX' is accepted. A wrong ending is refused
    // before the workbook is touched.
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung != QLatin1String("xlsx")) {
        fehler = CQString(
            QStringLiteral("Die Abweichungsdatei '%1' ist keine .xlsx-Datei; .xls-Dateien werden nicht gelesen.")
                .arg(datei));
    } else if (!mappe.oeffne_mappe(datei, CQString())) {
        fehler = CQString(QStringLiteral("Konnte Abweichungsdatei '%1' nicht öffnen.").arg(datei));
    }
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    return false;
}

BNA_ABWEICHUNGSLISTE lese_abweichungsliste(int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                           CQExcel& mappe)
{
    // If the sheet or the heading row is missing, the list returns without a network. A sheet with
    // headings but no rows returns a network and no records.
    BNA_ABWEICHUNGSLISTE liste;
    const CQString blatt(QString::number(jahr));
    if (!mappe.setze_blatt(blatt)) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Konnte Excel-Blatt '%1' nicht finden").arg(blatt)));
        return liste;
    }
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Excel-Blatt '%1' gefunden").arg(blatt)));

    int kopf = 0;
    int nummer_spalte = 0;
    // The inner break leaves only the columns; the test on kopf then ends the rows. The first hit
    // from the top, and from the left within its row, wins.
    for (int zeile = 1; zeile <= MAX_KOPFZEILE && !kopf; ++zeile) {
        for (int spalte = 1; spalte <= LETZTE_SPALTE; ++spalte) {
            if (mappe.lese_zelle(zeile, spalte) == NUMMER_KOPF) {
                kopf = zeile;
                nummer_spalte = spalte;
                break;
            }
        }
    }
    if (!kopf) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Konnte Startzeile Spalte 'BNetzA- Nummer' nicht finden")));
        return liste;
    }
    // The rightmost column of a heading counts.
    std::map<Spalte, int> spalten;
    // A heading that is absent gets no entry, so its field keeps the default of the record in each
    // row.
    for (int spalte = 1; spalte <= LETZTE_SPALTE; ++spalte) {
        const auto it = kopfzeilen().find(mappe.lese_zelle(kopf, spalte));
        if (it != kopfzeilen().end()) spalten[it->second] = spalte;
    }

    liste.fnetz = std::make_unique<CBNANetz>(jahr, betriebsnummer, netznummer);
    // There is no row limit: the first empty number cell ends the list, even if filled rows follow
    // below it.
    for (int zeile = kopf + 1;; ++zeile) {
        const QString nummer = bereinige_nummer(mappe.lese_zelle(zeile, nummer_spalte));
        if (nummer.isEmpty()) break;
        auto satz = std::make_unique<CBNAStoe>(liste.fnetz.get());
        satz->fnetz = liste.fnetz.get();
        satz->flfdnr = lies_nummer(nummer);
        // This must come before the cells are read: "MS" stays when the level column is missing or
        // its cell is blank, and a filled cell replaces it.
        satz->fnetzebene = CQString("MS");
        for (const auto& [art, spalte] : spalten) setze_spalte(*satz, art, mappe.lese_zelle(zeile, spalte));
        // The customer count depends on two columns, level and amount, so it waits until the whole
        // row is read. An "NS" row with 12.7 gets 12 customers.
        if (satz->fnetzebene == QLatin1String("NS"))
            satz->fkunden = gib_abweichung_kunden(satz->fktrafo);
        liste.fsaetze.push_back(std::move(satz));
    }
    return liste;
}

CQString gib_abweichungsblatt_vu(int startjahr, int jahr)
{
    // With start year 2013, the year 2014 gives "5_Abweichungen_2014"; from 2016 on the start year
    // plays no part and 2016 gives "VU_2016".
    if (jahr < 2016)
        return CQString(QStringLiteral("%1_Abweichungen_%2").arg(jahr_im_zeitraum(startjahr, jahr, "4", "5", "6")).arg(jahr));
    return CQString(QStringLiteral("VU_%1").arg(jahr));
}

std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, const CQString& betriebsnummer,
                                               const CQString& netznummer, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber)
{
    if (liste.empty()) return {true, true};
    // The reported records are read through this object, which stays alive until the rows are
    // written.
    CBNANetz bericht(1, jahr, betriebsnummer, netznummer);
    std::vector<CBNAStoe*> gemeldet;
    bericht.lese_stoerungen(gemeldet, true, false);
    return schreibe_abweichungen_vu(startjahr, jahr, mappe, liste, gemeldet, schreiber);
}

BNA_DIFFZEILENSCHREIBER gib_abweichungen_vu_schreiber(int jahr)
{
    // The layout before 2016 does not take the year, so its lambda drops that argument; both forms
    // fit the same writer type, and the caller need not know which one it has.
    if (jahr < 2016)
        return [](int index, int, CQExcel& mappe, CBNAStoe* aktuell, CBNAStoe* gemeldet) {
            diffausgabe_excel_2013(static_cast<unsigned>(index), mappe, aktuell, gemeldet);
        };
    return [](int index, int j, CQExcel& mappe, CBNAStoe* aktuell, CBNAStoe* gemeldet) {
        diffausgabe_excel_2018(static_cast<unsigned>(index), j, mappe, aktuell, gemeldet, 13);
    };
}

std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, const CQString& betriebsnummer,
                                               const CQString& netznummer, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste)
{
    return schreibe_abweichungen_vu(startjahr, jahr, betriebsnummer, netznummer, mappe, liste,
                                    gib_abweichungen_vu_schreiber(jahr));
}

std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const std::vector<CBNAStoe*>& gemeldet,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber)
{
    return schreibe_abweichungen_blatt(gib_abweichungsblatt_vu(startjahr, jahr), jahr, mappe, liste, gemeldet,
                                       schreiber);
}

std::pair<bool, bool> schreibe_abweichungen_blatt(const CQString& blatt, int jahr, CQExcel& mappe,
                                                  const std::vector<CBNAStoe*>& liste,
                                                  const std::vector<CBNAStoe*>& gemeldet,
                                                  const BNA_DIFFZEILENSCHREIBER& schreiber)
{
    std::pair<bool, bool> keine{true, true};
    if (liste.empty()) return keine;
    const CQString name = gib_bna_blatt_mit_blank(mappe, blatt);
    qDebug().noquote() << name;
    melde_bna_excel(QStringLiteral("Ausgabe in Blatt: %1").arg(name));
    // A missing sheet is reported, yet the result is the same as for an empty list: both flags
    // true.
    if (!mappe.setze_blatt(name)) {
        melde_bna_blatt_fehlt(name, false);
        return keine;
    }
    int index = 1;
    for (CBNAStoe* satz : liste) {
        // A null entry uses up no index, so the written rows stay without gaps.
        if (!satz) continue;
        // A new interruption ("NEU") has no reported partner but is written.
        CBNAStoe* partner = nullptr;
        // Negative and unset numbers are not looked up, so a new record cannot meet a reported one
        // by chance. Among reported records with the same number the first wins.
        if (satz->flfdnr >= 0 && satz->flfdnr != CBNAStoe::KEINE_NUMMER) {
            for (CBNAStoe* r : gemeldet) {
                if (r && r->flfdnr == satz->flfdnr) {
                    partner = r;
                    break;
                }
            }
        }
        (satz->fnetzebene == QLatin1String("NS") ? keine.first : keine.second) = false;
        // For an eliminated record with a partner the current side is null, so the writer gets the
        // reported values alone. Without a partner the record itself is passed on, because
        // otherwise both sides would be null.
        CBNAStoe* aktuell = partner && satz->feliminiert ? nullptr : satz;
        // Without a writer nothing is written, but the index still advances and the flags above
        // are still set.
        if (schreiber) schreiber(index, jahr, mappe, aktuell, partner);
        ++index;
    }
    return keine;
}

namespace {

BNA_FEHLERANZEIGE& fehleranzeige()
{
    static BNA_FEHLERANZEIGE anzeige;
    return anzeige;
}

CBNAStoe* finde_partner(const std::vector<CBNAStoe*>& gemeldet, int nummer)
{
    // The unset number is excluded as well, since reported records without a number could
    // otherwise match it.
    if (nummer < 0 || nummer == CBNAStoe::KEINE_NUMMER) return nullptr;
    for (CBNAStoe* r : gemeldet)
        if (r && r->flfdnr == nummer) return r;
    return nullptr;
}

// Cell writers of one row; unset values are written empty.
class CZeile {
public:
    CZeile(CQExcel& mappe, int zeile) : fmappe(mappe), fzeile(zeile) {}

    void text(int spalte, const QString& t) { fmappe.setze_wert(fzeile, spalte, CQString(t)); }
    void ganz(int spalte, unsigned w) { text(spalte, w == 99999999u ? QString() : QString::number(w)); }
    void zahl(int spalte, double w)
    {
        // The unset mark is written as empty text. The number of decimals is raised to at least 0,
        // because a negative one would become huge as unsigned.
        if (w == NICHT_GESETZT)
            text(spalte, QString());
        else
            fmappe.setze_wert(fzeile, spalte, w, static_cast<unsigned>(std::max(0, gib_bna_kommastellen())));
    }
    // The shortest decimal form.
    void zahl_als_text(int spalte, double w)
    {
        // This form ignores the set number of decimals: 12.5 is written as the text "12.5".
        text(spalte, w == NICHT_GESETZT ? QString() : QString::number(w, 'g', QLocale::FloatingPointShortest));
    }
    void datum(int spalte, const CZeitVDN& z)
    {
        text(spalte, z.ist_ungueltig() ? QString() : z.gib_qdatetime().toString(QStringLiteral("dd.MM.yyyy")));
    }
    void zeit(int spalte, const CZeitVDN& z)
    {
        text(spalte, z.ist_ungueltig() ? QString() : z.gib_qdatetime().toString(QStringLiteral("hh:mm:ss")));
    }

private:
    CQExcel& fmappe;
    int fzeile;
};


// The columns come in threes: reported value, new value, reason. Date, time, duration and type get
// the reason only if the two values differ; for cause, level and the amounts it is written in any
// case.
void schreibe_geaendert(CZeile& z, const CBNAStoe& r, const CBNAStoe& w)
{
    const QString grund = w.fbegruendung;
    // Date and time come from the same start value, so a change of the time alone puts the reason
    // beside both.
    const bool beginn = r.fbeginn != w.fbeginn;
    z.datum(2, r.fbeginn);
    z.datum(3, w.fbeginn);
    if (beginn) z.text(4, grund);
    z.zeit(5, r.fbeginn);
    z.zeit(6, w.fbeginn);
    if (beginn) z.text(7, grund);
    z.ganz(8, r.fdauer);
    z.ganz(9, w.fdauer);
    if (r.fdauer != w.fdauer) z.text(10, grund);
    z.text(11, gib_unterbrechungsart_text(r.funterbrechungsart));
    z.text(12, gib_unterbrechungsart_text(w.funterbrechungsart));
    if (r.funterbrechungsart != w.funterbrechungsart) z.text(13, grund);
    z.text(14, gib_bna_anlass_text(r.fanlass));
    z.text(15, gib_bna_anlass_text(w.fanlass));
    z.text(16, grund);
    z.text(17, r.fhoehere_gewalt);
    z.text(18, w.fhoehere_gewalt);
    // The reason for the force majeure text needs two things: the new cause is "HG" and the text
    // itself has changed.
    if (w.fanlass == QLatin1String("HG") && r.fhoehere_gewalt != w.fhoehere_gewalt) z.text(19, grund);
    z.text(20, r.fnetzebene);
    z.text(21, w.fnetzebene);
    z.text(22, grund);
    // The level of the reported record picks the columns for both sides. If "NS" was changed to
    // "MS", the new values still go into columns 23 to 28.
    if (ist_bna_ns(r)) {
        z.ganz(23, r.fkunden);
        z.ganz(24, w.fkunden);
        z.text(25, grund);
        z.zahl(26, r.fktrafo_produkt);
        z.zahl(27, w.fktrafo_produkt);
        z.text(28, grund);
    } else {
        const double paare[][2] = {{r.fntrafo, w.fntrafo},
                                   {r.fntrafo_produkt, w.fntrafo_produkt},
                                   {r.fktrafo, w.fktrafo},
                                   {r.fktrafo_produkt, w.fktrafo_produkt}};
        // Each amount takes three columns: i = 0 fills 29, 30 and 31, and i = 3 fills 38, 39 and
        // 40.
        for (int i = 0; i < 4; ++i) {
            z.zahl(29 + 3 * i, paare[i][0]);
            z.zahl(30 + 3 * i, paare[i][1]);
            z.text(31 + 3 * i, grund);
        }
    }
}

// Uses the same columns as a changed record, but the new side is 0 or empty. Column 4 holds the
// word "eliminiert", so the reason stands in column 7 alone.
void schreibe_eliminiert(CZeile& z, const CBNAStoe& r, const CBNAStoe& w)
{
    const QString null = QStringLiteral("0");
    z.datum(2, r.fbeginn);
    z.text(4, QStringLiteral("eliminiert"));
    z.zeit(5, r.fbeginn);
    z.text(7, w.fbegruendung);
    z.ganz(8, r.fdauer);
    z.text(9, null);
    z.text(11, gib_unterbrechungsart_text(r.funterbrechungsart));
    z.text(12, QString());
    z.text(14, gib_bna_anlass_text(r.fanlass));
    z.text(15, QString());
    z.text(17, r.fhoehere_gewalt);
    z.text(20, r.fnetzebene);
    z.text(21, QString());
    if (ist_bna_ns(r)) {
        z.ganz(23, r.fkunden);
        z.text(24, null);
        z.zahl_als_text(26, r.fktrafo_produkt);
        z.text(27, null);
    } else {
        const double werte[] = {r.fntrafo, r.fntrafo_produkt, r.fktrafo, r.fktrafo_produkt};
        for (int i = 0; i < 4; ++i) {
            z.zahl(29 + 3 * i, werte[i]);
            z.text(30 + 3 * i, null);
        }
    }
}

// Mirrors the eliminated case: the reported side is 0 or empty and the new side is filled. With no
// reported record to go by, the level of the new one picks the amount columns.
void schreibe_neu(CZeile& z, const CBNAStoe& w)
{
    const QString null = QStringLiteral("0");
    z.datum(3, w.fbeginn);
    z.text(4, QStringLiteral("NEU"));
    z.zeit(6, w.fbeginn);
    z.text(7, w.fbegruendung);
    z.text(8, null);
    z.ganz(9, w.fdauer);
    z.text(11, QString());
    z.text(12, gib_unterbrechungsart_text(w.funterbrechungsart));
    z.text(14, QString());
    z.text(15, gib_bna_anlass_text(w.fanlass));
    z.text(18, w.fhoehere_gewalt);
    z.text(20, QString());
    z.text(21, w.fnetzebene);
    if (ist_bna_ns(w)) {
        z.text(23, null);
        z.ganz(24, w.fkunden);
        z.text(26, null);
        z.zahl_als_text(27, w.fktrafo_produkt);
    } else {
        const double werte[] = {w.fntrafo, w.fntrafo_produkt, w.fktrafo, w.fktrafo_produkt};
        // The reported column gets 0 and the one to its right the new amount: i = 1 puts the 0
        // into 32 and the amount into 33.
        for (int i = 0; i < 4; ++i) {
            z.text(29 + 3 * i, null);
            z.zahl(30 + 3 * i, werte[i]);
        }
    }
}

}  // namespace

CQString gib_abweichungsblatt_2013(int startjahr, int jahr)
{
    // Start year 2013 and year 2014 give "F. Abweichung 2014".
    return CQString(QStringLiteral("%1. Abweichung %2").arg(jahr_im_zeitraum(startjahr, jahr, "E", "F", "G")).arg(jahr));
}

// Once set, the handler takes the place of the modal message box for a missing sheet; the log
// entry is written either way. An empty handler brings the box back.
void setze_abweichung_fehleranzeige(BNA_FEHLERANZEIGE anzeige) { fehleranzeige() = std::move(anzeige); }

bool ist_abweichung_fehleranzeige_gesetzt()
{
    return static_cast<bool>(fehleranzeige());
}

std::pair<bool, bool> schreibe_abweichungsliste(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe,
                                                const std::vector<CBNAStoe*>& liste)
{
    if (liste.empty()) return {true, true};
    CBNANetz bericht(1, jahr, betriebsnummer, netznummer);
    std::vector<CBNAStoe*> gemeldet;
    bericht.lese_stoerungen(gemeldet, true, false);
    return schreibe_abweichungsliste(startjahr, jahr, mappe, liste, gemeldet);
}

std::pair<bool, bool> schreibe_abweichungsliste(int startjahr, int jahr, CQExcel& mappe,
                                                const std::vector<CBNAStoe*>& liste,
                                                const std::vector<CBNAStoe*>& gemeldet)
{
    std::pair<bool, bool> keine{true, true};
    if (liste.empty()) return keine;
    const CQString name = gib_bna_blatt_mit_blank(mappe, gib_abweichungsblatt_2013(startjahr, jahr));
    qDebug().noquote() << name;
    if (!mappe.setze_blatt(name)) {
        const QString text = QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(name);
        if (fehleranzeige())
            fehleranzeige()(text);
        else
            QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        CQCat::gib_instanz()->error(CQString(text));
        return keine;
    }
    // Rows 7 to 105 hold 99 records; from the 100th on, rows are inserted.
    constexpr int ERSTE_ZEILE = 7;
    constexpr int LETZTE_VORBEREITETE = 105;
    int zeile = ERSTE_ZEILE;
    int nummer = 1;
    bool eingefuegt = false;
    for (CBNAStoe* w : liste) {
        if (!w) continue;
        if (zeile > LETZTE_VORBEREITETE) {
            // Done once, before the first insertion: record 100 reaches row 106, whose first cell
            // is emptied. Later records only insert their own row.
            if (!eingefuegt) mappe.setze_wert(LETZTE_VORBEREITETE + 1, 1, CQString());
            eingefuegt = true;
            mappe.zeile_einfuegen(zeile);
        }
        CZeile z(mappe, zeile);
        const CBNAStoe* ebene = nullptr;
        // A negative number means new. Otherwise the reported partner decides: with one, the row
        // is written as eliminated or changed; without one, no cells are filled.
        if (w->flfdnr < 0) {
            schreibe_neu(z, *w);
            ebene = w;
        } else if (CBNAStoe* r = finde_partner(gemeldet, w->flfdnr)) {
            if (w->feliminiert)
                schreibe_eliminiert(z, *r, *w);
            else
                schreibe_geaendert(z, *r, *w);
            // Here the reported level sets the flag, not the new one, in line with the columns
            // that were filled.
            ebene = r;
        }
        if (ebene) {
            // The running number counts filled rows, while the row advances for each record that
            // is not null. If the second of three records has no partner, rows 7 and 9 get the
            // numbers 1 and 2, and row 8 stays unfilled.
            z.text(1, QString::number(nummer++));
            (ist_bna_ns(*ebene) ? keine.first : keine.second) = false;
        }
        ++zeile;
    }
    return keine;
}

CQString gib_bna_blatt_mit_blank(CQExcel& mappe, const CQString& name)
{
    // The name with a blank at its end is returned without a test, so the caller still has to
    // check whether the sheet can be selected.
    if (mappe.exist_blatt(name)) return name;
    return CQString(name + QLatin1Char(' '));
}

void merke_hoechste_bna_nummer(const std::vector<CBNAStoe*>& gemeldet)
{
    // Starts again from 0, so a list without valid numbers leaves 0 and nothing remains from an
    // earlier call. The numbers 3, unset and 7 give 7, because the unset mark is kept out of the
    // maximum.
    g_letzte_vergebene_nummer = 0;
    for (const CBNAStoe* s : gemeldet)
        if (s && s->flfdnr >= 1 && s->flfdnr < CBNAStoe::KEINE_NUMMER && s->flfdnr > g_letzte_vergebene_nummer)
            g_letzte_vergebene_nummer = s->flfdnr;
}
