// The electricity data of the benchmarks: a fresh SQLite database set up
// from the shipped table description (ORVESTA_QUELLORDNER, the source tree),
// 200 networks of one year saved through the persistence, and faults of
// realistic shape (two locations, three stages) made in memory.
// ORVESTA_BENCH_STOERUNGEN sets the number of faults (default 100 000, 300
// in the small test run).
#pragma once

#include "benchmarks/support/groesse.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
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
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <memory>
#include <vector>

namespace orvesta::bench {

constexpr int NETZE = 200;
constexpr unsigned JAHR = 2024;
inline const char* const EVU = "10042";

class CBenchMiscDaten : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

inline int gib_stoerungsanzahl()
{
    const QByteArray wert = qgetenv("ORVESTA_BENCH_STOERUNGEN");
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok && n > 0 ? n : static_cast<int>(bench_groesse(100000, 300));
}

inline CZeitVDN zeit_plus(CZeitVDN zeit, int minuten)
{
    zeit.addiere_sekunden(60 * minuten);
    return zeit;
}

// A medium-voltage fault of the network with two locations and three
// stages (or anzahl_stufen), appended to the faults in memory.
inline CStoerung* erzeuge_stoerung(const std::shared_ptr<CGGDatensatz>& netz, int i, int anzahl_stufen = 3)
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
    for (int s = 0; s < anzahl_stufen; ++s) {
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
    return st;
}

// The program's first start in a temporary working folder: application,
// settings, the database opened and its tables made (access mode 1, user
// "bench" with every right). Empty on success, else what failed; done once
// per program, later calls give the first one's result.
inline QString starte_bench_datenbank_einmal(const char* programm);
inline QString starte_bench_datenbank(const char* programm)
{
    static const QString ergebnis = starte_bench_datenbank_einmal(programm);
    return ergebnis;
}

inline QString starte_bench_datenbank_einmal(const char* programm)
{
    static int argc = 1;
    static QByteArray name(programm);
    static char* argv[] = {name.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    static QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path()))
        return QStringLiteral("no working folder");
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
    setze_sitzungsrechte_quelle([] {
        SSitzungsrechte r;
        r.recht_stufe = 5;
        return r;
    });

    if (!oeffne_zevav_datenbank())
        return QStringLiteral("database not opened: ") + gib_db_meldung();
    CIDataBase::setze_automatische_tabellenpruefung(true);
    pruefe_fehlende_tabellen(true);
    pruefe_db_version(0);
    QStringList liste;
    if (!pruefe_zevav_tabellen_teil1(&liste))
        return QStringLiteral("tables part 1: ") + liste.join(' ');
    gib_zevav_datenbank()->pruefe_zevav_tabellen(nullptr, true, false);
    if (!gib_zevav_datenbank()->pruefe_zevav_tabellen_teil2(&liste))
        return QStringLiteral("tables part 2: ") + liste.join(' ');
    return QString();
}

// The session of the user "bench" as the server has it after the login (the
// global lock of a bulk write is held on its row); empty on success. Made
// once per program.
inline QString lege_sitzung_an_einmal();
inline QString lege_sitzung_an()
{
    static const QString ergebnis = lege_sitzung_an_einmal();
    return ergebnis;
}

inline QString lege_sitzung_an_einmal()
{
    CIDataBase* db = gib_zevav_datenbank();
    int sitzung = 0;
    if (!db || !db->make_session(sitzung, CQString("bench")))
        return QStringLiteral("no session");
    SZevavDbDienste dienste;
    dienste.erzeuge_sitzung = [sitzung](uint32_t& id) {
        id = static_cast<uint32_t>(sitzung);
        return true;
    };
    setze_zevav_db_dienste(dienste);
    const bool gesetzt = db->erzeuge_server_sitzung();
    setze_zevav_db_dienste(SZevavDbDienste());
    return gesetzt ? QString() : QStringLiteral("session not taken");
}

// The networks of the year, made and saved once per program; empty on
// success.
inline QString lege_netze_an_einmal(std::vector<std::shared_ptr<CGGDatensatz>>& netze);
inline QString lege_netze_an(std::vector<std::shared_ptr<CGGDatensatz>>& netze)
{
    static std::vector<std::shared_ptr<CGGDatensatz>> gemacht;
    static const QString ergebnis = lege_netze_an_einmal(gemacht);
    netze = gemacht;
    return ergebnis;
}

inline QString lege_netze_an_einmal(std::vector<std::shared_ptr<CGGDatensatz>>& netze)
{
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
        if (!netz)
            return QStringLiteral("network not created");
        const CQString fehler = CImport::schreibeNeuesNetz(netz, false);
        if (!fehler.isEmpty())
            return QStringLiteral("network not saved: ") + fehler;
        netze.push_back(netz);
    }
    return QString();
}

// Every row of the fault, fault-location and stage tables removed; false
// when a table could not be emptied.
inline bool leere_stoerungstabellen()
{
    CCDataBase* v = gib_zevav_datenbank()->gib_verbindung();
    for (unsigned int t : {unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)}) {
        QSqlQuery abfrage(v->gib_qsqldatabase());
        if (!abfrage.exec(QStringLiteral("DELETE FROM ") + CIDataBase::gib_tabellenname(t)))
            return false;
    }
    return true;
}

// The fault tables of a benchmark that fills them, emptied again when it
// ends however it ends: the benchmarks after it find them as it did.
class CLeereStoerungstabellen {
public:
    CLeereStoerungstabellen() = default;
    ~CLeereStoerungstabellen() { leere_stoerungstabellen(); }
    CLeereStoerungstabellen(const CLeereStoerungstabellen&) = delete;
    CLeereStoerungstabellen& operator=(const CLeereStoerungstabellen&) = delete;
};

inline std::int64_t zaehle_zeilen(unsigned int tabelle)
{
    QSqlQuery abfrage(gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase());
    if (!abfrage.exec(QStringLiteral("SELECT count(*) FROM ") + CIDataBase::gib_tabellenname(tabelle)) ||
        !abfrage.next())
        return -1;
    return abfrage.value(0).toLongLong();
}

}  // namespace orvesta::bench
