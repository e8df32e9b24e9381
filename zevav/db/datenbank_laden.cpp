#include "zevav/db/datenbank_laden.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_verfuegbar.h"
#include "zevav/db/importthread.h"
#include "zevav/db/maximo.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/regionen_db.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/db/struktur_db.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr double kUngesetzt = 99999999.0;

// Columns of the monetisation factor table.
enum EMontearisierungSpalte : unsigned {
    mo_r_id = 921,
    mo_i_jahr = 922,
    mo_d_faktor = 923,
};
// Columns of the networks table the network-charge factors read.
constexpr unsigned edbn_anz_kunden = 90;
constexpr unsigned edbn_leistung_netztransformator = 136;
constexpr unsigned edbn_leistung_kundentransformator = 137;

std::mutex& dienste_sperre()
{
    static std::mutex m;
    return m;
}

SDatenbankLadeDienste& dienste()
{
    static SDatenbankLadeDienste d;
    return d;
}

// A yes/no setting that the settings registration does not know (yet).
bool ist_ja(const char* schluessel)
{
    if (!CVariableBasis::gib_steuervariable(schluessel))
        new CVariableSteuer<EBool>(schluessel, E_NEIN, "", "");
    return einstellung_ist_ja(schluessel);
}

void meldung(int typ, const char* quelle, const QString& text)
{
    protokolliere_meldung(typ, nullptr, CQString(quelle), CQString(text));
}

// A failed step: with a log it is marked failed and gets the error line;
// the server's loader (no log) writes it to the log category.
void scheitere(CCBaseLog* log, const char* quelle, const QString& text)
{
    if (!log) {
        CQCat::gib_instanz()->error(CQString(text));
        return;
    }
    log->setze_fehler();
    meldung(E_EINGABEFEHLER, quelle, text);
}

bool abgebrochen(const CCBaseLog* log) { return log && log->ist_abgebrochen(); }

// Progress of the load: the total again (the readers announce their own),
// the next step, and whether the user cancelled.
class CLadeFortschritt {
public:
    CLadeFortschritt(CCBaseLog* log, unsigned gesamt) : flog(log), fgesamt(gesamt)
    {
        if (flog) {
            flog->setze_gesamtschritte(fgesamt);
            flog->setze_fortschritt(0u);
        }
    }
    // False when the load ends here.
    bool weiter()
    {
        if (!flog)
            return true;
        flog->setze_gesamtschritte(fgesamt);
        flog->setze_fortschritt(fzaehler);
        if (flog->ist_abgebrochen())
            return false;
        ++fzaehler;
        return true;
    }

private:
    CCBaseLog* flog;
    unsigned fgesamt;
    unsigned fzaehler = 1;
};

// One master list of customer version 1 or 43: heading, reader, count line.
void lies_stammliste(CCBaseLog* log, const QString& ueberschrift, const std::function<int()>& leser,
                     const QString& zaehlzeile)
{
    if (log)
        log->schreibe_zeile(CQString(ueberschrift), 0);
    if (!leser) {
        scheitere(log, "ImpDBRechte", tr("%1 Dienst nicht verfügbar.").arg(ueberschrift));
        return;
    }
    const int anzahl = leser();
    if (anzahl < 0 && log)
        log->setze_fehler();
    meldung(E_INFO, "ImpDBRechte", zaehlzeile.arg(anzahl));
}

void lies_kundenlisten(CCBaseLog* log, const SDatenbankLadeDienste& d)
{
    const unsigned version = gib_ovmisc_kundenversion();
    if (version == 1) {
        lies_stammliste(log, tr("Betroffene KCs einlesen ..."), d.lese_gruppen,
                        tr("Datenbank eingelesen (%1 Betroffene KC(s))"));
        lies_stammliste(log, tr("Erdschlussgebiete einlesen ..."), d.lese_gebiete,
                        tr("Datenbank eingelesen (%1 Erdschlussgebiet(e))"));
        lies_stammliste(log, tr("Gebietsservice einlesen ..."), d.lese_gebietsservice,
                        tr("Datenbank eingelesen (%1 Gebietsservice)"));
        lies_stammliste(log, tr("Gemeinden einlesen ..."), d.lese_gemeinden,
                        tr("Datenbank eingelesen (%1 Gemeinde(n))"));
        lies_stammliste(log, tr("Kundencenter einlesen ..."), d.lese_nc,
                        tr("Datenbank eingelesen (%1 Kundencenter(n))"));
        if (!d.pruefe_nc_in_service) {
            scheitere(log, "ImpDBRechte", tr("Kundencenter-Prüfung nicht verfügbar."));
            return;
        }
        const CQString fehlend = d.pruefe_nc_in_service();
        if (!fehlend.isEmpty())
            meldung(E_INFO, "ImpDBRechte", fehlend);
    } else if (version == 43) {
        lies_stammliste(log, tr("Gemeinden einlesen ..."), d.lese_gemeinden_43,
                        tr("Datenbank eingelesen (%1 Gemeinde(n))"));
    }
}

void lies_faktortabellen(CCBaseLog* log)
{
    const CQString netzentgelt = CImport::lese_netzentgeltfaktoren();
    if (!netzentgelt.isEmpty()) {
        if (log)
            log->setze_fehler();
        meldung(E_EINGABEFEHLER, "lese_netzentgeltfaktoren", netzentgelt);
    }
    const CQString monetarisierung = CImport::Imp_Montearisierung();
    if (!monetarisierung.isEmpty()) {
        if (log)
            log->setze_fehler();
        meldung(E_EINGABEFEHLER, "Imp_Montearisierung", monetarisierung);
    }
}

void lies_schaeden(CCBaseLog* log, const SDatenbankLadeDienste& d)
{
    meldung(E_INFO, "loadTasksThread", tr("Lese DB-Schadenserfassung ..."));
    if (!d.update_schaeden) {
        // A program without damage management has no damage records to read.
        meldung(E_INFO, "loadTasksThread", tr("Keine Schadensverwaltung: keine Schäden zu lesen"));
        return;
    }
    try {
        d.update_schaeden();
    } catch (CFehlerBasis& fehler) {
        if (log)
            log->setze_fehler();
        meldung(E_SYNTAXFEHLER, "loadTasksThread", tr("Fehler beim Lesen DB-Schadenserfassung"));
        fehler.melde(true);
    }
}

// The report years of the one-pass-per-year mode, ascending.
std::set<int> gib_ladejahre()
{
    std::set<int> jahre;
    for (const CQString& text : gib_filterjahre()) {
        bool ok = false;
        const int jahr = text.trimmed().toInt(&ok);
        if (ok)
            jahre.insert(jahr);
    }
    return jahre;
}

// The Oracle notes of a database older than the program; true when the load
// ends there.
bool pruefe_strukturversion(CCBaseLog* log)
{
    const int version = gib_db_version();
    const int programm = static_cast<int>(gib_programm_dbversion());
    if (version < programm) {
        if (gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")) != eOracle)
            return false;
        meldung(E_WARNUNG, "ImportDB", tr("Orvesta verwendet jetzt Oracle-SEQUENCE"));
        if (mit_benutzerverwaltung()) {
            meldung(E_WARNUNG, "ImportDB", tr("1. Starten Sie Orvesta im Service-Modus!"));
            meldung(E_WARNUNG, "ImportDB",
                    tr("2. Aktivieren Sie die automatische Tabellenprüfung der Benutzerverwaltungs-Datenbank!"));
            meldung(E_WARNUNG, "ImportDB", tr("3. Aktivieren Sie die automatische Tabellenprüfung der Zevav-Datenbank!"));
        } else {
            meldung(E_WARNUNG, "ImportDB", tr("Aktivieren Sie die automatische Tabellenprüfung der Zevav-Datenbank!"));
        }
        return true;
    }
    if (version > programm) {
        if (log)
            log->setze_fehler();
        meldung(E_SYNTAXFEHLER, "ImportDB",
                tr("ACHTUNG Die Datenbankversion (%1) ist neuer als Ihre Orvesta DB-Version (%2) !")
                    .arg(version)
                    .arg(programm));
    }
    return false;
}

void lade(CCBaseLog* log, bool keine_netze_als_fehler)
{
    if (!pruefe_zevav_verbindung(false)) {
        if (log)
            scheitere(log, "ImportDB", CImport::gib_text_nicht_verbunden());
        else
            CImport::melde_nicht_verbunden();
        return;
    }

    // Customer version 92 loads one report year per pass, unless its own
    // network filter by networks is on.
    bool nach_jahren = false;
    std::set<int> jahre;
    if (gib_kundenversion() == 92) {
        const bool eigener_filter = ist_ja("/Privat/Netzfilter/KORA_filter") && ist_netzfilter_aktiv(false)
                                    && gib_netzfilter_typ() == NETZFILTER_NETZE;
        if (!eigener_filter) {
            nach_jahren = true;
            jahre = gib_ladejahre();
        }
    }
    const size_t durchlaeufe = nach_jahren ? jahre.size() : 1u;
    // Two steps per pass: after the networks and after the faults.
    const unsigned gesamt = durchlaeufe > 0 ? static_cast<unsigned>(2 * durchlaeufe) : 1u;

    CImport::ImpDBNetzRechte(log);
    CLadeFortschritt fortschritt(log, gesamt);
    if (pruefe_strukturversion(log))
        return;

    const SDatenbankLadeDienste d = gib_datenbank_lade_dienste();
    auto jahr = jahre.begin();
    for (size_t durchlauf = 0; durchlauf < durchlaeufe; ++durchlauf) {
        // Master data that no year narrows are read once.
        const bool erster = durchlauf == 0;
        if (nach_jahren) {
            meldung(E_WARNUNG, "ImportDB", tr("Daten des Berichtsjahres %1 importieren").arg(*jahr));
            setze_netzfilter_jahre(CQString(QString::number(*jahr) + QLatin1Char(';')));
            setze_netzfilter_typ(NETZFILTER_JAHRE);
            ++jahr;
        }
        if (erster) {
            if (verwendet_region())
                CImport::ImpDBRegion(log);
            if (verwendet_standort() || verwendet_region())
                CImport::ImpDBStandort(log);
        }
        CImport::ImpDBNetz(log);
        if (!fortschritt.weiter())
            return;
        CImport::ImpDBNetzKomponenten(log);
        if (abgebrochen(log))
            return;
        if (erster)
            CImport::ImpDBStruktur(log);
        if (abgebrochen(log))
            return;
        if (gib_netzliste().empty()) {
            if (!gib_batchlauf().ist_batch()) {
                const QString text = tr("Keine Netze im Speicher vorhanden. Weiteres Einlesen abgebrochen!");
                if (keine_netze_als_fehler && log)
                    log->setze_fehler();
                meldung(keine_netze_als_fehler ? E_SYNTAXFEHLER : E_WARNUNG, "ImportDB", text);
            }
            return;
        }
        CImport::ImpDBStoerung(log);
        if (!fortschritt.weiter())
            return;
        if (erster) {
            lies_faktortabellen(log);
            lies_kundenlisten(log, d);
        }
    }
    if (gib_ovmisc_kundenversion() == 10)
        CImport::ImpMAXIMOAuftragststatusAlle();
    lies_schaeden(log, d);
}

}  // namespace

void setze_datenbank_lade_dienste(const SDatenbankLadeDienste& neu)
{
    std::lock_guard<std::mutex> sperre(dienste_sperre());
    dienste() = neu;
}

SDatenbankLadeDienste gib_datenbank_lade_dienste()
{
    std::lock_guard<std::mutex> sperre(dienste_sperre());
    return dienste();
}

CEigeneThreadVerbindung::CEigeneThreadVerbindung(CIDataBase* datenbank) : fdatenbank(datenbank)
{
    // A connection the thread holds already stays its own.
    if (!fdatenbank || CIDataBase::gib_thread_kennung().isEmpty() || fdatenbank->hat_thread_verbindung())
        return;
    // A connection belongs to the thread that opened it: without a copy of
    // its own made here, the thread gets one at its first statement, which
    // goes again at the end all the same.
    faktiv = true;
    if (ist_ja("/Allgemein/DB_ohne_Connect_Thread"))
        return;
    CCDataBase* verbindung = fdatenbank->gib_verbindung();
    if (verbindung && verbindung->ist_offen())
        return;
    faktiv = false;
    ffehler = verbindung ? verbindung->gib_datenbankfehler() : CImport::gib_text_nicht_verbunden();
    if (ffehler.trimmed().isEmpty())
        ffehler = verbindung ? verbindung->gib_treiberfehler() : ffehler;
    if (ffehler.trimmed().isEmpty())
        ffehler = CImport::gib_text_nicht_verbunden();
    CQCat::gib_instanz()->error(ffehler);
    fdatenbank->loesche_thread_verbindung();
}

CEigeneThreadVerbindung::~CEigeneThreadVerbindung()
{
    if (faktiv)
        fdatenbank->loesche_thread_verbindung();
}

namespace CImport {

void ImportDB(CCBaseLog* log, bool& keine_netze_als_fehler)
{
    if (abgebrochen(log))
        return;
    if (ist_client_modus(CSessionVars::gib_instanz()) && mit_benutzerverwaltung()
        && CUserMan::gib_meine_gruppenid() == -1) {
        if (log)
            log->setze_fehler();
        meldung(E_WARNUNG, "ImportDB", tr("Der Anwender besitzt keine Zugriffsrechte !!"));
        return;
    }
    CIDataBase* datenbank = gib_zevav_datenbank();
    if (!datenbank) {
        if (log)
            scheitere(log, "ImportDB", gib_text_nicht_verbunden());
        else
            melde_nicht_verbunden();
        return;
    }
    // Every way out, an error passing through included, closes the copy.
    const CEigeneThreadVerbindung verbindung(datenbank);
    if (verbindung.ist_fehlgeschlagen()) {
        // The driver's text is in the log category already.
        if (log) {
            log->setze_fehler();
            protokolliere_meldung(E_EINGABEFEHLER, nullptr, CQString("ImportDB"), verbindung.gib_fehler(),
                                  nullptr, true);
        }
        return;
    }
    lade(log, keine_netze_als_fehler);
}

void ExpDB(CCBaseLog* log)
{
    ExpDBNetz(log, false);
    ExpDBStoerung(nullptr, log, false, false);
}

CQString lese_netzentgeltfaktoren()
{
    if (!gib_zevav_datenbank())
        return CQString(tr("lese_netzentgeltfaktoren: Fehler: Datenbank ist nicht verbunden!"));
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return CQString(tr("lese_netzentgeltfaktoren: Fehler: Datenbank ist nicht verbunden!"));
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_netze);
    const CQString sql(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7")
                           .arg(CIDataBase::gib_spaltenname_netze(edbn_jahr),
                                CIDataBase::gib_spaltenname_netze(edbn_evunummer),
                                CIDataBase::gib_spaltenname_netze(edbn_XU),
                                CIDataBase::gib_spaltenname_netze(edbn_anz_kunden),
                                CIDataBase::gib_spaltenname_netze(edbn_leistung_netztransformator),
                                CIDataBase::gib_spaltenname_netze(edbn_leistung_kundentransformator), tabelle));
    CSqlAbfrage abfrage(sql, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("lese_netzentgeltfaktoren"),
                                     tabelle);
        return CQString(tr("lese_netzentgeltfaktoren: Fehler beim Zugriff auf Daten der Tabelle %1").arg(tabelle));
    }
    using SSchluessel = std::pair<int, CQString>;
    std::map<SSchluessel, int> kunden;
    std::map<SSchluessel, double> leistung;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 6, false);
        bool ok = false;
        const int jahr = CIDataBase::gib_sql_string(abfrage.value(0)).trimmed().toInt(&ok);
        const CQString evunummer = CIDataBase::gib_sql_string(abfrage.value(1));
        if (!ok || jahr == 0 || evunummer.isEmpty())
            continue;
        const SSchluessel schluessel{jahr, evunummer};
        const QString xu = CIDataBase::gib_sql_string(abfrage.value(2));
        const bool mit_stufe = xu == QLatin1String("1") || xu == QLatin1String("2") || xu == QLatin1String("3")
                               || xu == QLatin1String("4");
        if (!mit_stufe && xu != QLatin1String("0"))
            continue;
        kunden[schluessel] += CIDataBase::gib_sql_int(abfrage.value(3));
        if (!mit_stufe)
            continue;
        double netz = CIDataBase::gib_sql_double_roh(abfrage.value(4));
        const double kunde = CIDataBase::gib_sql_double_roh(abfrage.value(5));
        if (netz == kUngesetzt)
            netz = 0.0;
        if (kunde != kUngesetzt)
            netz += kunde;
        if (netz == kUngesetzt)
            continue;
        leistung[schluessel] += netz;
    }
    std::map<CQString, double> faktoren;
    for (const auto& [schluessel, summe] : kunden) {
        const auto it = leistung.find(schluessel);
        // No power, or none in sum: no factor (instead of a division by 0).
        if (it == leistung.end() || !(it->second > 0.0))
            continue;
        faktoren[gib_netzentgelt_schluessel(schluessel.first, schluessel.second)] =
            static_cast<double>(summe) / it->second;
    }
    CInfoBasis::setze_netzentgeltfaktoren(faktoren);
    return CQString();
}

CQString Imp_Montearisierung()
{
    if (!CInfoBasis::gib_monetarisierungsfaktoren().empty())
        return CQString();
    CIDataBase* datenbank = gib_zevav_datenbank();
    if (!datenbank)
        return CQString(tr("Imp_Montearisierung: Fehler: Datenbank ist nicht verbunden!"));
    CCDataBase* v = CIDataBase::gib_datenbank();
    CDBDatenstruktur* struktur = datenbank->gib_datenstruktur();
    const CDBTabelle* beschreibung = struktur ? struktur->gib_tabelle(e_t_montearisierung) : nullptr;
    // Without a description there is no table to read.
    if (!beschreibung || !v)
        return CQString();
    const CQString tabelle = CIDataBase::gib_tabellenname(e_t_montearisierung);
    const bool vorhanden = v->ExistTable(tabelle, nullptr, CQString());
    if (!((vorhanden && gib_kundenversion() == 1) || gib_ovmisc_kundenversion() == 2))
        return CQString();
    const CQString sql(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                           .arg(beschreibung->gib_spaltenname(mo_r_id), beschreibung->gib_spaltenname(mo_i_jahr),
                                beschreibung->gib_spaltenname(mo_d_faktor), tabelle));
    CSqlAbfrage abfrage(sql, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("Imp_Montearisierung"), tabelle);
        return CQString(tr("Imp_Montearisierung: Fehler beim Zugriff auf Daten der Tabelle %1").arg(tabelle));
    }
    std::map<int, double> faktoren;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        const int jahr = CIDataBase::gib_sql_int(abfrage.value(1));
        if (jahr < 1)
            continue;
        // The first row of a year wins.
        faktoren.emplace(jahr, CIDataBase::gib_sql_double_roh(abfrage.value(2)));
    }
    CInfoBasis::setze_monetarisierungsfaktoren(faktoren);
    return CQString();
}

}  // namespace CImport

namespace {

const bool kRegistriert = [] {
    CImport::registriere_vorgang(VORGANG_DB_EINLESEN, [](SVorgangsAufruf& a) {
        bool keine_netze_als_fehler = false;
        CImport::ImportDB(a.log, keine_netze_als_fehler);
    });
    CImport::registriere_vorgang(VORGANG_DB_SPEICHERN, [](SVorgangsAufruf& a) { CImport::ExpDB(a.log); });
    return true;
}();

}  // namespace
