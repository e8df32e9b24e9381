/*
 * Gives the electricity model its program-wide state and its settings. Plain flags and pointers
 * lie in one SStromwerte of atomics and last for the run; settings are reached by key through
 * helpers that first make sure, through registriere(), that the variables exist. Yes/no settings
 * take one of two ways: ja_nein asks by key at each call, while CJaNein keeps the variable it has
 * found. CThreadVerbindungen hands the application's thread the main database connection and other
 * threads one of their own, created at the first request under a lock.
 */
#include "zevav/model/stromglobal.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/widgets/ctablemodell.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

// Each member is atomic by itself, so any thread may read or set it, but two of them read one
// after the other need not belong to the same moment. The pointers are borrowed; nothing here
// deletes them.
struct SStromwerte {
    std::atomic<bool> mit_datenbank{false};
    std::atomic<int> standort_region{0};
    std::atomic<bool> csv_dezimalpunkt{false};
    std::atomic<CDatenInterface*> datenschnittstelle{nullptr};
    std::atomic<bool> summe_kunden_0_erlaubt{false};
    std::atomic<bool> schadenserfassung_aktiv{false};
    std::atomic<bool> tabellenmerker_a{false};
    std::atomic<bool> vu_merker{false};
    std::atomic<int> excel_modus{0};
    std::atomic<QWidget*> schadensmodul_fenster{nullptr};
    std::atomic<bool> netzbetreiber_db_gelesen{false};
    std::atomic<bool> netzbetreiber_geladen{false};
    std::atomic<bool> xml_import_merker{false};
};

SStromwerte& werte()
{
    // Built at the first call, so a setter called during the static initialisation of another
    // source file already finds it.
    static SStromwerte w;
    return w;
}

// Every setting read here is registered before it is read.
void registriere()
{
    // The initialiser of the static runs once; threads arriving meanwhile wait until it is done.
    // None of the functions called may come back to registriere(), since re-entering a running
    // initialiser is undefined. The three gib_sv calls are made for their side effect: their
    // results are dropped.
    static const bool fertig = [] {
        erzeuge_kernvariablen();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        erzeuge_allgemeine_einstellungen();
        gib_sv_zeitformat();
        gib_sv_csv_separator();
        gib_sv_excel_konf();
        return true;
    }();
    (void)fertig;
}

unsigned uint_wert(const char* schluessel)
{
    registriere();
    return gib_uint_einstellung(schluessel);
}

CQString text_wert(const char* schluessel)
{
    registriere();
    return gib_text_einstellung(schluessel);
}

// Yes/no setting: its value as number (0 when not set).
int ja_nein(const char* schluessel)
{
    registriere();
    const EBool wert = gib_ebool_einstellung(schluessel);
    // Any set value passes as its number, so callers testing != 0 also accept values above 1,
    // while those testing == 1 do not.
    return wert == E_NICHT_GESETZT ? 0 : static_cast<int>(wert);
}

// A yes/no setting through its registered variable, found by name at the
// first read (registered variables live as long as the program).
class CJaNein {
public:
    // Keeps the pointer only, so the key must outlive the object; the string literals used below
    // do.
    explicit CJaNein(const char* schluessel) : fschluessel(schluessel) {}
    int wert()
    {
        // Acquire pairs with the release store below, so a thread that sees the pointer also sees
        // what was written before it was stored. Two threads may both find null at first; each
        // then looks the name up and stores its result.
        CVariableSteuer<EBool>* v = fvariable.load(std::memory_order_acquire);
        if (!v) {
            registriere();
            v = dynamic_cast<CVariableSteuer<EBool>*>(CVariableBasis::gib_steuervariable(fschluessel));
            // Nothing is stored for a name that is missing or of another type, so the next call
            // searches again.
            if (!v) return 0;
            fvariable.store(v, std::memory_order_release);
        }
        // A server-only setting is the server's: a client of the server does
        // not read it (the read is refused there) and works with its default.
        if (v->gib_scope() == SERVER_ONLY && CSessionVars::gib_instanz().ist_client_modus()) {
            const EBool* vorgabe = v->gib_defaultwert();
            // Without a default, or with E_NICHT_GESETZT as the default, the client gets 0, so a
            // getter testing == 1 answers no.
            return !vorgabe || *vorgabe == E_NICHT_GESETZT ? 0 : static_cast<int>(*vorgabe);
        }
        // The value is read anew each time; only the way to it is kept, so a changed setting shows
        // at the next call.
        const EBool w = v->gib_wert();
        return w == E_NICHT_GESETZT ? 0 : static_cast<int>(w);
    }

private:
    const char* fschluessel;
    std::atomic<CVariableSteuer<EBool>*> fvariable{nullptr};
};

// T is deduced from the setter's parameter: unsigned, bool, double or CQString. Changing that
// parameter changes the type handed to setze_einstellung_wert.
template <class T>
void setze(const char* schluessel, const T& wert)
{
    registriere();
    setze_einstellung_wert(schluessel, wert);
}

CZeitVDN zeit_wert(const char* schluessel)
{
    const CQString text = text_wert(schluessel);
    try {
        if (!text.isEmpty()) return CZeitVDN(text);
    } catch (CFehlerBasis&) {
        // An unreadable value counts as none.
    }
    // Reached by an empty text and by one whose conversion threw a CFehlerBasis; any other
    // exception passes on to the caller.
    return CZeitVDN("01.01.2017 00:00:00");
}

// Serial number of the calling thread, never reused within the process.
uint64_t thread_nummer()
{
    static std::atomic<uint64_t> naechste{1};
    // Drawn at the thread's first call: the first thread to ask gets 1, the next 2, and each keeps
    // its number until it ends.
    thread_local const uint64_t nummer = naechste.fetch_add(1);
    return nummer;
}

bool ist_anwendungsthread(const QThread* thread)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without a thread or an application object there is nothing to compare, so both cases count
    // as the application's thread and get an empty suffix.
    return thread == nullptr || app == nullptr || thread == app->thread();
}

}  // namespace

// ---- access mode ----

bool ist_client_modus(const CSessionVars& sv) { return sv.gib_modus() == 2; }

bool ist_server_modus(const CSessionVars& sv) { return sv.gib_modus() == 1; }

// ---- database in use ----

bool mit_datenbank() { return werte().mit_datenbank.load(); }

void setze_mit_datenbank(bool an) { werte().mit_datenbank.store(an); }

bool ist_datenbanktreiber(const CQString& treiber) { return treiber != QLatin1String("NODB"); }

bool mit_benutzerverwaltung_zevav() { return mit_benutzerverwaltung(); }

// ---- connection of the calling thread ----

QString gib_thread_suffix_adresse(uintptr_t adresse)
{
    // Keeps the lower 32 bits as eight hex digits filled up with zeros: 0x7f00000ab34c gives
    // "_000ab34c". Two values equal in those bits share a suffix.
    return QStringLiteral("_%1").arg(static_cast<uint32_t>(adresse), 8, 16, QLatin1Char('0'));
}

QString gib_thread_suffix(const QThread* thread)
{
    // The empty text is a signal: gib_verbindung takes it to mean the application's thread. Other
    // suffixes start with an underscore and so cannot be empty.
    if (ist_anwendungsthread(thread)) return QString();
    return gib_thread_suffix_adresse(reinterpret_cast<uintptr_t>(thread));
}

CThreadVerbindungen::CThreadVerbindungen(CCDataBase* haupt, FErzeuge erzeuge)
    : fhaupt(haupt), ferzeuge(std::move(erzeuge))
{
    // An empty ferzeuge is replaced by one that copies the main connection, so gib_verbindung can
    // call it untested.
    if (!ferzeuge) {
        ferzeuge = [](const CCDataBase& quelle) {
            QString fehler;
            return std::make_unique<CCDataBase>(quelle, fehler);
        };
    }
}

// Deletes the connections made for the threads, so pointers to them from gib_verbindung must no
// longer be used; the main connection is not deleted.
CThreadVerbindungen::~CThreadVerbindungen() = default;

CCDataBase* CThreadVerbindungen::gib_verbindung()
{
    // The application's thread gets the main connection without taking the lock. With no main
    // connection every thread gets null, as there is nothing to copy from.
    if (fhaupt == nullptr || gib_thread_suffix(QThread::currentThread()).isEmpty()) return fhaupt;
    // The serial number is the key, not the thread's address: a new thread may receive the address
    // of an ended one and would then inherit its connection.
    const uint64_t nummer = thread_nummer();
    // Held while ferzeuge runs, too, so connections are created one at a time, and ferzeuge must
    // not call gib_verbindung or gib_anzahl on this object: the mutex is not recursive.
    std::lock_guard<std::mutex> sperre(fsperre);
    std::unique_ptr<CCDataBase>& verbindung = fverbindungen[nummer];
    // The operator[] above leaves a null entry for a new thread; if ferzeuge gives null, the entry
    // stays null and the next call tries again.
    if (!verbindung) verbindung = ferzeuge(*fhaupt);
    return verbindung.get();
}

size_t CThreadVerbindungen::gib_anzahl() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return fverbindungen.size();
}

// ---- site and region usage ----

void setze_standort_region_verwendung(int wert) { werte().standort_region.store(wert); }

bool verwendet_standort() { return werte().standort_region.load() == 1; }

bool verwendet_region() { return werte().standort_region.load() == 2; }

// ---- flags set by the electricity module ----

void setze_csv_separator(const CQString& separator) { CInfoBasis::setze_csv_trennzeichen(separator); }

void setze_csv_dezimalpunkt(bool punkt) { werte().csv_dezimalpunkt.store(punkt); }
bool gib_csv_dezimalpunkt() { return werte().csv_dezimalpunkt.load(); }

// Borrowed: the object must live as long as it is set here, or be replaced by null first.
void setze_datenschnittstelle(CDatenInterface* schnittstelle) { werte().datenschnittstelle.store(schnittstelle); }
CDatenInterface* gib_datenschnittstelle() { return werte().datenschnittstelle.load(); }

void setze_summe_kunden_0_erlaubt(bool an) { werte().summe_kunden_0_erlaubt.store(an); }
bool ist_summe_kunden_0_erlaubt() { return werte().summe_kunden_0_erlaubt.load(); }

void setze_schadenserfassung_aktiv(bool an) { werte().schadenserfassung_aktiv.store(an); }
bool ist_schadenserfassung_aktiv() { return werte().schadenserfassung_aktiv.load(); }

void setze_tabellenmerker_a(bool an) { werte().tabellenmerker_a.store(an); }
bool ist_tabellenmerker_a() { return werte().tabellenmerker_a.load(); }

void setze_vu_merker(bool an) { werte().vu_merker.store(an); }
bool ist_vu_merker() { return werte().vu_merker.load(); }
bool ist_vu_merker_kundenversion(unsigned kundenversion)
{
    return kundenversion == 24 || kundenversion == 1 || kundenversion == 2 || kundenversion == 20;
}

void setze_excel_modus(int modus) { werte().excel_modus.store(modus); }
int gib_excel_modus() { return werte().excel_modus.load(); }

// A plain pointer does not turn null when the window is deleted, so whoever destroys it has to
// store null here.
void setze_schadensmodul_fenster(QWidget* fenster) { werte().schadensmodul_fenster.store(fenster); }
QWidget* gib_schadensmodul_fenster() { return werte().schadensmodul_fenster.load(); }

bool ist_import_ohne_bearbeiter() { return ist_bearbeiter_ignorieren(); }

void setze_netzbetreiber_db_gelesen(bool an) { werte().netzbetreiber_db_gelesen.store(an); }
bool ist_netzbetreiber_db_gelesen() { return werte().netzbetreiber_db_gelesen.load(); }

void setze_netzbetreiber_geladen(bool an) { werte().netzbetreiber_geladen.store(an); }
bool ist_netzbetreiber_geladen() { return werte().netzbetreiber_geladen.load(); }

void setze_xml_import_merker(bool an) { werte().xml_import_merker.store(an); }
bool ist_xml_import_merker() { return werte().xml_import_merker.load(); }

// ---- settings ----

unsigned gib_stoerungsliste_beim_start() { return uint_wert("/Privat/Stoerungsliste_beim_Start"); }
// The keys must match the registered names letter for letter, odd spellings and spaces included,
// as in "/Orvesta/CSV-Seperator".
unsigned gib_database_binaer() { return uint_wert("/Database/binaer"); }
unsigned gib_erfassungsjahr() { return uint_wert("/Privat/Erfassungsjahr"); }
void setze_erfassungsjahr(unsigned jahr) { setze("/Privat/Erfassungsjahr", jahr); }
unsigned gib_nls_sync_timer() { return uint_wert("/NLS_Database/SYNC Timer"); }
void setze_zeitformat(unsigned format) { setze("/Orvesta/Zeitformat", format); }

bool ist_erfassungsmodus_at()
{
    const unsigned modus = gib_erfassungsmodus();
    return modus == 2 || modus == 3;
}

bool ist_datenbaum_bei_start() { return ja_nein("/Orvesta/Datenbaum_bei_Start") != 0; }
bool ist_dso_auswertung()
{
    // One object for this function, made at its first call, so later calls reach the variable
    // without a search by name. The same holds for the other getters with a static einstellung.
    static CJaNein einstellung("/Orvesta/DSO Auswertung");
    return einstellung.wert() == 1;
}
bool ist_hs_importanzeige() { return ja_nein("/Orvesta/HS Importanzeige") == 1; }
bool ist_ms_importanzeige() { return ja_nein("/Orvesta/MS Importanzeige") == 1; }
bool ist_ns_importanzeige() { return ja_nein("/Orvesta/NS Importanzeige") == 1; }
bool ist_csv_aufl_kennzeichen() { return ja_nein("/Orvesta/CSV-Aufl. Kennzeichen") == 1; }
bool ist_einlesen_vu() { return ja_nein("/Privat/Einlesen-VU") != 0; }
bool ist_unterbrochene_energie()
{
    static CJaNein einstellung("/Orvesta/Unterbrocheneenergie");
    return einstellung.wert() == 1;
}
bool ist_kundengenaue_erfassung()
{
    static CJaNein einstellung("/Orvesta/Kundengenaueerfassung");
    return einstellung.wert() == 1;
}
bool ist_netze_virtuell_in_real() { return ja_nein("/Database/Netze_Virtuell_in_Real") != 0; }
// ---- general electricity settings ----
bool ist_versorgungsmodus_us()
{
    static CJaNein einstellung("/Orvesta/Versorgungsmodus");
    return einstellung.wert() == 1;
}
bool ist_netzbenutzererfassung_direkt()
{
    // Read for every new stage.
    static CJaNein einstellung("/Orvesta/Netzbenutzererfassung");
    return einstellung.wert() == 1;
}
bool ist_netzbenutzererfassung_durch_leistung()
{
    static CJaNein einstellung("/Orvesta/Netzbenutzererfassung durch Leistung");
    return einstellung.wert() == 1;
}
bool ist_disqualgrenze_je_vustufe()
{
    static CJaNein einstellung("/Orvesta/Disqualgrenze VUStufe");
    return einstellung.wert() == 1;
}
bool ist_datenuebernahme_vom_anrufer() { return ja_nein("/Orvesta/Datenuebername_vom_Anrufer") == 1; }
bool ist_detaillierte_behandlung_gvu() { return ja_nein("/Orvesta/detallierteBehandlungGVU") == 1; }
bool ist_netzentgeltberechnung_bei_hg()
{
    static CJaNein einstellung("/Orvesta/Zevav/netzentgeltberechnen_bei_HG");
    return einstellung.wert() == 1;
}
bool ist_tyvok_scada_only() { return ja_nein("/Privat/TYVOK_SCADA_only") == 1; }
// No cache needs clearing after a write, because CJaNein holds the variable and not its value.
void setze_versorgungsmodus_us(const bool& an) { setze("/Orvesta/Versorgungsmodus", an); }
void setze_netzbenutzererfassung_direkt(const bool& an) { setze("/Orvesta/Netzbenutzererfassung", an); }
void setze_netzbenutzererfassung_durch_leistung(const bool& an)
{
    setze("/Orvesta/Netzbenutzererfassung durch Leistung", an);
}
void setze_disqualgrenze_je_vustufe(const bool& an) { setze("/Orvesta/Disqualgrenze VUStufe", an); }
void setze_datenuebernahme_vom_anrufer(const bool& an) { setze("/Orvesta/Datenuebername_vom_Anrufer", an); }
void setze_detaillierte_behandlung_gvu(const bool& an) { setze("/Orvesta/detallierteBehandlungGVU", an); }
void setze_netzentgeltberechnung_bei_hg(const bool& an) { setze("/Orvesta/Zevav/netzentgeltberechnen_bei_HG", an); }
// Switches the use of the factor on or off; the number itself goes in through
// setze_monetarisierungsfaktor.
void setze_allgemeiner_monetarisierungsfaktor(const bool& an)
{
    setze("/Orvesta/Zevav/verwende_monetarisierungsfaktor", an);
}
void setze_vereinfachte_schadenserfassung(const bool& an) { setze("/Orvesta/Vereinfachte Schadenserfassung", an); }
void setze_tyvok_scada_only(const bool& an) { setze("/Privat/TYVOK_SCADA_only", an); }
void setze_monetarisierungsfaktor(const double& faktor) { setze("/Orvesta/Monetarisierungsfaktor", faktor); }

CQString gib_konfig_zevav_netzimport() { return text_wert("/Orvesta/KonfigZevavNetzimport"); }
CQString gib_csv_separator() { return text_wert("/Orvesta/CSV-Seperator"); }
CQString gib_csv_separator_kopie() { return gib_csv_separator(); }
QString gib_evu_zuletzt_verwendet() { return text_wert("/Orvesta/evu_zuletzt_verwendet"); }

int gib_netzfilter_typ()
{
    registriere();
    return gib_int_einstellung("/Privat/Netzfilter/Netzfilter Typ");
}

void setze_netzfilter_jahre(const CQString& jahre) { setze("/Privat/Netzfilter/Jahre", jahre); }
void setze_fensteranordnung(unsigned anordnung) { setze("/Privat/Fensteranordnung", anordnung); }
void setze_anzahl_vu_in_liste(unsigned anzahl) { setze("/Privat/Anzahl VU in Liste", anzahl); }
void setze_excel_konfiguration(bool an) { setze("/Privat/Auswertung/ExcelKonf", an); }
void setze_excel_konfiguration_wrap(bool an) { setze_excel_konfiguration(an); }
void setze_unterdruecke_infos(bool an) { setze("/Allgemein/Unterdruecke Infos", an); }
void setze_xml_stoerungsbericht(bool an) { setze("/Privat/XML_Stoerungsbericht", an); }

// ---- fault-filter settings ----

unsigned gib_filter_fehlerartart() { return uint_wert("/Privat/Filter/Fehlerartart"); }
unsigned gib_filter_cfehlerortart() { return uint_wert("/Privat/Filter/CFehlerortart"); }
unsigned gib_filter_fehlerortart() { return uint_wert("/Privat/Filter/FehlerOrtart"); }
unsigned gib_filter_leitung_umspannungart() { return uint_wert("/Privat/Filter/Leitung-Umspannungart"); }
unsigned gib_filter_snameart() { return uint_wert("/Privat/Filter/SNameart"); }
unsigned gib_filter_spannungsart() { return uint_wert("/Privat/Filter/Spannungsart"); }
unsigned gib_filter_statusart() { return uint_wert("/Privat/Filter/Statusart"); }
unsigned gib_filter_schaeden() { return uint_wert("/Privat/Filter/Schaeden"); }
CQString gib_filter_fehlerartauswahl() { return text_wert("/Privat/Filter/Fehlerartauswahl"); }
CQString gib_filter_cfehlerortauswahl() { return text_wert("/Privat/Filter/CFehlerortauswahl"); }
CQString gib_filter_fehlerortauswahl_a() { return text_wert("/Privat/Filter/Fehlerortauswahl A"); }
CQString gib_filter_fehlerortauswahl_b() { return text_wert("/Privat/Filter/Fehlerortauswahl B"); }
CQString gib_filter_leitung_umspannungauswahl() { return text_wert("/Privat/Filter/Leitung-Umspannungauswahl"); }
CQString gib_filter_snameauswahl() { return text_wert("/Privat/Filter/SNameauswahl"); }
CQString gib_filter_spannungauswahl() { return text_wert("/Privat/Filter/Spannungauswahl"); }
unsigned gib_filter_hoehere_gewalt() { return uint_wert("/Privat/Filter/Hoehere Gewalt"); }
unsigned gib_filter_schaltversager() { return uint_wert("/Privat/Filter/Schaltversager"); }
unsigned gib_filter_vdn_relevant() { return uint_wert("/Privat/Filter/VDN-relevant"); }
unsigned gib_filter_vu() { return uint_wert("/Privat/Filter/VU"); }
unsigned gib_filter_monate() { return uint_wert("/Privat/Filter/Monate"); }
// With both texts empty, start and end are the same moment, 01.01.2017 00:00:00.
CZeitVDN gib_filter_zeitbereich_von() { return zeit_wert("/Privat/Filter/Zeitbereich von"); }
CZeitVDN gib_filter_zeitbereich_bis() { return zeit_wert("/Privat/Filter/Zeitbereich bis"); }

bool ist_filter_zukuenftige_stoerungen()
{
    return ja_nein("/Privat/Filter/Zukuenftige_Stoerungen_beruecksichtigen") == 1;
}

// These switches are read as numbers, not as yes/no settings, so there is no not-set case: 1 is on
// and everything else, 2 included, is off.
bool ist_filter_ruskel_gemeinde() { return uint_wert("/Privat/Filter/RUSKEL/Gemeinde") == 1; }
bool ist_filter_ruskel_meldestelle() { return uint_wert("/Privat/Filter/RUSKEL/Meldestelle") == 1; }
bool ist_filter_ruskel_organisation() { return uint_wert("/Privat/Filter/RUSKEL/Organisation") == 1; }
bool ist_filter_ruskel_ort() { return uint_wert("/Privat/Filter/RUSKEL/Ort") == 1; }
bool ist_filter_ruskel_strasse() { return uint_wert("/Privat/Filter/RUSKEL/strasse") == 1; }
CQString gib_filter_ruskel_gemeindeauswahl() { return text_wert("/Privat/Filter/RUSKEL/Gemeindeauswahl"); }
CQString gib_filter_ruskel_meldestelleauswahl() { return text_wert("/Privat/Filter/RUSKEL/Meldestelleauswahl"); }
CQString gib_filter_ruskel_organisationsauswahl() { return text_wert("/Privat/Filter/RUSKEL/Organisationsauswahl"); }
CQString gib_filter_ruskel_ortauswahl() { return text_wert("/Privat/Filter/RUSKEL/Ortauswahl"); }
CQString gib_filter_ruskel_strasseauswahl() { return text_wert("/Privat/Filter/RUSKEL/Strasseauswahl"); }
unsigned gib_filter_ruskel_netzbereich() { return uint_wert("/Privat/Filter/RUSKEL/Netzbereich"); }

// ---- small helpers ----

bool ist_eigene_kundenversion()
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    return kunde == 9 || kunde == 79;
}

CQString gib_zahl_text(unsigned zahl) { return CQString(QString::number(zahl)); }

namespace {
// Kept apart from SStromwerte but under the same rules: built at first use, off until set, and
// atomic for callers on different threads.
std::atomic<bool>& sofortige_stufenpruefung()
{
    static std::atomic<bool> an{false};
    return an;
}
}  // namespace

void setze_sofortige_stufenpruefung(bool an) { sofortige_stufenpruefung().store(an); }
bool ist_sofortige_stufenpruefung() { return sofortige_stufenpruefung().load(); }
