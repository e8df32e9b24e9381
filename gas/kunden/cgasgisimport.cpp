/*
 * Reads fault reports from a GIS table and takes them over as gas faults. gib_TOLVEX_liste turns
 * each accepted row into a CTOLVEXMeldung with its codes resolved; uebernehme_TOLVEX_meldung then
 * forms the key, finds or creates the fault, has schreibe_meldung fill it and saves it. Look-ups
 * and storage go through the function objects in fnachschlag and fablage, which are tested before
 * use, so an unset one gives an empty result. A takeover can be repeated: most values go only into
 * fields still empty, while identity and report state follow the report.
 */
#include "gas/kunden/cgasgisimport.h"

#include "gas/kunden/chuvanto_gasfunktionen.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/cgasschaden.h"

#include "foundation/db/sqltexte.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <utility>

namespace {

// Marks a decimal without a value. It is a whole number that double holds exactly, so comparing
// with == is reliable. CSchreiber::dezimal also expects it from a record's unset field.
constexpr double kKeinWert = 99999999;
// Takes the operator's place in the key when the report yields no operator number.
const char* const kOhneNetzbetreiber = "700460";

QString text(const QSqlQuery& q, int i) { return q.value(i).toString().trimmed(); }
// Null and unreadable text both give 0, so a caller cannot tell a missing value from a real 0.
int ganzzahl(const QSqlQuery& q, int i) { return q.value(i).isNull() ? 0 : q.value(i).toInt(); }
// Null, blank and unreadable values all become kKeinWert and not 0, which would be a valid
// reading. The conversion expects a decimal point: "3.5" gives 3.5, "3,5" gives kKeinWert.
double zahl(const QSqlQuery& q, int i)
{
    const QVariant v = q.value(i);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return kKeinWert;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : kKeinWert;
}

// On failure *wert is left untouched, so the caller's starting value stays.
bool ist_ganzzahl(const QString& s, int* wert = nullptr)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (ok && wert) *wert = v;
    return ok;
}

// Splits at the first or, with letzter, the last separator and drops it. The callers make sure
// that the text contains the separator.
void teile(const QString& text, QChar trenner, bool letzter, QString& vorne, QString& hinten)
{
    const int pos = letzter ? text.lastIndexOf(trenner) : text.indexOf(trenner);
    vorne = text.left(pos).trimmed();
    hinten = text.mid(pos + 1).trimmed();
}

CQString cq(const QString& s) { return CQString(s); }

}  // namespace

namespace gasgis {

// Takes the part before the first underscore: "4711_2" becomes "I4711". Ids that differ only after
// it therefore share one number; an id without an underscore is used whole.
QString gib_tolvex_nr(const QString& id) { return "I" + id.section('_', 0, 0); }

// Each part is followed by a blank, so the result is not empty even without names: it is then two
// blanks.
QString gib_anrufer(const QString& vorname, const QString& name)
{
    return vorname.trimmed() + " " + name.trimmed() + " ";
}

// Anything not listed, including the 0 of a missing value, becomes "1". The 99 also covers 9999,
// which gib_TOLVEX_liste replaces beforehand.
QString gib_meldungsart_code(int anruf_type)
{
    switch (anruf_type) {
    case 14: return "3";
    case 99: return "4";
    case 1:
    case 2:
    case 3:
    case 9: return "2";
    default: return "1";
    }
}

// Moves "1" to "4" down by one and puts "0" at "9", so "3" becomes "2". Other texts pass through
// trimmed; an empty one stays empty, and schreibe_meldung then writes no damage value.
QString kodiere_leitungsschaden(const QString& wert)
{
    const QString w = wert.trimmed();
    if (w == "0") return "9";
    if (w == "1") return "0";
    if (w == "2") return "1";
    if (w == "3") return "2";
    if (w == "4") return "3";
    return w;
}

// A comma takes precedence over a blank. The split is at the first one, so a place name of several
// words stays whole: "12345 Bad Homburg" gives "12345" and "Bad Homburg". Without a separator a
// number counts as the postcode and other text as the place.
void zerlege_melder_ort(const QString& text, QString& plz, QString& ort)
{
    plz.clear();
    ort.clear();
    if (text.contains(',')) return teile(text, ',', false, plz, ort);
    if (text.contains(' ')) return teile(text, ' ', false, plz, ort);
    if (ist_ganzzahl(text))
        plz = text.trimmed();
    else
        ort = text.trimmed();
}

// Splits at the last separator, since the house number stands at the end: "Am Alten Markt 5" gives
// "Am Alten Markt" and "5". Without a separator the whole text is the street.
void zerlege_melder_strasse(const QString& text, QString& strasse, QString& hausnr)
{
    strasse.clear();
    hausnr.clear();
    if (text.contains(',')) return teile(text, ',', true, strasse, hausnr);
    if (text.contains(' ')) return teile(text, ' ', true, strasse, hausnr);
    strasse = text.trimmed();
}

// The range test protects the table of six texts. Stage 3 gives "> 1 <= 5 bar"; a stage outside 0
// to 5 is shown as its number, such as "99 bar".
QString gib_druckstufentext(int stufe)
{
    static const char* const texte[] = {"<= 0.025", "> 0.025 <= 0.1", "> 0.1 <= 1", "> 1 <= 5", "> 5 <= 16", "gr. 16"};
    if (stufe < 0 || stufe > 5) return QString::number(stufe) + " bar";
    return QString(texte[stufe]) + " bar";
}

// An empty result means that the event code says nothing, and schreibe_meldung then leaves the
// field alone. Codes 1, 2, 5 and 11 give "Nein", other numbers "Ja".
QString gib_undichtigkeit(const QString& ereignis)
{
    int wert = 0;
    if (!ist_ganzzahl(ereignis, &wert)) return QString();
    return wert == 1 || wert == 2 || wert == 5 || wert == 11 ? "Nein" : "Ja";
}

}  // namespace gasgis

CGasGisImport::CGasGisImport(SGasGisNachschlag nachschlag, SGasGisAblage ablage)
    : fnachschlag(std::move(nachschlag)), fablage(std::move(ablage))
{
}

// The order of the columns is a contract with gib_TOLVEX_liste, which reads them by position from
// 0 (STATUS) to 76 (ENTSTD_AM_ORT_ZT). A column added in the middle shifts all later ones; 19, 41
// and 49 are not read there but hold their places. The table name is inserted as text, so the
// caller has to check it first.
QString CGasGisImport::gib_anweisung(const QString& tabelle)
{
    return QString("SELECT STATUS, ORT, STRASSE, OPERATOR_NAME, ANRUF_NUMMER, HAUS_NUM, "
                   "ANRUFER_VORNAME, ANRUFER_NAME, BEFUND_TYPE, BEFUND_TEXT, REG_TIME, FIX_TIME, ANRUF_TYPE, "
                   "MONTEUR_NAME, "
                   "ARRIVE_TIME, ALARMSTUFE, STOERUNG_ART, BEMERKUNG, ERGEBNIS, ERLEDIGT_DURCH, "
                   "FEUERWEHR_NAME, FEUERWEHR_ZEIT, MASSNAHMEN, HAE_IN_BETRIEB, LEITUNGSSCHADEN, "
                   "MELDER_ORT, MELDER_STRASSE, NENNWEITE, NOTARZT_NAME, NOTARZT_ZEIT,  "
                   "PERSON1_NAME, PERSON1_ZEIT, PERSON2_NAME, PERSON2_ZEIT, POLIZEI_NAME, POLIZEI_ZEIT, "
                   "ERSTSICHERER, BEHEBUNG_ZEIT, SPUERMETHODE, SPUER_PROZENT, STOERUNG_NAME, STOERUNG_TELEFON, "
                   "KOORDINATION_NAME, KOORDINATION_ZEIT, UNDICHTIGKEIT, URSACHE, WERKSTOFF, "
                   "MODIFIEDDATE, ID, ARRIVE_TIME_CALLZENTR, VERSORG_UNTERBRECH, "
                   "UNTERBRECHUNGSDAUER, DRUCKSTUFE, "
                   "EREIGNIS, STOERUNGSORT, STOERUNG_KOMPONENTE, ANL_TEIL_EIGNER, "
                   "STOERUNG_ANLASS, MOP, EREIGNIS_URSACHE, EREIGNIS_URS_TEXT, DURCHMESSER, BAUJAHR, "
                   "LECK_GROESSE, BAUTEIL, EREIGNIS_URS_DETAIL, ANL_KOMPONENTE, KUND_ANWENDUNG, "
                   "SACHSCHADEN, PERS_SCHADEN, ANZAHL_LV, BETRIEBSDRUCK, ERSTMELDUNG, VERSPAETUNG_URSACHE, "
                   "VERSPAETUNG_ZEIT, "
                   "ENTSTD_ZUW_ZT, ENTSTD_AM_ORT_ZT "
                   "FROM %1 WHERE ( STATISTIK='J' );")
        .arg(tabelle);
}

// Uses a different table set from aufgeloest, with its own numbering: art 5 is the occasion of the
// fault here, but the finding type there.
QString CGasGisImport::uebersetzt(int art, const QString& code) const
{
    return fnachschlag.uebersetzt ? fnachschlag.uebersetzt(art, code) : QString();
}

QString CGasGisImport::aufgeloest(int art, const QString& code) const
{
    return fnachschlag.aufgeloest ? fnachschlag.aufgeloest(art, code) : QString();
}

QString CGasGisImport::name(const QString& code) const
{
    return fnachschlag.namen ? fnachschlag.namen(code) : QString();
}

// A configured reader takes precedence over Qt's own conversion, so a source with its own time
// format can be read without a change here.
CZeitVDN CGasGisImport::lies_zeit(const QVariant& wert) const
{
    if (fnachschlag.zeitleser) return fnachschlag.zeitleser(wert);
    CZeitVDN z;
    z.setze_qdatetime(wert.toDateTime());
    return z;
}

std::vector<CGasNetz*> CGasGisImport::netze(int jahr, const QString& evu, const QString& nc, int stufe) const
{
    return fnachschlag.netze ? fnachschlag.netze(jahr, evu, nc, stufe) : std::vector<CGasNetz*>();
}

// Looks the text up as a place first (mode 1) and then as a district (mode 2). Postcode, operator
// number and nc come from the first hit. If several rows match as a place, the district stays
// empty because it is ambiguous. On failure the operator number stays empty, and the takeover then
// creates a mere message.
void CGasGisImport::bestimme_ort(CTOLVEXMeldung& m, const QString& wert) const
{
    if (wert.isEmpty()) {
        m.fehlertext = "Leerfeld im ORT";
        return;
    }
    auto ortsliste = [&](int modus) {
        return fnachschlag.ortsliste ? fnachschlag.ortsliste(wert, modus) : std::vector<SGasGisOrt>();
    };
    std::vector<SGasGisOrt> orte = ortsliste(1);
    if (!orte.empty()) {
        m.stoer_ort = wert;
        if (orte.size() == 1) m.stoer_ortsteil = orte.front().ortsteil;
    } else {
        orte = ortsliste(2);
        if (orte.empty()) {
            m.fehlertext = QString("ORT (%1) nicht vorhanden").arg(wert);
            return;
        }
        m.stoer_ortsteil = wert;
        m.stoer_ort = orte.front().ort;
    }
    m.stoer_plz = orte.front().plz;
    m.evunummer = orte.front().evunummer;
    m.nc = orte.front().nc;
}

// Needs the report time, operator number and nc already in m, so it runs after bestimme_ort. A
// stage outside 0 to 5 leaves m.mop empty, which later leads to a message without a net. A valid
// stage is kept even if no net is found; the text then announces the consequence.
void CGasGisImport::pruefe_mop(CTOLVEXMeldung& m, const QString& wert) const
{
    if (wert.isEmpty()) {
        m.fehlertext = "Kein MOP angegeben. Nur Meldung wird angelegt";
        return;
    }
    const int stufe = wert.toInt();  // not a number: 0
    if (stufe < 0 || stufe > 5) return;
    m.mop = wert;
    if (netze(m.meldezeit.gib_jahr(), m.evunummer, m.nc, stufe).empty())
        m.fehlertext =
            QString("Kein Netz mit Druckstufe %1. Nur Meldung wird angelegt").arg(gasgis::gib_druckstufentext(stufe));
}

// Returns an empty list after reporting the reason if the connection, the table name or the query
// fails. Rows of status 3 can be left out; a row with an unknown place stays in and carries its
// fehlertext.
std::vector<CTOLVEXMeldung> CGasGisImport::gib_TOLVEX_liste(const QString& tabelle) const
{
    std::vector<CTOLVEXMeldung> liste;
    QSqlDatabase db = fnachschlag.verbindung ? fnachschlag.verbindung() : QSqlDatabase();
    auto fehler = [&](const QString& t) {
        if (fablage.fehler) fablage.fehler(t);
    };
    if (!db.isValid() || !db.isOpen()) {
        fehler("GIS-Datenbank ist nicht verbunden !");
        return liste;
    }
    // The table name comes from a setting: only a plain or schema-qualified
    // name reaches the statement.
    static const QRegularExpression name_muster("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$");
    if (!name_muster.match(tabelle).hasMatch()) {
        fehler(QString("Fehler beim Lesen der Tabelle %1 aus der Datenbank").arg(tabelle));
        return liste;
    }
    const QString anweisung = gib_anweisung(tabelle);
    QSqlQuery q(db);
    // The rows are read once from front to back, so the driver need not keep them for going back.
    q.setForwardOnly(true);
    if (!q.exec(anweisung)) {
        fehler(QString("Fehler beim Lesen der Tabelle %1 aus der Datenbank").arg(tabelle));
        zeige_sql_fehler(q, cq(anweisung), CVADRO_Gasfunktionen::klassen_id(), CQString("gib_TOLVEX_liste"),
                         cq(tabelle));
        return liste;
    }
    // Asked once before the loop, so the same answer holds for the whole list.
    const bool darf_3 = fnachschlag.darf_status_3 && fnachschlag.darf_status_3();
    auto zeit = [this](const QSqlQuery& abfrage, int i) { return lies_zeit(abfrage.value(i)); };
    while (q.next()) {
        if (!q.isValid()) continue;
        CTOLVEXMeldung m;
        m.status = ganzzahl(q, 0);
        if (m.status == 3 && !darf_3) continue;
        m.meldezeit = zeit(q, 10);  // needed by the pressure-stage check
        bestimme_ort(m, text(q, 1));
        m.strasse = text(q, 2);
        m.erfasser = name(text(q, 3));
        m.anruf_nummer = text(q, 4);
        m.haus_num = text(q, 5);
        m.anrufer = gasgis::gib_anrufer(text(q, 6), text(q, 7));
        m.befund_type = aufgeloest(5, text(q, 8));
        m.befund_text = text(q, 9);
        m.fix_time = zeit(q, 11);
        m.anruf_type = ganzzahl(q, 12);
        // Brings both spellings of this call type together, so that gib_meldungsart_code returns
        // "4" for either.
        if (m.anruf_type == 9999) m.anruf_type = 99;
        m.meld_art = aufgeloest(7, gasgis::gib_meldungsart_code(m.anruf_type));
        m.monteur_name = name(text(q, 13));
        m.arrive_time = zeit(q, 14);
        m.alarmstufe = ganzzahl(q, 15);
        // This kind of fault fixes the cause at code "10"; column 45 further down fills the cause
        // only if it is still empty.
        if (text(q, 16) == "3") m.ursache = aufgeloest(6, "10");
        m.bemerkung = text(q, 17);
        m.ergebnis = aufgeloest(1, text(q, 18));
        m.feuerwehr_name = text(q, 20);
        m.feuerwehr_zeit = zeit(q, 21);
        m.massnahmen = aufgeloest(3, text(q, 22));
        m.hae_in_betrieb = aufgeloest(2, text(q, 23));
        m.leitungsschaden = gasgis::kodiere_leitungsschaden(text(q, 24));
        gasgis::zerlege_melder_ort(text(q, 25), m.melder_plz, m.melder_ort);
        gasgis::zerlege_melder_strasse(text(q, 26), m.melder_strasse, m.melder_hausnr);
        const QString nennweite = text(q, 27);
        // Takes a single character other than "0": "3" is kept, "150" and "0" leave the field
        // empty. schreibe_meldung reads an empty value as no damage data.
        if (nennweite.size() == 1 && nennweite != "0") m.nennweite = nennweite;
        m.notarzt_name = text(q, 28);
        m.notarzt_zeit = zeit(q, 29);
        m.person1_name = text(q, 30);
        m.person1_zeit = zeit(q, 31);
        m.person2_name = text(q, 32);
        m.person2_zeit = zeit(q, 33);
        m.polizei_name = text(q, 34);
        m.polizei_zeit = zeit(q, 35);
        m.erstsicherer = name(text(q, 36));
        m.behebung_zeit = zeit(q, 37);
        m.spuermethode = aufgeloest(4, text(q, 38));
        m.spuer_prozent = zahl(q, 39);
        m.stoerung_name = text(q, 40);
        m.koordination_name = name(text(q, 42));
        m.koordination_zeit = zeit(q, 43);
        m.undichtigkeit = aufgeloest(2, text(q, 44));
        // Comes after the fixed cause from column 16, which takes precedence.
        if (m.ursache.isEmpty()) m.ursache = aufgeloest(6, text(q, 45));
        m.werkstoff = text(q, 46);
        m.modifieddate = zeit(q, 47);
        m.gis_id = text(q, 48);
        m.tolvex_nr = gasgis::gib_tolvex_nr(m.gis_id);
        const QString unterbrochen = text(q, 50);
        m.versorgung_unterbrochen = unterbrochen == "J" || unterbrochen == "j";
        m.unterbrechungsdauer = zahl(q, 51);
        m.druckstufe = ganzzahl(q, 52);
        m.ereignis = text(q, 53);
        m.stoerungsort = text(q, 54);
        m.stoerung_komponente = text(q, 55);
        m.anl_teil_eigner = text(q, 56);
        m.stoerung_anlass = text(q, 57);
        pruefe_mop(m, text(q, 58));
        m.ereignis_ursache = text(q, 59);
        m.ereignis_urs_text = text(q, 60);
        m.durchmesser = ganzzahl(q, 61);
        m.baujahr = ganzzahl(q, 62);
        m.leck_groesse = text(q, 63);
        m.bauteil = text(q, 64);
        m.ereignis_urs_detail = text(q, 65);
        m.anl_komponente = text(q, 66);
        m.kund_anwendung = text(q, 67);
        m.sachschaden = text(q, 68);
        m.pers_schaden = text(q, 69);
        m.anzahl_lv = ganzzahl(q, 70);
        m.betriebsdruck = zahl(q, 71);
        m.erstmeldung = text(q, 72);
        const QString verspaetung = text(q, 73);
        // An empty code is not looked up, so the field stays empty and schreibe_meldung skips the
        // remark.
        m.verspaetung_ursache = verspaetung.isEmpty() ? QString() : uebersetzt(7, verspaetung);
        m.verspaetung_zeit = zeit(q, 74);
        // If the fitter was also the first to secure the place, column 75 replaces the repair time
        // read from column 37.
        if (m.monteur_name == m.erstsicherer) m.behebung_zeit = zeit(q, 75);
        m.entstd_am_ort_zt = zeit(q, 76);
        m.statistikrelevant = true;

        // Leaves out finished reports that are already taken over. A loaded fault decides by its
        // own status: below 3, for example, the row stays in the list so that the fault can be
        // brought up to date. Only if none is loaded does the stored number decide.
        if (m.status == 3) {
            const int jahr = m.meldezeit.gib_jahr();
            CGasStoerung* geladen =
                fablage.geladene ? fablage.geladene(jahr, m.evunummer, m.tolvex_nr) : nullptr;
            if (geladen) {
                if (geladen->gib_uint(e_gs_i_TOLVEX_status, true) == 3) continue;
            } else if (fablage.ist_vorhanden && fablage.ist_vorhanden(jahr, m.tolvex_nr)) {
                continue;
            }
        }
        liste.push_back(m);
    }
    return liste;
}

namespace {

// Writes the report's values; into an existing record only where the
// record holds no value yet, so that a repeated takeover keeps the user's
// edits.
class CSchreiber {
public:
    // Holds a reference, so the writer must not outlive the record.
    CSchreiber(CSektorDatensatz& daten, bool bestehend) : fd(daten), fbestehend(bestehend) {}

    // An empty string counts as no value; with an existing record "A" stays "A" whatever the
    // report says.
    void text(int spalte, const QString& wert)
    {
        if (!fbestehend || fd.gib_string(spalte).isEmpty()) fd.setze_string(spalte, cq(wert));
    }
    // The test is for the unset mark and not for 0, so a 0 already stored counts as a value and
    // stays.
    void zahl(int spalte, int wert)
    {
        if (!fbestehend || fd.gib_uint(spalte, true) == CSektorDatensatz::kNichtGesetzt) fd.setze_uint(spalte, wert);
    }
    // The comparison works because an unset decimal is read back as kKeinWert. Writing kKeinWert
    // leaves the field without a value.
    void dezimal(int spalte, double wert)
    {
        if (!fbestehend || fd.gib_double(spalte) == kKeinWert) fd.setze_double(spalte, wert);
    }
    void zeit(int spalte, const CZeitVDN& wert)
    {
        if (!fbestehend || fd.gib_zeit(spalte).ist_ungueltig()) fd.setze_zeit(spalte, wert);
    }
    // An existing record's marks are only ever raised.
    void ja_nein(int spalte, bool wert)
    {
        if (!fbestehend || wert) fd.setze_bool(spalte, wert);
    }
    bool bestehend() const { return fbestehend; }

private:
    CSektorDatensatz& fd;
    bool fbestehend;
};

}  // namespace

// Fills the fault from the report in one fixed order. What goes through w respects existing
// values; direct calls on s either follow the report or repeat the same test by hand. The net must
// be assigned beforehand, since several marks depend on it.
void CGasGisImport::schreibe_meldung(const CTOLVEXMeldung& m, CGasStoerung& s, bool bestehend) const
{
    CSchreiber w(s, bestehend);
    const CGasSchluessel& schluessel = s.gib_schluessel();
    // identity, origin and the report's own state follow the report always
    s.setze_string(e_gs_s_nummer, cq(m.tolvex_nr));
    s.setze_string(e_gs_s_TOLVEX_schluessel, cq(m.tolvex_nr));
    s.setze_uint(e_gs_i_jahr, schluessel.gib_jahr());
    s.setze_string(e_gs_s_evunummer, schluessel.gib_evunummer());
    s.setze_uint(e_gs_i_TOLVEX_status, m.status);
    s.setze_zeit(e_gs_v_TOLVEX_moddate, m.modifieddate);
    if (fablage.anwender) s.setze_string(e_gs_s_aktuellanwender, cq(fablage.anwender()));
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    s.setze_zeit(e_gs_v_aktuelldatum, jetzt);
    w.text(e_gs_s_ersteller, m.erfasser);
    w.zeit(e_gs_v_erstelldatum, m.meldezeit);

    // Ensures that there is a damage entry, which the pipe damage code is written to further down.
    if (!s.gib_ersten_schaden()) s.neuer_schaden(true);

    w.text(e_gs_s_stoer_ort, m.stoer_ort);
    if (!m.stoer_ortsteil.isEmpty()) w.text(e_gs_s_stoer_ortsteil, m.stoer_ortsteil);
    w.text(e_gs_s_stoer_plz, m.stoer_plz);
    w.text(e_gs_s_KC, m.nc);
    w.text(e_gs_s_stoer_strasse, m.strasse);
    w.text(e_gs_s_meld_erfasser, m.erfasser);
    w.text(e_gs_s_meld_telefon, m.anruf_nummer);
    w.text(e_gs_s_stoer_hausnr, m.haus_num);
    w.text(e_gs_s_meld_name, m.anrufer);
    w.text(e_gs_s_stoerung, m.befund_type);
    w.zeit(e_gs_v_meld_zeit, m.meldezeit);
    w.zeit(e_gs_v_ta, m.meldezeit);
    w.zeit(e_gs_v_wl_um1, m.meldezeit);
    w.zeit(e_gs_v_wl_um10, m.fix_time);
    w.text(e_gs_s_meld_inhalt, QString::number(m.anruf_type));
    w.text(e_gs_s_meld_art, m.meld_art);
    w.text(e_gs_s_wl_an3, m.monteur_name);
    w.zeit(e_gs_v_wl_um2, m.arrive_time);
    w.text(e_gs_s_meld_alarmstufe, QString::number(m.alarmstufe));
    w.text(e_gs_s_ergebnis, m.ergebnis);
    w.text(e_gs_s_wl_an6, m.feuerwehr_name);
    w.zeit(e_gs_v_wl_um6, m.feuerwehr_zeit);
    w.text(e_gs_s_massnahme, m.massnahmen);
    w.text(e_gs_s_HAE, m.hae_in_betrieb);
    w.text(e_gs_s_meld_plz, m.melder_plz);
    w.text(e_gs_s_meld_ort, m.melder_ort);
    w.text(e_gs_s_meld_strasse, m.melder_strasse);
    w.text(e_gs_s_meld_hausnr, m.melder_hausnr);
    w.text(e_gs_s_unw, m.nennweite);
    w.text(e_gs_s_wl_an7, m.notarzt_name);
    w.zeit(e_gs_v_wl_um7, m.notarzt_zeit);
    w.text(e_gs_s_wl_an8, m.person1_name);
    w.zeit(e_gs_v_wl_um8, m.person1_zeit);
    w.text(e_gs_s_wl_an9, m.person2_name);
    w.zeit(e_gs_v_wl_um9, m.person2_zeit);
    w.text(e_gs_s_wl_an5, m.polizei_name);
    w.zeit(e_gs_v_wl_um5, m.polizei_zeit);
    w.text(e_gs_s_wl_an1, m.erstsicherer);
    w.text(e_gs_s_wl_an2, m.erstsicherer);
    w.zeit(e_gs_v_wl_um3, m.behebung_zeit);
    w.text(e_gs_s_spuermethode, m.spuermethode);
    w.dezimal(e_gs_d_spuerwert, m.spuer_prozent);
    w.text(e_gs_s_stoer_name, m.stoerung_name);
    w.text(e_gs_s_wl_an4, m.koordination_name);
    w.zeit(e_gs_v_wl_um4, m.koordination_zeit);
    w.text(e_gs_s_undichtigkeit, m.undichtigkeit);
    w.text(e_gs_s_ursache, m.ursache);
    w.zeit(e_gs_v_wl_um13, m.entstd_am_ort_zt);
    w.ja_nein(e_gs_b_Statistikrelevant, m.statistikrelevant);
    // Texts with accessors of their own have no column number for CSchreiber, so the rule of
    // keeping existing values is spelled out here and for similar fields below.
    if (!bestehend || s.gib_meldetext().isEmpty()) s.setze_meldetext(cq(m.befund_text));
    if (!bestehend || s.gib_bemerkung().isEmpty()) s.setze_bemerkung(cq(m.bemerkung));

    if (CGasSchaden* ort = s.gib_ersten_schaden(); ort && !m.leitungsschaden.isEmpty()) {
        CSchreiber o(*ort, bestehend);
        o.text(e_go_s_su, m.leitungsschaden);
    }

    // Both details are required; a nominal width without a material does not count as damage data.
    const bool schadensangaben = !m.nennweite.isEmpty() && !m.werkstoff.isEmpty();
    // the marks are raised on an existing record, never cleared
    if (schadensangaben)
        s.setze_string(e_gs_s_us, CQString("1"));
    else
        w.text(e_gs_s_us, "0");
    // The mark needs a net, so a mere message does not get it here.
    if (schadensangaben && s.gib_netz()) w.ja_nein(e_gs_b_DVGWrelevant, true);
    w.text(e_gs_s_material, uebersetzt(6, m.werkstoff));

    const QString ereignis = uebersetzt(2, m.ereignis);
    if (!bestehend || s.gib_unfallart().isEmpty()) s.setze_unfallart(cq(ereignis), false);
    const QString undicht = gasgis::gib_undichtigkeit(m.ereignis);
    // Second source for the same field: in a new record the event's verdict replaces the value
    // written above, in an existing one it fills the field only if that is still empty. Event "5"
    // gives "Nein".
    if (!undicht.isEmpty()) w.text(e_gs_s_undichtigkeit, undicht);

    // Place "4" has the fixed code 98; otherwise the component is translated.
    const QString ort = m.stoerungsort == "4" ? QString("98") : uebersetzt(1, m.stoerung_komponente);
    if (!bestehend || s.gib_stoerungsort().isEmpty()) s.setze_stoerungsort(cq(ort), false);
    // The rating uses the pair from the report, even where the record kept other values entered by
    // the user.
    if (!ereignis.isEmpty() && !ort.isEmpty() && s.bewerte_unfallart_ort(cq(ereignis), cq(ort)) == 1)
        w.ja_nein(e_gs_b_DVGWrelevant, true);

    const QString anlass = uebersetzt(5, m.stoerung_anlass);
    if (!bestehend || s.gib_anlass().isEmpty()) s.setze_anlass(cq(anlass), false);
    if (m.stoerung_anlass == "4") {
        s.setze_bool(e_gs_s_hg, true);
        s.setze_string(e_gs_s_hg, CQString("1"));
    }

    QString eursache = uebersetzt(3, m.ereignis_ursache);
    // These two results are too coarse, so the detail column is translated with its own table
    // instead.
    if (eursache == "3" || eursache == "6") eursache = uebersetzt(4, m.ereignis_urs_detail);
    if (!bestehend || s.gib_ereignisursache().isEmpty()) s.setze_ereignisursache(cq(eursache), true);
    if (!bestehend || s.gib_bauteil().isEmpty()) s.setze_bauteil(cq(m.bauteil), true);

    // The class derived from the diameter is stored beside the raw figure in e_gs_i_dn; the year
    // of construction is handled the same way below.
    if (!bestehend || s.gib_nominaldurchmesser().isEmpty())
        s.setze_nominaldurchmesser(CGasStoerung::gib_dn_klasse(m.durchmesser, s.ist_stoerort_1_8()), true);
    w.zahl(e_gs_i_dn, m.durchmesser);
    if (!bestehend || s.gib_baujahr().isEmpty())
        s.setze_baujahr(CGasStoerung::gib_baujahr_klasse(m.baujahr), true);
    w.zahl(e_gs_i_ubj, m.baujahr);

    w.text(e_gs_s_leckage, m.leck_groesse);
    int zahlwert = 0;
    // An empty field writes nothing, so that no 0 is recorded where the report is silent.
    if (!m.pers_schaden.isEmpty()) w.zahl(e_gs_i_uva, m.pers_schaden.toInt());
    w.dezimal(e_gs_d_druck, m.betriebsdruck);
    // The stored value is one lower than the report's: "3" becomes "2". 0 and text that is not a
    // number write nothing.
    if (ist_ganzzahl(m.mop, &zahlwert) && zahlwert > 0) w.text(e_gs_s_mop, QString::number(zahlwert - 1));
    w.ja_nein(e_gs_b_schaden, m.sachschaden == "J");
    if (m.erstmeldung == "1" || m.erstmeldung == "2") w.text(e_gs_s_erstmeldung, m.erstmeldung);

    if (!m.verspaetung_ursache.isEmpty() && (!bestehend || s.gib_bemerkung_30minuten().isEmpty()))
        s.setze_bemerkung_30minuten(cq(m.verspaetung_ursache));
    if (!m.verspaetung_zeit.ist_ungueltig()) w.zeit(e_gs_v_wl_um12, m.verspaetung_zeit);

    // Reads the address back from the record and not from m, so an address the user has corrected
    // decides. It therefore has to follow the address fields above.
    if (s.ist_gasgeruch() && fnachschlag.teilnetz_nr)
        w.text(e_gs_s_teilnetz_nr,
               fnachschlag.teilnetz_nr(s.gib_schluessel().gib_jahr(), s.gib_string(e_gs_s_stoer_plz),
                                       s.gib_string(e_gs_s_stoer_ort), s.gib_string(e_gs_s_stoer_ortsteil)));

    if (m.versorgung_unterbrochen) {
        s.setze_string(e_gs_s_re, CQString("1"));
        // Remembered before a stage is created, because afterwards the two cases could no longer
        // be told apart.
        const bool hatte_stufe = s.gib_versorgungsstufe(1) != nullptr;
        CGasVersorgungsstufen* stufe = hatte_stufe ? s.gib_versorgungsstufe(1) : s.neue_versorgungsstufe(true);
        if (stufe) {
            // a stage the user already had is left as it is
            CSchreiber v(*stufe, bestehend && hatte_stufe);
            CZeitVDN ende = m.meldezeit;
            // The duration is in minutes: 90.5 adds 5430 seconds to the report time. If it is
            // unknown, the end stays equal to the start.
            if (m.unterbrechungsdauer != kKeinWert)
                ende.addiere_sekunden(static_cast<int>(std::trunc(m.unterbrechungsdauer * 60)));
            v.zeit(e_gv_v_tva, m.meldezeit);
            v.zeit(e_gv_v_tve, ende);
            v.zahl(e_gv_i_kg, 1);
            v.zahl(e_gv_i_lv, m.anzahl_lv);
            v.ja_nein(e_gv_b_relevant, true);
        }
        // As with the other mark, a net is required.
        if (s.gib_netz()) w.ja_nein(e_gs_b_BNArelevant, true);
        s.setze_string(e_gs_s_us, CQString("1"));
    } else {
        // Goes through w, so an interruption already recorded in an existing fault is not reset.
        w.text(e_gs_s_re, "0");
    }
}

// Returns the fault taken over, or null if none could be created or read. A failed save at the end
// is reported but still returns the fault. A new fault goes to the aufnehmen hook and is deleted
// here only when creating it in the database fails.
CGasStoerung* CGasGisImport::uebernehme_TOLVEX_meldung(const CTOLVEXMeldung& m) const
{
    auto fehler = [&](const QString& t) {
        if (fablage.fehler) fablage.fehler(t);
    };
    const int jahr = m.meldezeit.gib_jahr();
    // Without a year no key can be formed, so the report is refused before anything is created.
    if (jahr == 0) {
        fehler(QString("Achtung: Jahr kann nicht ermittelt werden (ID = %1). Störung kann nicht angelegt werden!")
                   .arg(m.tolvex_nr));
        return nullptr;
    }
    // Starts with the key of a mere message, stage 99. It is replaced below only if both operator
    // number and pressure stage are known.
    CGasSchluessel schluessel(99, cq(m.evunummer.isEmpty() ? QString(kOhneNetzbetreiber) : m.evunummer),
                              CQString(" Meldung"), jahr);
    CGasNetz* netz = nullptr;
    if (!m.evunummer.isEmpty() && !m.mop.isEmpty()) {
        const int stufe = m.mop.toInt();
        schluessel = CGasSchluessel(stufe, cq(m.evunummer), CQString(""), jahr);
        const std::vector<CGasNetz*> gefunden = netze(jahr, m.evunummer, m.nc, stufe);
        // If several nets match, the first one is taken and its number completes the key. Without
        // a match netz stays null, and the marks that need a net are not set on that ground.
        if (!gefunden.empty()) {
            netz = gefunden.front();
            schluessel.setze_netznummer(netz->gib_nummer());
        } else {
            fehler(QString("Achtung: Kein Netz mit Druckstufe %1 für GVU %2 vorhanden (ID = %3). Keine Störung, "
                           "nur eine Meldung wird angelegt")
                       .arg(gasgis::gib_druckstufentext(stufe), m.evunummer, m.tolvex_nr));
        }
    }

    CGasStoerung* s = nullptr;
    bool neu = false;
    // An unset hook counts as not stored, which leads to a new fault.
    if (!fablage.ist_vorhanden || !fablage.ist_vorhanden(jahr, m.tolvex_nr)) {
        s = new CGasStoerung(schluessel);
        s->setze_nummer(cq(m.tolvex_nr));
        neu = true;
    } else {
        // An object already loaded is preferred to reading, so that one fault does not exist twice
        // in memory with different values.
        s = fablage.geladene ? fablage.geladene(jahr, QString(schluessel.gib_evunummer()), m.tolvex_nr) : nullptr;
        if (!s) {
            QString lesefehler;
            s = fablage.lies ? fablage.lies(schluessel, m.tolvex_nr, lesefehler) : nullptr;
            // A read error ends the takeover before any value is written; the result of the read
            // is passed back as it came.
            if (!lesefehler.isEmpty()) {
                fehler(lesefehler);
                return s;
            }
            if (!s) {
                fehler(QString("Fehler beim Lesen der Störung %1").arg(m.tolvex_nr));
                return nullptr;
            }
        }
    }
    // Must come before schreibe_meldung, which asks the fault for its net when it sets the
    // relevance marks.
    if (netz) {
        s->setze_uint(e_gs_g_netzid, netz->gib_id());
        s->setze_netz(netz);
    }
    schreibe_meldung(m, *s, !neu);

    if (neu) {
        // Entered in the list before it is created in the database. If that fails, the entry has
        // to be removed before the delete, or the list would keep a pointer to a destroyed object.
        if (fablage.aufnehmen) fablage.aufnehmen(s);
        const QString anlegefehler = fablage.anlegen ? fablage.anlegen(*s) : QString();
        if (!anlegefehler.isEmpty()) {
            const QString t =
                QString("Fehler beim Speichern der Störung %1 in Datenbank: %2").arg(QString(s->gib_name()), anlegefehler);
            fehler(t);
            if (fablage.kritisch) fablage.kritisch(t);
            if (fablage.entfernen) fablage.entfernen(s);
            delete s;
            return nullptr;
        }
        s->setze_schreibschutz(false);
    }
    s->setze_protokollart(6);
    // Runs for new and existing faults alike, since creating alone does not cover a fault that was
    // already there. An empty text means success.
    const QString sicherfehler = fablage.sichern ? fablage.sichern(*s) : QString();
    if (!sicherfehler.isEmpty())
        fehler(QString("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(QString(s->gib_name()), sicherfehler));
    return s;
}
