// Customer version 3: the neighbouring operator's lines, the places and
// equipment names of a fault, and its extra elements in the fault XML.
#include "zevav/master/imports/cdroenmel.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

#include <set>

namespace {

// Marks a value as unset. A double holds this number exactly, so the plain comparison in bekannt()
// is reliable.
constexpr double NICHT_GESETZT = 99999999.0;

bool bekannt(double wert) { return wert != NICHT_GESETZT; }

// Six significant digits: 1234.5 stays "1234.5", while 1234567 becomes "1.23457e+06".
QString zahl(double wert) { return QString::number(wert, 'g', 6); }

// The set has already sorted the texts and dropped duplicates, so the joined line is ascending and
// an empty set gives an empty text.
QString verbinde(const std::set<QString>& texte, const QString& trenner)
{
    QStringList liste;
    for (const QString& t : texte) liste << t;
    return liste.join(trenner);
}

// Stage type 0 is named by the voltage class of the fault, types 1 and 2 have fixed names, and
// other numbers give an empty text.
QString typtext(int vutyp, const CStoerung& st)
{
    auto tr = [](const char* t) { return QCoreApplication::translate("Cdroenmel", t); };
    switch (vutyp) {
    case 0:
        return st.ist_niederspannung() ? tr("LV") : st.ist_mittelspannung() ? tr("ONT") : tr("NT");
    case 1:
        return tr("LVT");
    case 2:
        return tr("WV");
    default:
        return QString();
    }
}

// First and second value of a stage by the fault's voltage class.
std::pair<double, double> stufenwerte(const CStoerung& st, const CVersorgungsstufen& vu)
{
    if (st.ist_niederspannung()) {
        // The count is an integer with its own marker 99999999. Mapping it to NICHT_GESETZT lets
        // bekannt() judge both values of the pair in the same way.
        const uint32_t kunden = vu.gib_anz_unterbr_kunden_geregelt();
        return {kunden == 99999999u ? NICHT_GESETZT : static_cast<double>(kunden), vu.gib_ausgef_kundenmin()};
    }
    if (st.ist_mittelspannung()) return {vu.gib_unterbr_scheinleistung(), vu.gib_ausgef_mvamin()};
    return {vu.gib_unterbr_wirkleistung_direkt(), vu.gib_ausgef_mwmin()};
}

QString uhrzeit(const CZeitVDN& zeit) { return zeit.gib_text_format(!ist_zeitformat_standard(), false, false); }

QString dauer(int32_t sekunden)
{
    // A negative span, such as an end before its begin, gives an empty text; the cast below would
    // turn it into a huge unsigned number.
    if (sekunden == 99999999 || sekunden < 0) return QString();
    return formatiere_dauer_hhmm(static_cast<unsigned>(sekunden), !ist_zeitformat_standard());
}

void text(CXmlSchreiber& w, const char* name, const QString& wert)
{
    w.schreibe_element_wenn_text(CQString(name), CQString(wert));
}

QString ohne_doppelte_blanks(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    // A blank is dropped when the output already ends in one, so "A   B" becomes "A B" and a
    // leading run shrinks to a single blank.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') || !aus.endsWith(QLatin1Char(' '))) aus += c;
    return aus;
}

// Running sums of one stage type within one time window; schreibe_vu_xml keeps three of them and
// resets them when the window changes.
struct STypgruppe {
    QString station;
    // Set once a stage brings its own station text; from then on, names derived from other stages
    // are no longer appended.
    bool explizit = false;
    int anzahl = 0;
    double wert = 0;
    double wertmin = 0;
};

// Places split at commas; quoted parts stay whole, blanks at the start of a
// part are skipped. The line reader's shared separator stays untouched.
QStringList teile_orte(const QString& zeile)
{
    QStringList teile;
    const int n = zeile.size();
    int p = 0;
    // With p == n the loop still runs once more, so "A," gives "A" and an empty part, and an empty
    // line gives one empty part.
    while (p <= n) {
        while (p < n && zeile[p] == QLatin1Char(' ')) ++p;
        QString teil;
        if (p < n && zeile[p] == QLatin1Char('"')) {
            // Commas up to the closing quote belong to the part: "A, B", C with the first two
            // letters quoted gives the parts A, B and C. Without a closing quote the rest of the
            // line is taken.
            const int q = zeile.indexOf(QLatin1Char('"'), p + 1);
            const int ende = q < 0 ? n : q;
            teil = zeile.mid(p + 1, ende - p - 1);
            p = q < 0 ? n : q + 1;
        }
        int k = zeile.indexOf(QLatin1Char(','), p);
        if (k < 0) k = n;
        teil += zeile.mid(p, k - p);
        teile << teil;
        p = k + 1;
    }
    return teile;
}

}  // namespace

// False covers "not in the table" as well as "no database" and "query failed"; the last of these
// is reported.
bool Cdroenmel::ist_dulvem_netz(const CQString& leitung)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    const CQString sql("SELECT leitung FROM droenmel_ltg WHERE leitung = ? AND EVU_nr = ?");
    CSqlFelder werte;
    werte.binde(QString(leitung));
    werte.binde(7332);
    setze_wartecursor(true);
    bool gefunden = false;
    {
        CSqlAbfrage abfrage(sql, werte, db, true);
        if (abfrage.isActive())
            gefunden = abfrage.next();
        else
            CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("ist_dulvem_netz"),
                                         CQString("droenmel_ltg"));
    }
    setze_wartecursor(false);
    return gefunden;
}

// Cheap tests come first: the voltage class, then the operator number of the key. The database is
// asked just for non-empty names, and the first hit ends the search.
bool Cdroenmel::betrifft_dulvem_netz(const CStoerung& stoerung)
{
    if (!stoerung.ist_hochspannung()) return false;
    if (stoerung.schluessel().evunummer == QLatin1String("7332")) return true;
    for (const CVDNFehlerort* fe : stoerung.gib_fehlerorte()) {
        if (!fe) continue;
        if (!fe->gib_stknam().isEmpty() && ist_dulvem_netz(fe->gib_stknam())) return true;
        if (!fe->gib_zwischenstat().isEmpty() && ist_dulvem_netz(fe->gib_zwischenstat())) return true;
    }
    return false;
}

CQString Cdroenmel::gib_vu_orte(const CStoerung& stoerung)
{
    std::set<QString> orte;
    for (const CVersorgungsstufen* vu : stoerung.gib_versorgungsstufen()) {
        if (!vu) continue;
        const QString t = vu->gib_sttext();
        // Cuts the text three characters before the colon: in "Musterort 10:30" the colon is at
        // 12, so left(9) leaves "Musterort". Searching from index 4 keeps the length at 1 or more.
        // Without a colon the first 19 characters are used.
        const int p = t.indexOf(QLatin1Char(':'), 4);
        orte.insert((p >= 0 ? t.left(p - 3) : t.left(19)).trimmed());
    }
    return CQString(verbinde(orte, QStringLiteral(", ")));
}

CQString Cdroenmel::gib_betriebsmittelnamen(const CStoerung& stoerung)
{
    std::set<QString> namen;
    for (const CVDNFehlerort* fe : stoerung.gib_fehlerorte())
        if (fe) namen.insert(fe->gib_betriebsmittelname());
    return CQString(verbinde(namen, QStringLiteral("; ")));
}

void Cdroenmel::schreibe_vu_xml(const CStoerung& st, CXmlSchreiber& w)
{
    const CQString VU("Versorgungsunterbrechungen");
    const CQString GRUPPE("vu_droenmel");

    // First: groups of stages with the same begin and end.
    STypgruppe typen[3];
    // The lambda below reads these by reference, so a group has to be written before they take the
    // times of the next stage.
    CZeitVDN beginn, ende;
    auto schreibe_gruppe = [&] {
        for (int t = 0; t < 3; ++t) {
            const STypgruppe& g = typen[t];
            // A type whose stages had no known value writes no element, even if station names were
            // collected for it.
            if (g.anzahl == 0) continue;
            w.oeffne_element(VU, GRUPPE);
            text(w, "station", g.station);
            text(w, "von", uhrzeit(beginn));
            text(w, "bis", uhrzeit(ende));
            text(w, "ausdauer", dauer(CZeitVDN::gib_differenz_sekunden(ende, beginn)));
            text(w, "stueck", QString::number(g.anzahl));
            text(w, "wert", zahl(g.wert));
            text(w, "wertmin", zahl(g.wertmin));
            text(w, "typ", typtext(t, st));
        }
    };
    bool erste = true;
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen_sortiert()) {
        // Compares with the stage just before, so the grouping relies on the sorted list placing
        // stages with equal times next to each other.
        if (!erste && (vu->gib_beginn_direkt() != beginn || vu->gib_ende_direkt() != ende)) {
            schreibe_gruppe();
            for (STypgruppe& g : typen) g = STypgruppe();
        }
        erste = false;
        // Set before the type check: a stage of another type is not counted, yet its times still
        // open a new group.
        beginn = vu->gib_beginn_direkt();
        ende = vu->gib_ende_direkt();
        const int t = vu->gib_vutyp();
        if (t < 0 || t > 2) continue;
        STypgruppe& g = typen[t];
        if (!vu->gib_droenmel_station_text().isEmpty()) {
            // Replaces names collected so far; a later stage with its own text replaces this one
            // in turn.
            g.station = vu->gib_droenmel_station_text();
            g.explizit = true;
        } else {
            const QString genommen = st.ist_mittelspannung() ? vu->gib_sttext() : vu->gib_stkennung();
            if (!g.explizit && !genommen.isEmpty() && g.station.size() < 80) {
                if (!g.station.isEmpty()) g.station += QStringLiteral(", ");
                g.station += genommen;
                g.station = ohne_doppelte_blanks(g.station);
                // Caps the text at 75 + 3 = 78 characters. Names appended after a cut are cut off
                // again, which leaves the text unchanged.
                if (g.station.size() > 75) g.station = g.station.left(75) + QStringLiteral("...");
            }
        }
        const std::pair<double, double> werte = stufenwerte(st, *vu);
        // One known value is enough to count the stage; the unset one stays out of its sum, since
        // the marker would swamp it.
        if (bekannt(werte.first) || bekannt(werte.second)) {
            ++g.anzahl;
            if (bekannt(werte.first)) g.wert += werte.first;
            if (bekannt(werte.second)) g.wertmin += werte.second;
        }
    }
    // The loop writes a group when the next one begins, so the last is still open here. Without
    // stages there is nothing to write.
    if (!erste) schreibe_gruppe();

    // Second: one total per stage type.
    for (int t = 0; t < 3; ++t) {
        // The totals number the stage types from 1, so types 0 to 2 are asked for as 1 to 3.
        const int auswahl = t + 1;
        double erster, zweiter;
        if (st.ist_niederspannung()) {
            const unsigned anzahl = st.gib_vu_anzahl(0, auswahl);
            erster = anzahl == 99999999u ? NICHT_GESETZT : static_cast<double>(anzahl);
            zweiter = st.gib_vu_wert_gefiltert(0, auswahl);
        } else if (st.ist_mittelspannung()) {
            erster = st.gib_vu_summe(0, auswahl);
            zweiter = st.gib_vu_wert(0, auswahl);
        } else {
            erster = st.gib_vu_wirkleistung(0, auswahl);
            zweiter = st.gib_vu_mwmin(0, auswahl);
        }
        if (!bekannt(erster) && !bekannt(zweiter)) continue;
        w.oeffne_element(VU, GRUPPE);
        const unsigned gesamt = st.gib_vu_gesamtdauer(0, auswahl);
        text(w, "ausdauer", gesamt == 99999999u ? QString() : dauer(static_cast<int32_t>(gesamt)));
        // At least one value is known here; the other is written as 0 so that the marker does not
        // reach the XML.
        text(w, "wert", zahl(bekannt(erster) ? erster : 0));
        text(w, "wertmin", zahl(bekannt(zweiter) ? zweiter : 0));
        text(w, "typ", typtext(t, st));
    }

    // Third: the places, in items of about 80 characters.
    if (st.ist_niederspannung()) return;
    const QString zeile = gib_vu_orte(st);
    if (zeile.isEmpty()) return;
    const QStringList orte = teile_orte(zeile);
    if (orte.isEmpty()) return;
    w.oeffne_element(VU, CQString("vuorte_droenmel"));
    QString item;
    for (int i = 0; i < orte.size(); ++i) {
        const QString& ort = orte.at(i);
        const bool letzter = i == orte.size() - 1;
        auto haenge_an = [&] {
            if (i > 0 && !item.isEmpty()) item += QStringLiteral(", ");
            item += ort;
        };
        // The last place is added without a length test so that the pending item is written out;
        // that item may exceed 80 characters.
        if (letzter) {
            haenge_an();
            text(w, "item", item);
        } else if (ort.size() + item.size() <= 80) {
            haenge_an();
        } else {
            text(w, "item", item);
            item = ort;
        }
    }
}

void Cdroenmel::schreibe_fe_xml(const CStoerung& st, CXmlSchreiber& w)
{
    if (st.ist_niederspannung()) return;
    const std::vector<CVDNFehlerort*>& liste = st.gib_fehlerorte();
    // At medium voltage the first fault location must carry a gib_uwsw() text, otherwise nothing
    // is written; high voltage has no such condition.
    if (st.ist_mittelspannung()) {
        const CVDNFehlerort* erster = st.gib_erster_fehlerort();
        if (!erster || erster->gib_uwsw().isEmpty()) return;
    }
    const CQString FE("Fehlerorte_Stoerungsverlauf");
    // Starts at the first location whose equipment name has more than four characters. Shorter
    // names after that point are kept.
    size_t i = 0;
    while (i < liste.size() && (!liste[i] || liste[i]->gib_betriebsmittelname().size() <= 4)) ++i;
    // Two neighbours share one element, so five locations give three elements, the last with one
    // name. A missing first partner shifts the pairing by one; a missing second leaves its half
    // out.
    while (i < liste.size()) {
        const CVDNFehlerort* fe = liste[i];
        if (!fe) {
            ++i;
            continue;
        }
        w.oeffne_element(FE, CQString("fe_droenmel"));
        text(w, "statnam1", fe->gib_betriebsmittelname());
        text(w, "statken1", fe->gib_betriebsmittelkenn());
        if (i + 1 >= liste.size()) break;
        if (const CVDNFehlerort* zweiter = liste[i + 1]) {
            text(w, "statnam2", zweiter->gib_betriebsmittelname());
            text(w, "statken2", zweiter->gib_betriebsmittelkenn());
        }
        i += 2;
    }
}
