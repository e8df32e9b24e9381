/*
 * Imports a customer's supply interruptions from a workbook in stages: first the station ids, then
 * all interruption rows into memory, and only after Excel is closed the networks, faults and
 * supply stages. A row finds or creates its network, joins the fault of the same number within the
 * run and adds at most one supply stage. The run owns its faults until the saving step hands them
 * to the list of loaded faults, replacing loaded ones of the same key. The parsing helpers at the
 * end work on plain texts and touch no shared data.
 */
#include "zevav/master/imports/cmisc.h"

#include "zevav/master/lookups/zobrel_view_vu.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QDateTime>

#include <map>
#include <memory>
#include <vector>

namespace vu_excel {

namespace {

const char* const BLATT_KENNUNGEN = "idstationen";
const char* const EVU = "XUEV0124";
const char* const ANWENDER = "EXCELimport";
// Row 1 holds the headings, which lauf checks before it reads on.
constexpr int ERSTE_ZEILE = 2;
constexpr int SPALTEN = 12;
constexpr int SPALTEN_KENNUNG = 5;

QString tr_m(const char* text) { return QCoreApplication::translate("Cmisc", text); }

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }
void warnung(const QString& text) { CQCat::gib_instanz()->warn(CQString(text)); }

// Key settings of a known network as plain numbers; netz_zur_zeile casts them to the enums of the
// key.
struct SVorlage {
    int spgruppe, sternpunkt;
    const char* evunummer;
    int netzart, erdschluss, schema;
};

// Keyed by the numbers that netznummer returns. "00001" has no entry, so such a network keeps the
// defaults of a fresh key. "03" and "04" share a voltage group and differ in the network type.
const std::map<QString, SVorlage>& vorlagen()
{
    static const std::map<QString, SVorlage> v = {
        {QStringLiteral("01"), {1, 2, EVU, 1, 1, 3}}, {QStringLiteral("02"), {2, 2, "0390", 1, 1, 1}},
        {QStringLiteral("03"), {3, 2, EVU, 1, 2, 3}}, {QStringLiteral("04"), {3, 2, EVU, 0, 2, 3}},
        {QStringLiteral("11"), {5, 2, EVU, 0, 2, 3}}, {QStringLiteral("22"), {6, 3, EVU, 0, 0, 3}},
    };
    return v;
}

// The cells of one row from column 1; false at a failed read (reported).
class CLeser {
public:
    explicit CLeser(CQExcel& excel) : fexcel(excel)
    {
        // An error text that is already there belongs to an earlier call and must not be taken for
        // a failed read.
        fbekannt = excel.hat_fehler() ? QString(excel.gib_fehlertext()) : QString();
    }
    // The facade keeps its last error: a read failed when its text changed.
    bool zelle(int r, int c, QString& text)
    {
        // Trimmed, so a cell of blanks counts as empty and ends the table when it stands in column
        // 1.
        text = QString(fexcel.lese_zelle(r, c)).trimmed();
        if (!fexcel.hat_fehler()) return true;
        const QString f = fexcel.gib_fehlertext();
        if (f == fbekannt) return true;
        // The new text becomes the one to compare with, so that the next read is not blamed for
        // this error.
        fbekannt = f;
        fehler(QStringLiteral("Lesefehler in Zeile %1 Spalte %2").arg(r).arg(c));
        return false;
    }
    // Columns 1 to n; an empty column 1 reads nothing more.
    bool zeile(int r, int n, QStringList& zellen)
    {
        // The result true does not mean a full row: at the end of the table zellen holds one empty
        // text. Callers therefore test the first cell before they use the others.
        zellen.clear();
        for (int c = 1; c <= n; ++c) {
            QString t;
            if (!zelle(r, c, t)) return false;
            zellen << t;
            if (c == 1 && t.isEmpty()) return true;
        }
        return true;
    }

private:
    // Only referenced: the reader must not outlive the workbook object.
    CQExcel& fexcel;
    QString fbekannt;
};

// Empty text: unset; false when the text does not parse.
bool zeit(const QString& text, CZeitVDN& z)
{
    if (text.isEmpty()) return true;
    try {
        // Parsed into a local value so that z keeps its old content when the text is refused,
        // whether by an exception or by an invalid result.
        CZeitVDN t;
        t.setze_text(CQString(text));
        if (t.ist_ungueltig()) return false;
        z = t;
        return true;
    } catch (const CFehlerBasis&) {
        return false;
    }
}

// The way back from a network to the voltage text of the station sheet. Group 3 covers 30 and 45,
// which only the network number tells apart. Other groups give an empty text, which matches just
// the station entries without a voltage.
QString spannung_der_gruppe(int spgruppe, const QString& netz_nr)
{
    switch (spgruppe) {
    case 1: return QStringLiteral("10");
    case 2: return QStringLiteral("20");
    case 3: return netz_nr == QLatin1String("03") ? QStringLiteral("30") : QStringLiteral("45");
    case 5: return QStringLiteral("110");
    case 6: return QStringLiteral("220");
    default: return QString();
    }
}

// Year, company number, voltage group and network number decide; the remaining settings of the key
// are not compared.
CNetzZeiger finde_netz(const CSchluessel& k)
{
    for (const CNetzZeiger& n : gib_netze_nach_jahr()) {
        if (!n) continue;
        const CSchluessel& s = n->gib_schluessel_wert();
        if (s.jahr == k.jahr && s.evunummer == k.evunummer && s.spgruppe == k.spgruppe && s.netz_nr == k.netz_nr)
            return n;
    }
    return nullptr;
}

bool ist_netz_gespeichert(const CSchluessel& k)
{
    if (!CSessionVars::gib_instanz().ist_client_modus()) return CImport::istNetzVorhanden(k);
    bool vorhanden = false;
    // A request that fails counts as "not stored".
    return CDatenFassade::gib_instanz().istNetzVorhanden(k, vorhanden) && vorhanden;
}

// Gives an empty text on success. The network itself is not returned; the caller looks it up again
// among the loaded ones.
CQString lies_netz(const CSchluessel& k)
{
    bool gesperrt = false;
    bool geaendert = false;
    return CSessionVars::gib_instanz().ist_server_modus()
               ? CImport::o2_server_LeseNetz(k, CZeitVDN(), false, gesperrt, geaendert)
               : CImport::LeseNetz(k, CZeitVDN(), false, gesperrt, geaendert);
}

// State of one import run. lauf drives the others: lies_kennungen fills the station ids,
// netz_zur_zeile and uebernimm work row by row, speichere ends the run.
class CLauf {
public:
    void lauf(const CQString& mappe, const CQString& blatt);

private:
    void lies_kennungen(CLeser& leser);
    CNetzZeiger netz_zur_zeile(const SZeile& z);
    void uebernimm(const SZeile& z, int r, const CNetzZeiger& netz, CZOBREL_view_vu& sicht);
    void speichere();

    std::vector<CStationsKennung> fkennungen;
    // Owned by the run until speichere passes the faults on; the rows of one fault find each other
    // here.
    std::vector<CStoerung*> fstoerungen;
    // Rows for which a network was found or created.
    int fmit_netz = 0;
    // Stages really added; lower than fmit_netz when rows repeat a stage.
    int fstufen = 0;
};

void CLauf::lies_kennungen(CLeser& leser)
{
    int r = 1;
    // Starts at row 1, unlike the interruption sheet. A failed read ends the list like an empty
    // first cell does; the ids read up to then are used and the import goes on.
    for (;; ++r) {
        QStringList zellen;
        if (!leser.zeile(r, SPALTEN_KENNUNG, zellen) || zellen.first().isEmpty()) break;
        fkennungen.push_back(deute_kennung(zellen));
    }
    info(QStringLiteral(" gelesene Stationen: %1").arg(r));
}

// Tries the loaded networks first, then the database, and creates the network last. A null result
// makes lauf stop taking over rows.
CNetzZeiger CLauf::netz_zur_zeile(const SZeile& z)
{
    CSchluessel k;
    k.jahr = static_cast<uint32_t>(z.jahr);
    k.netz_nr = CQString(z.netz_nr);
    const auto v = vorlagen().find(z.netz_nr);
    if (v != vorlagen().end()) {
        k.evunummer = CQString(v->second.evunummer);
        k.spgruppe = static_cast<ESpannungsgruppe>(v->second.spgruppe);
        k.netzart = static_cast<ENetzart>(v->second.netzart);
        k.sternpunkt = static_cast<ESternpunkt>(v->second.sternpunkt);
        k.erdschluss = static_cast<EErdschlusserfassung>(v->second.erdschluss);
    }
    CNetzZeiger netz = finde_netz(k);
    // Stored but not loaded: reading brings it among the loaded networks, hence the second
    // finde_netz with the same key.
    if (!netz && mit_datenbank() && ist_netz_gespeichert(k)) {
        const CQString text = lies_netz(k);
        if (text.isEmpty())
            netz = finde_netz(k);
        else
            warnung(tr_m("Netz %1 kann NICHT aus Datenbank gelesen werden: %2")
                        .arg(QString(gib_spannung_text_kv(k.spgruppe)), QString(text)));
    }
    const QString label = QStringLiteral("%1 %2 %3 %4").arg(z.jahr).arg(QLatin1String(EVU)).arg(0).arg(z.netz_nr);
    if (!netz) {
        std::shared_ptr<CGGDatensatz> neu;
        // neuesNetz reports trouble by exception; neu then stays empty and the function returns
        // null.
        try {
            neu = CGGDatensaetze::neuesNetz(k);
        } catch (const CFehlerBasis&) {
            fehler(QStringLiteral("Fehler beim Anlegen des Netzes"));
        }
        if (neu) {
            neu->setze_schema(z.netz_nr == QLatin1String("02") ? 1u : 3u);
            neu->setze_zeitersteaenderung(CZeitVDN(QDateTime::currentDateTime()));
            neu->setze_userersteaenderung(CQString(ANWENDER));
            neu->setze_schreibschutz(false);
            neu->setze_iddatenbank(-1);
            bool ok = false;
            // The voltage text may carry a decimal comma: "10,5" is stored as 10.5. Text that is
            // no number leaves the network value unset.
            const double kv = QString(z.spannung).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok) neu->setze_vdn_netzwert(0, kv);
            // Trouble with the database is only reported; the new network still serves the rows of
            // this run.
            if (mit_datenbank()) {
                const CQString text = CImport::schreibeNeuesNetz(neu, true);
                if (!text.isEmpty())
                    warnung(tr_m("Netz %1 kann NICHT in Datenbank angelegt werden: %2")
                                .arg(QString(gib_spannung_text_kv(k.spgruppe)), QString(text)));
                const CQString schreiben = CImport::schreibeNetz(neu, false, true);
                if (!schreiben.isEmpty()) fehler(schreiben);
            }
            info(QStringLiteral("Netz angelegt: %1").arg(label));
            netz = neu;
        }
    }
    if (!netz) fehler(QStringLiteral("Netz nicht gefunden: %1").arg(label));
    return netz;
}

// Only the first row of a fault sets its cause, location and creation data. Later rows with the
// same number and network do no more than add a stage.
void CLauf::uebernimm(const SZeile& z, int r, const CNetzZeiger& netz, CZOBREL_view_vu& sicht)
{
    const CSchluessel& nk = netz->gib_schluessel_wert();
    CStoerung* s = nullptr;
    for (CStoerung* kandidat : fstoerungen) {
        const CSchluessel& k = kandidat->schluessel();
        // The number alone is not enough: the same number in two networks makes two faults.
        if (k.netz_nr == nk.netz_nr && k.evunummer == nk.evunummer && k.jahr == nk.jahr &&
            QString(kandidat->gib_o()) == z.nummer) {
            s = kandidat;
            break;
        }
    }
    if (!s) {
        s = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(nk.spgruppe));
        s->setze_schluessel(nk);
        s->setze_gg(netz);
        s->setze_userersteaenderung(CQString(ANWENDER));
        // An empty cell means the current time. A text that cannot be read is reported and leaves
        // the time unset, which is why the value is cleared before parsing.
        CZeitVDN erstellt(QDateTime::currentDateTime());
        if (!z.erstellt.isEmpty()) {
            erstellt = CZeitVDN();
            if (!zeit(z.erstellt, erstellt))
                fehler(QStringLiteral("Falsches Zeitformat in 'Erstellt_am' Zeile %1 :%2:").arg(r).arg(z.erstellt));
        }
        s->setze_zeitersteaenderung(erstellt);
        s->setze_o(CQString(z.nummer));
        s->setze_anlass(anlass_code(z.anlass).toStdString(), true);
        s->setze_unterbrechung(1);
        // Entered at once, so from here on the run owns the fault and following rows find it.
        fstoerungen.push_back(s);
        s->setze_schreibschutz(false);
        bool anlass50 = false;
        // Needs the finished fault, since one code depends on its capture mode.
        const QString ort = fehlerort_code(z.fehlerort, s->gib_erfassungsmodus(), anlass50);
        s->neuer_fehlerort(true)->setze_vdn_code(ort.toStdString(), true);
        // Comes after the cause of column 6 on purpose of order: the location code has the last
        // word and replaces it.
        if (anlass50) s->setze_anlass("50", true);
    }

    QString kennung;
    double leistung = KEIN_WERT;
    int kunden = KEIN_WERT;
    // The station view is asked first; the sheet "idstationen" only helps out when the view gives
    // no id. The entries are used in the order id, power, customers.
    const QList<CQString> werte =
        sicht.gib_stationskennung_liste(CQString(z.spannung), CQString(z.stationsname), CQString(z.stationsnummer));
    if (werte.size() >= 3 && !werte.at(0).isEmpty()) {
        kennung = werte.at(0);
        bool ok = false;
        const int k = QString(werte.at(2)).toInt(&ok);
        if (ok) kunden = k;
        double p = QString(werte.at(1)).toDouble(&ok);
        // Tried with a decimal point first, then with the comma turned into one.
        if (!ok) p = QString(werte.at(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // The view's figure is scaled down by a thousand, 630 becoming 0.63, whereas the sheet's
        // figure is taken as it stands.
        if (ok) leistung = p * 0.001;
    } else {
        const QString station = z.stationsname + QLatin1Char(' ') + z.stationsnummer;
        const QString spannung = spannung_der_gruppe(static_cast<int>(nk.spgruppe), QString(nk.netz_nr));
        for (const CStationsKennung& e : fkennungen) {
            // Name and number joined by a blank must equal the sheet text exactly; an entry
            // without voltage fits any network.
            if (e.fstation != station || !(e.fspannung.isEmpty() || e.fspannung == spannung)) continue;
            kennung = e.fkennung;
            // The first fitting entry ends the search even if its id is empty; power and customers
            // then stay unset.
            if (!kennung.isEmpty()) {
                leistung = e.fleistung;
                kunden = e.fkunden;
            }
            break;
        }
    }

    // A time that cannot be read is reported and stays unset; the row still gets its stage.
    CZeitVDN beginn, ende;
    if (!zeit(z.beginn, beginn))
        fehler(QStringLiteral("Falsches Zeitformat in 'Beginn' Zeile %1 :%2:").arg(r).arg(z.beginn));
    if (!zeit(z.ende, ende)) fehler(QStringLiteral("Falsches Zeitformat in 'Ende' Zeile %1 :%2:").arg(r).arg(z.ende));

    // The same station id with the same beginning and end is taken as a repeated row. It adds
    // nothing and is missing from fstufen.
    for (const CVersorgungsstufen* v : s->gib_versorgungsstufen())
        if (QString(v->gib_stkennung()) == kennung && v->gib_beginn_direkt() == beginn && v->gib_ende_direkt() == ende)
            return;

    CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    if (leistung != KEIN_WERT) {
        const int spg = static_cast<int>(s->schluessel().spgruppe);
        // Zero or a negative figure is stored as the "no value" number.
        const double wert = leistung > 0 ? leistung : KEIN_WERT;
        // Voltage groups 5 to 7 record active power, the others apparent power.
        if (spg >= 5 && spg <= 7)
            v->setze_unterbr_wirkleistung(wert, false);
        else
            v->setze_unterbr_scheinleistung(wert, false);
    }
    // Zero customers is a valid entry; a negative number would turn huge in the unsigned cast.
    if (kunden != KEIN_WERT && kunden >= 0) v->setze_anz_unterbr_kunden(static_cast<uint32_t>(kunden), false);
    v->setze_stkennung(CQString(kennung));
    QString text = z.stationsname + QLatin1Char(' ') + z.stationsnummer;
    if (!z.abzweig.isEmpty()) text += QStringLiteral(" Abzweig ") + z.abzweig;
    v->setze_sttext(CQString(text));
    // One row stands for one station.
    v->setze_anz_unterbr_stationen(1, false);
    v->setze_beginn(beginn, true, false);
    v->setze_ende(ende, true);
    ++fstufen;
}

// Works in three steps: drop faults that someone else edits and replace loaded ones, save what
// remains in one go, then hand the faults over to the loaded list.
void CLauf::speichere()
{
    std::vector<CStoerung*> zu_speichern;
    // A reference to the pointer, so that the slot of a dropped fault can be set to null.
    for (CStoerung*& s : fstoerungen) {
        const CSchluessel& k = s->schluessel();
        // A stored fault that another user edits is left alone.
        if (mit_datenbank()) {
            // A negative id means the fault is not stored, so there is no lock to ask for.
            const int id = CImport::gibStoerungID(*s);
            const CQString halter = id >= 0 ? CImport::ist_stoerung_gelockt(id) : CQString();
            // A lock held by the current user is no obstacle.
            if (!halter.isEmpty() && halter != gib_anwender()) {
                fehler(tr_m("Störung %1 wird gerade von %2 bearbeitet und wird nicht importiert")
                           .arg(s->gib_schluessel_text(), QString(halter)));
                // Only the imported copy goes; a loaded fault of that number has not been touched
                // yet.
                delete s;
                s = nullptr;
                continue;
            }
        }
        // A loaded fault of the same number gives way to the imported one.
        if (CStoerung* alt = finde_stoerung(k.netz_nr, k.evunummer, k.jahr, s->gib_o())) {
            // Has to be read before alt is deleted. With the old id the save addresses the stored
            // fault instead of a new one.
            s->setze_iddatenbank(alt->gib_iddatenbank());
            // Taken out of the list before the delete, otherwise the list would keep a dangling
            // pointer.
            entferne_aus_stoerungsliste(alt);
            delete alt;
        }
        s->setze_schreibschutz(false);
        CZeitVDN frueheste;
        bool erste = true;
        for (const CVersorgungsstufen* v : s->gib_versorgungsstufen()) {
            const CZeitVDN& b = v->gib_beginn_direkt();
            // The earliest beginning wins: 10:00, 09:30 and 11:00 give 09:30. A stage without a
            // valid beginning outweighs them all, and once frueheste is invalid it stays so.
            if (erste || b.ist_ungueltig() || (!frueheste.ist_ungueltig() && b < frueheste)) frueheste = b;
            erste = false;
        }
        // Without stages the fault keeps the beginning it has.
        if (!erste) s->setze_ta(frueheste);
        if (!mit_datenbank()) {
            s->setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
            s->setze_userletzteaenderung(gib_anwender());
        }
        zu_speichern.push_back(s);
    }
    // The faults of the run reach the database together or not at all.
    if (mit_datenbank() && !zu_speichern.empty()) {
        CImport::CStoerungsExport export_lauf(nullptr, nullptr, true, false);
        const std::vector<bool> ok = export_lauf.exportiere(zu_speichern);
        // The results come in the order of zu_speichern; a missing one is reported like a refusal.
        for (std::size_t i = 0; i < zu_speichern.size(); ++i) {
            if (i < ok.size() && ok[i]) continue;
            fehler(tr_m("Störung %1 kann NICHT in Datenbank angelegt werden: %2")
                       .arg(zu_speichern[i]->gib_schluessel_text(), tr_m("nicht gespeichert")));
        }
        export_lauf.beende();
    }
    // Ownership passes to the list of loaded faults here, whatever the save reported.
    for (CStoerung* s : zu_speichern) {
        s->setze_schreibschutz(true);
        s->setze_protokollaktion(6);
        gib_alle_stoerungen().push_back(s);
    }
    // The pointers now belong to the loaded list; left here, lauf would delete them at its end.
    fstoerungen.clear();
}

// Reads everything first and changes data afterwards. weiter carries the outcome through the
// steps: once it is false, the following ones are passed over and only the closing work is done.
void CLauf::lauf(const CQString& mappe, const CQString& blatt)
{
    info(QStringLiteral("Starte Import von VU aus Excel"));
    setze_wartecursor(true, false);
    info(QStringLiteral("Öffne %1").arg(mappe));
    {
        CQExcel excel(false, false, false);
        const auto ende = [&] { excel.schliessen(true, true); };
        if (excel.hat_fehler()) {
            fehler(QStringLiteral("Fehler beim Verbinden mit Excel: "));
            fehler(excel.gib_fehlertext());
            ende();
        } else if (!excel.oeffne_mappe(mappe, CQString())) {
            fehler(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(mappe));
            fehler(excel.gib_fehlertext());
            ende();
        } else {
            const QString kennungen = QLatin1String(BLATT_KENNUNGEN);
            info(QStringLiteral("Einlesen Stationskennungen aus Tabelle '%1'").arg(kennungen));
            // Without the sheet of station ids the run ends here, before an interruption row is
            // read.
            bool weiter = excel.setze_blatt(CQString(kennungen));
            if (!weiter) {
                fehler(QStringLiteral("Blatt '%1' nicht gefunden").arg(kennungen));
                fehler(excel.gib_fehlertext());
            }
            if (weiter) {
                CLeser leser(excel);
                lies_kennungen(leser);
            }
            if (weiter && !blatt.isEmpty() && !excel.setze_blatt(blatt)) {
                fehler(QStringLiteral("Blatt '%1' nicht gefunden").arg(blatt));
                weiter = false;
            }
            // The rows are read whole before anything changes: a refused
            // sheet creates and stores nothing.
            std::vector<std::pair<int, SZeile>> zeilen;
            if (weiter) {
                info(QStringLiteral("Einlesen VU aus Tabelle '%1'").arg(blatt));
                // A fresh reader takes over the error text left by the work on the previous sheet
                // and so does not mistake it for its own.
                CLeser leser(excel);
                QString a1;
                weiter = leser.zelle(1, 1, a1);
                // An empty A1 is let through; any other heading means a different table.
                if (weiter && !a1.isEmpty() && a1 != QLatin1String("Kennummer")) {
                    fehler(QStringLiteral("Vermutlich falsche Datentabelle (A1='%1')").arg(a1));
                    fehler(QStringLiteral("Erforderliche Eintrage in der ersten Excel Zeile:"));
                    fehler(QStringLiteral("Kennummer\tKategorie\tStörNr\tSpannung\tFehlerort\tAnlass\tAWE\tStation\t"
                                          "Abzweig\tBeginn\tEnde\tErstellt_am"));
                    weiter = false;
                }
                // 0 means no error; a refused heading is reported as row 1.
                int fehlerzeile = weiter ? 0 : 1;
                for (int r = ERSTE_ZEILE; weiter; ++r) {
                    QStringList zellen;
                    // One unreadable cell refuses the whole sheet, including the rows already
                    // read.
                    if (!leser.zeile(r, SPALTEN, zellen)) {
                        weiter = false;
                        fehlerzeile = r;
                        break;
                    }
                    if (zellen.first().isEmpty()) break;
                    // The row number travels along for the messages about wrong times.
                    zeilen.emplace_back(r, deute(zellen));
                }
                if (fehlerzeile > 0)
                    fehler(tr_m("Datei %1, Blatt '%2', Zeile %3: nichts importiert").arg(mappe, blatt).arg(fehlerzeile));
            }
            // Excel is closed before the first network or fault is created.
            ende();
            if (weiter) {
                // One view object serves all rows of the run.
                CZOBREL_view_vu sicht;
                for (const auto& [r, z] : zeilen) {
                    const CNetzZeiger netz = netz_zur_zeile(z);
                    // Ends the takeover, not the run: faults from earlier rows are still saved
                    // below.
                    if (!netz) break;
                    uebernimm(z, r, netz, sicht);
                    ++fmit_netz;
                }
                info(QStringLiteral("%1 Versorgungsunterbrechung(en) eingelesen (%2 übernommen).")
                         .arg(fmit_netz)
                         .arg(fstufen));
                // Taken before speichere, which empties the list.
                const int angelegt = static_cast<int>(fstoerungen.size());
                speichere();
                info(QStringLiteral("%1 Stoerung(en) importiert.").arg(angelegt));
            }
        }
    }
    // After speichere the list is empty, so faults already handed over are not deleted here.
    for (CStoerung* s : fstoerungen) delete s;
    fstoerungen.clear();
    // The event belongs to Qt once posted. It is sent on each outcome, a refused file included.
    if (QWidget* haupt = gib_hauptwidget()) QCoreApplication::postEvent(haupt, new CMainWindowEvent(2));
    setze_wartecursor(false, false);
}

}  // namespace

// Missing cells read as empty; a power or customer number that does not parse keeps KEIN_WERT,
// which uebernimm takes as "not known".
CStationsKennung deute_kennung(const QStringList& zellen)
{
    const auto zelle = [&](int i) { return i < zellen.size() ? zellen.at(i).trimmed() : QString(); };
    CStationsKennung k;
    k.fstation = zelle(0);
    k.fkennung = zelle(1);
    k.fspannung = zelle(2);
    bool ok = false;
    const double p = zelle(3).toDouble(&ok);
    if (ok) k.fleistung = p;
    const int n = zelle(4).toInt(&ok);
    if (ok) k.fkunden = n;
    return k;
}

// "7_106_12" gives 106 and so 2006, while "7_2006_12" is taken as it is. A number without a second
// part, or with one that is no integer, counts as 0 and gives 1900.
int berichtsjahr(const QString& nummer)
{
    const QStringList teile = nummer.split(QLatin1Char('_'));
    int jahr = teile.size() > 1 ? teile.at(1).toInt() : 0;
    if (jahr < 1900) jahr += 1900;
    return jahr;
}

QString netznummer(const QString& spannung)
{
    static const std::map<QString, QString> nummern = {
        {QStringLiteral("10"), QStringLiteral("01")},  {QStringLiteral("20"), QStringLiteral("02")},
        {QStringLiteral("30"), QStringLiteral("03")},  {QStringLiteral("45"), QStringLiteral("04")},
        {QStringLiteral("110"), QStringLiteral("11")}, {QStringLiteral("220"), QStringLiteral("22")},
    };
    // The text must match exactly: "10" is found, "10,0" falls to the general number.
    const auto n = nummern.find(spannung);
    return n == nummern.end() ? QStringLiteral("00001") : n->second;
}

void zerlege_station(const QString& text, QString& name, QString& nummer)
{
    // The abbreviation is drawn together so that the split at blanks leaves it one word.
    const QStringList teile = QString(text).replace(QLatin1String("i. A."), QLatin1String("i.A.")).split(QLatin1Char(' '));
    name = teile.value(0);
    int i = 1;
    nummer = teile.value(i);
    bool ok = false;
    nummer.toInt(&ok);
    // Words join the name until one converts to a number: "UW Nord 12" starts with name "UW" and
    // candidate "Nord", then becomes "UW Nord" and "12". Words behind the first number are
    // ignored.
    while (!ok && i + 1 < teile.size()) {
        name += QLatin1Char(' ') + nummer;
        nummer = teile.at(++i);
        nummer.toInt(&ok);
    }
    if (!ok) nummer = QStringLiteral("0");
}

// "5" becomes "05", and 51 to 59 are all merged into "50". Text that is no number passes
// unchanged, apart from the zero put before a single character.
QString anlass_code(const QString& anlass)
{
    QString a = anlass.size() == 1 ? QLatin1Char('0') + anlass : anlass;
    bool ok = false;
    const int n = a.toInt(&ok);
    if (ok && n > 50 && n < 60) a = QStringLiteral("50");
    return a;
}

QString fehlerort_code(const QString& code, int erfassungsmodus, bool& anlass50)
{
    anlass50 = false;
    QString c = code;
    // The padding comes first because the comparisons below expect three characters: "39" becomes
    // "039" and then "03H".
    if (c.size() == 1)
        c = QStringLiteral("00") + c;
    else if (c.size() == 2)
        c = QLatin1Char('0') + c;
    // Capture modes 2 and 3 use their own code in place of "950".
    if (c == QLatin1String("950") && (erfassungsmodus == 2 || erfassungsmodus == 3)) c = QStringLiteral("951");
    if (c == QLatin1String("039")) c = QStringLiteral("03H");
    if (c == QLatin1String("930")) {
        // The code itself turns into "000"; the information moves to the cause, which the caller
        // sets by way of anlass50.
        c = QStringLiteral("000");
        anlass50 = true;
    }
    return c;
}

// Columns 1, 2 and 7 are not taken over; column 1 only tells lauf where the table ends. Year and
// network number are derived, so the fault number and the voltage must be read before them.
SZeile deute(const QStringList& zellen)
{
    const auto zelle = [&](int i) { return i < zellen.size() ? zellen.at(i).trimmed() : QString(); };
    SZeile z;
    z.nummer = zelle(2);
    z.jahr = berichtsjahr(z.nummer);
    z.spannung = zelle(3);
    z.netz_nr = netznummer(z.spannung);
    z.fehlerort = zelle(4);
    z.anlass = zelle(5);
    zerlege_station(zelle(7), z.stationsname, z.stationsnummer);
    z.abzweig = zelle(8);
    z.beginn = zelle(9);
    z.ende = zelle(10);
    z.erstellt = zelle(11);
    return z;
}

// A new object per call, so no station ids or counts carry over from an earlier run.
void importiere(const CQString& mappe, const CQString& blatt) { CLauf().lauf(mappe, blatt); }

}  // namespace vu_excel

void Cmisc::importiere_vu_excel()
{
    const SBefehlsDienste& d = gib_befehlsdienste();
    // The file dialog is a service that may be absent; then nothing happens.
    if (!d.waehle_datei_lesen) return;
    const QString mappe =
        d.waehle_datei_lesen(gib_hauptwidget(), &gib_sv_privat_dirs_impvadroexcel(),
                             QCoreApplication::translate("Cmisc", "Excel-Dateien (*.xls *.xlsx)"),
                             QCoreApplication::translate("Cmisc", "Dateiauswahl für Excel Import"));
    // No file was chosen.
    if (mappe.isEmpty()) return;
    vu_excel::importiere(CQString(mappe), CQString("Tabelle1"));
}
