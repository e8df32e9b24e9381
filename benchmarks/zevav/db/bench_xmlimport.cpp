// The import of a year's fault exchange file into the electricity database:
// the system's reader puts the faults into memory, attached to their
// networks, and every one is saved as a new fault with its locations and
// stages in one transaction. The bare limit is a QXmlStreamReader that reads
// every token of the same file.
//
// The file comes from the system's own writer (full own form) over 200
// networks saved in a fresh SQLite database set up from the shipped table
// description; ORVESTA_BENCH_STOERUNGEN sets the number of faults (default
// 100 000). The counter peak_rss_mb is the process's memory peak
// (getrusage), parse_s and save_s split the system path's last run.
#include "benchmarks/support/paarweise.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_xml.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/xmlparser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/resource.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int NETZE = 200;
constexpr unsigned JAHR = 2024;
const char* const EVU = "10042";

class CBenchMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

int gib_stoerungsanzahl()
{
    const QByteArray wert = qgetenv("ORVESTA_BENCH_STOERUNGEN");
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok && n > 0 ? n : 100000;
}

CZeitVDN zeit_plus(CZeitVDN zeit, int minuten)
{
    zeit.addiere_sekunden(60 * minuten);
    return zeit;
}

// A medium-voltage fault with two locations and two or three stages.
void erzeuge_stoerung(const std::shared_ptr<CGGDatensatz>& netz, int i)
{
    auto* st = new CStoerung(static_cast<int>(netz->fschema), static_cast<int>(netz->schluessel.spgruppe));
    st->setze_schluessel(netz->schluessel);
    st->setze_gg(netz);
    st->setze_o(CQString(QStringLiteral("S%1-%2").arg(JAHR).arg(i, 6, 10, QLatin1Char('0'))));
    const CZeitVDN beginn(1 + i % 28, 1 + (i / 28) % 12, static_cast<int>(JAHR), (i * 7) % 24, (i * 13) % 60, 0, 0);
    st->setze_ta(beginn);
    st->setze_anlass_nr(1 + i % 9);
    st->setze_auswirkung(1 + i % 3);
    st->setze_fehlerart(1 + i % 4);
    st->setze_unterbrechung(1);
    st->setze_vdnrelevant(true);
    st->setze_bemerkung(CQString(QStringLiteral("Kabelfehler im Abgang %1, Muffe erneuert").arg(i % 40)));
    st->setze_userersteaenderung(CQString("Erika Muster"));
    st->setze_userletzteaenderung(CQString("Max Mustermann"));

    for (int f = 0; f < 2; ++f) {
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        static const char* const ORTE[] = {"03C", "010", "03A", "03B"};
        static const char* const URSACHEN[] = {"20", "30", "41", "51", "61"};
        fe->setze_vdn_code(ORTE[(i + f) % 4], true);
        fe->setze_ausfallart_code(f == 0 ? "1" : "2", true);
        fe->setze_ursache_code(URSACHEN[(i + f) % 5]);
        fe->setze_ausdauer_direkt(0.5 + (i % 17) * 0.25);
        fe->setze_schaden(f == 0 ? 1 : 0);
        fe->setze_uwsw_name(CQString(QStringLiteral("UW Nord %1").arg(i % 50)));
        fe->setze_uwsw_kenn(CQString(QStringLiteral("UW%1").arg(i % 50)));
        fe->setze_betriebsmittelname_teil1(CQString(QStringLiteral("Kabel K%1").arg(i % 300)));
    }
    const int stufen = 2 + i % 2;
    for (int s = 0; s < stufen; ++s) {
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_vutyp(0);
        vu->setze_beginn_direkt(zeit_plus(beginn, 2 + s * 20));
        vu->setze_ende_direkt(zeit_plus(beginn, 35 + s * 40 + i % 30));
        vu->setze_anz_unterbr_kunden_direkt(static_cast<uint32_t>(40 + (i * 37 + s * 11) % 900));
        vu->setze_anz_unterbr_stationen_direkt(static_cast<uint32_t>(1 + (i + s) % 6));
        vu->setze_unterbr_scheinleistung_direkt(0.25 + ((i + s) % 12) * 0.1);
        vu->setze_sttext(CQString(QStringLiteral("Station %1").arg((i + s) % 400)));
        vu->setze_stkennung(CQString(QStringLiteral("ST%1").arg((i + s) % 400)));
    }
    gib_alle_stoerungen().push_back(st);
}

int peak_rss_kb()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<int>(nutzung.ru_maxrss);
}

// Everything the benchmark works on, made once per program run.
struct SImportUmgebung {
    QString fehler;
    CQString datei;
    int stoerungen = 0;
    double datei_mb = 0.0;
};

void beende_mit(SImportUmgebung& u, const QString& text)
{
    if (u.fehler.isEmpty())
        u.fehler = text;
}

SImportUmgebung& gib_umgebung()
{
    static SImportUmgebung u = [] {
        SImportUmgebung e;
        static int argc = 1;
        static char name[] = "bench_zevav";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        static QTemporaryDir ordner;
        if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) {
            e.fehler = QStringLiteral("no working folder");
            return e;
        }
        registriere_foundation_einstellungen();
        gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_NEIN);
        registriere_strom_einstellungen();
        static CBenchMiscDaten misc;
        setze_db_misc_daten(&misc);
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        setze_gespeicherte_db_version(-1);
        setze_anwender(CQString("bench"));
        // The description is found in the support folder of the tree.
        setze_orvesta_root(CQString(QStringLiteral(ORVESTA_QUELLORDNER)));
        setze_einstellung_wert("/Database/DB-Treiber", CQString("QSQLITE"));
        setze_einstellung_wert("/Database/DB-Name",
                               CQString(QDir::current().absoluteFilePath(QStringLiteral("strom.sqlite"))));
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // The importing user may write networks and faults.
        setze_sitzungsrechte_quelle([] {
            SSitzungsrechte r;
            r.recht_stufe = 5;
            return r;
        });

        // The program's first start: open, version check, tables.
        if (!oeffne_zevav_datenbank()) {
            e.fehler = QStringLiteral("database not opened: ") + gib_db_meldung();
            return e;
        }
        CIDataBase::setze_automatische_tabellenpruefung(true);
        pruefe_fehlende_tabellen(true);
        pruefe_db_version(0);
        QStringList liste;
        if (!pruefe_zevav_tabellen_teil1(&liste)) beende_mit(e, QStringLiteral("tables part 1: ") + liste.join(' '));
        gib_zevav_datenbank()->pruefe_zevav_tabellen(nullptr, true, false);
        if (!gib_zevav_datenbank()->pruefe_zevav_tabellen_teil2(&liste))
            beende_mit(e, QStringLiteral("tables part 2: ") + liste.join(' '));
        if (!e.fehler.isEmpty()) return e;

        // The networks of the year, saved.
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        for (int n = 1; n <= NETZE; ++n) {
            CSchluessel k;
            k.spgruppe = E_SPG_20KV;
            k.sternpunkt = static_cast<ESternpunkt>(2);
            k.netzart = static_cast<ENetzart>(2);
            k.erdschluss = static_cast<EErdschlusserfassung>(1);
            k.erdseil = E_ERDSEIL_1;
            k.evunummer = CQString(EVU);
            k.netz_nr = CQString(QString::number(n));
            k.jahr = JAHR;
            auto netz = CGGDatensaetze::neuesNetz(k);
            if (!netz) {
                e.fehler = QStringLiteral("network not created");
                return e;
            }
            const CQString fehler = CImport::schreibeNeuesNetz(netz, false);
            if (!fehler.isEmpty()) {
                e.fehler = QStringLiteral("network not saved: ") + fehler;
                return e;
            }
            netze.push_back(netz);
        }

        // The faults, written in the full own form and removed again.
        e.stoerungen = gib_stoerungsanzahl();
        for (int i = 0; i < e.stoerungen; ++i)
            erzeuge_stoerung(netze[static_cast<size_t>(i % NETZE)], i);
        e.datei = CQString(QDir::current().absoluteFilePath(QStringLiteral("stoerungen.xml")));
        int geschrieben = 0;
        try {
            geschrieben = exportiere_stoerungen_xml(e.datei, JAHR, CQString(EVU), 10, CQString(), nullptr);
        } catch (const CQFehler& f) {
            e.fehler = QStringLiteral("export failed: ") + f.gib_text();
        } catch (const CFehlerBasis&) {
            e.fehler = QStringLiteral("export failed");
        }
        // Out of the list first: a fault would search it for itself.
        std::vector<CStoerung*> erzeugt;
        erzeugt.swap(gib_alle_stoerungen());
        for (CStoerung* st : erzeugt)
            delete st;
        if (e.fehler.isEmpty() && geschrieben != e.stoerungen) {
            e.fehler = QStringLiteral("export wrote %1 of %2 faults").arg(geschrieben).arg(e.stoerungen);
            return e;
        }
        if (!e.fehler.isEmpty()) return e;
        e.datei_mb = static_cast<double>(QFileInfo(e.datei).size()) / (1024.0 * 1024.0);
        return e;
    }();
    return u;
}

bool leere_stoerungstabellen()
{
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    for (unsigned int t : {unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)}) {
        QSqlQuery abfrage(v->gib_qsqldatabase());
        if (!abfrage.exec(QStringLiteral("DELETE FROM ") + CIDataBase::gib_tabellenname(t)))
            return false;
    }
    return true;
}

std::int64_t zaehle_zeilen(unsigned int tabelle)
{
    QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    if (!abfrage.exec(QStringLiteral("SELECT count(*) FROM ") + CIDataBase::gib_tabellenname(tabelle)) ||
        !abfrage.next())
        return -1;
    return abfrage.value(0).toLongLong();
}

struct SImportLauf {
    QString fehler;
    int gespeichert = 0;
    double lesen_s = 0.0;
    double speichern_s = 0.0;
};

// The system path: empty tables, the file read, every fault saved in one
// transaction, the faults freed.
SImportLauf importiere(const SImportUmgebung& u)
{
    SImportLauf lauf;
    if (!leere_stoerungstabellen()) {
        lauf.fehler = QStringLiteral("tables not emptied");
        return lauf;
    }
    const auto t0 = std::chrono::steady_clock::now();
    SStoerungXmlLeseauftrag auftrag;
    auftrag.datei = u.datei;
    const SStoerungXmlLesung lesung = lies_stoerungen_xml(auftrag);
    const auto t1 = std::chrono::steady_clock::now();
    {
        CTransaktion transaktion(gib_zevav_datenbank()->gib_verbindung());
        if (!transaktion.ist_offen()) {
            lauf.fehler = QStringLiteral("no transaction");
        } else {
            // The import job writes its faults back as the bulk export does:
            // under the global lock, new ids counted on from the tables'
            // highest (the tables are empty here).
            CImport::setze_exportmodus(true);
            for (unsigned int tabelle : {edbt_stoe, edbt_fehl, edbt_vu})
                CImport::setze_export_id(tabelle, 1);
            const bool behalten = true;
            for (CStoerung* st : CXmlParser::gimportierte_stoerungen) {
                const CQString fehler = CImport::speichereNeueStoerungPrivat(*st, false, behalten);
                if (!fehler.isEmpty()) {
                    lauf.fehler = QStringLiteral("save failed: ") + fehler;
                    break;
                }
                ++lauf.gespeichert;
            }
            CImport::setze_exportmodus(false);
            if (lauf.fehler.isEmpty() && !transaktion.bestaetige())
                lauf.fehler = QStringLiteral("commit failed");
        }
    }
    const auto t2 = std::chrono::steady_clock::now();
    CXmlParser::leere_importierte_stoerungen();
    CImport::leere_stoerungsregister();
    lauf.lesen_s = std::chrono::duration<double>(t1 - t0).count();
    lauf.speichern_s = std::chrono::duration<double>(t2 - t1).count();
    if (lauf.fehler.isEmpty() && lesung.zaehler.gelesen != u.stoerungen)
        lauf.fehler = QStringLiteral("read %1 of %2 faults").arg(lesung.zaehler.gelesen).arg(u.stoerungen);
    return lauf;
}

// The bare limit: every token of the file.
std::int64_t lies_roh(const CQString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader leser(&datei);
    std::int64_t token = 0;
    while (!leser.atEnd()) {
        leser.readNext();
        benchmark::DoNotOptimize(leser.text());
        ++token;
    }
    return leser.hasError() ? -1 : token;
}

void XmlImportSQLite(benchmark::State& state)
{
    SImportUmgebung& u = gib_umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    SImportLauf letzter;
    QString fehler;
    std::int64_t token = 0;
    miss_paarweise(
        state, u.stoerungen,
        [&] {
            letzter = importiere(u);
            if (fehler.isEmpty())
                fehler = letzter.fehler;
        },
        [&] { token = lies_roh(u.datei); });
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    if (token <= 0) {
        state.SkipWithError("the file does not parse");
        return;
    }
    // The last run's rows: every fault with its two locations and stages.
    const std::int64_t stufen = 2LL * u.stoerungen + u.stoerungen / 2;
    if (zaehle_zeilen(edbt_stoe) != u.stoerungen || zaehle_zeilen(edbt_fehl) != 2LL * u.stoerungen ||
        zaehle_zeilen(edbt_vu) != stufen) {
        state.SkipWithError("the rows written do not match the faults");
        return;
    }
    state.counters["faults"] = u.stoerungen;
    state.counters["file_mb"] = u.datei_mb;
    state.counters["parse_s"] = letzter.lesen_s;
    state.counters["save_s"] = letzter.speichern_s;
    state.counters["peak_rss_mb"] = peak_rss_kb() / 1024.0;
}

}  // namespace

// A run of the whole year takes minutes: one timed iteration after the
// warm-up.
BENCHMARK(XmlImportSQLite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
