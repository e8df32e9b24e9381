/*
 * Exercises the global state of the electricity module: access mode, database connections per
 * thread, and settings read and written through registered variables. The connection tests use a
 * factory that counts its calls and never opens a database, so the count tells a newly made
 * connection from one handed out again. The settings are shared by the whole process, which is why
 * tests save old values and put them back. Where server settings are to be stored, the session is
 * first switched to mode 1.
 */
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <functional>
#include <new>
#include <memory>
#include <set>

namespace {

class StromGlobal : public verfeinerung_test::SitzungsTest {};

// Connection objects that are never opened, one Qt connection name each.
CThreadVerbindungen::FErzeuge zaehlende_erzeugung(std::atomic<int>* anzahl)
{
    // The counter is captured as a pointer and must outlive the factory. It is atomic because
    // several threads may call the factory at once.
    return [anzahl](const CCDataBase&) {
        // Increment and read are one atomic step, so two threads cannot build the same connection
        // name. Qt replaces an existing connection when another is added under its name.
        const int n = ++*anzahl;
        return std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Test"),
                                            CQString(QStringLiteral("strom_thread_%1").arg(n)), false);
    };
}

// The connection that a new thread gets, after the thread has ended.
CCDataBase* in_eigenem_thread(CThreadVerbindungen& verbindungen, int aufrufe = 1)
{
    CCDataBase* ergebnis = nullptr;
    bool gleich = true;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        ergebnis = verbindungen.gib_verbindung();
        // Repeated calls within the thread must give the first connection again. With aufrufe = 3
        // there is one call above and two here.
        for (int i = 1; i < aufrufe; ++i) gleich = gleich && verbindungen.gib_verbindung() == ergebnis;
    }));
    thread->start();
    // After wait() the thread's writes are visible here, so ergebnis and gleich need no lock.
    thread->wait();
    EXPECT_TRUE(gleich);
    return ergebnis;
}

// A worker thread object built into given storage, so that two threads can
// be made to have the same address.
class Arbeiter : public QThread {
public:
    explicit Arbeiter(std::function<void()> arbeit) : farbeit(std::move(arbeit)) {}
    // No event loop is started, so the thread ends as soon as the work returns.
    void run() override { farbeit(); }

private:
    std::function<void()> farbeit;
};

}  // namespace

TEST_F(StromGlobal, ZugriffsmodusAusDemSpeicher)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    // Modes 0 and 3 are neither client nor server, so one query is not simply the opposite of the
    // other.
    const struct {
        int modus;
        bool client;
        bool server;
    } faelle[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const auto& f : faelle) {
        sv.setze_modus_wert(f.modus);
        EXPECT_EQ(ist_client_modus(sv), f.client) << f.modus;
        EXPECT_EQ(ist_server_modus(sv), f.server) << f.modus;
    }
    // The loop ends with mode 3; the session is left in client mode instead.
    sv.setze_modus_wert(2);
}

TEST_F(StromGlobal, DatenbankInBenutzung)
{
    const bool alt = mit_datenbank();
    // The flag is derived from the driver name: NODB stands for working without a database,
    // QSQLITE for a real driver.
    setze_mit_datenbank(ist_datenbanktreiber(CQString("NODB")));
    EXPECT_FALSE(mit_datenbank());
    setze_mit_datenbank(ist_datenbanktreiber(CQString("QSQLITE")));
    EXPECT_TRUE(mit_datenbank());
    setze_mit_datenbank(alt);
}

TEST_F(StromGlobal, ThreadSuffixMitAchtStellen)
{
    // The suffix holds the low 32 bits as eight lower-case hexadecimal digits. 0x1234 is filled up
    // with zeros, and 0xABCDEF012 loses its first digit and gives _bcdef012. Addresses that differ
    // only above these bits therefore share a suffix.
    EXPECT_EQ(gib_thread_suffix_adresse(0x1234).toStdString(), "_00001234");
    EXPECT_EQ(gib_thread_suffix_adresse(0xABCDEF012u).toStdString(), "_bcdef012");
    EXPECT_EQ(gib_thread_suffix_adresse(0x7fff12345678ull).toStdString(), "_12345678");
    // The test itself runs in the main thread, which gets no suffix, and neither does a null
    // thread.
    EXPECT_TRUE(gib_thread_suffix(QThread::currentThread()).isEmpty());
    EXPECT_TRUE(gib_thread_suffix(nullptr).isEmpty());
}

TEST_F(StromGlobal, HauptthreadNimmtDieHauptverbindung)
{
    std::atomic<int> anzahl{0};
    CCDataBase haupt(CQString("QSQLITE"), CQString("Haupt"), CQString("strom_haupt_1"), false);
    CThreadVerbindungen verbindungen(&haupt, zaehlende_erzeugung(&anzahl));
    // The main thread gets the very object passed to the constructor. It is neither made by the
    // factory nor counted, so both counts stay 0.
    EXPECT_EQ(verbindungen.gib_verbindung(), &haupt);
    EXPECT_EQ(verbindungen.gib_anzahl(), 0u);
    EXPECT_EQ(anzahl.load(), 0);
}

TEST_F(StromGlobal, JederThreadEineEigeneVerbindung)
{
    std::atomic<int> anzahl{0};
    CCDataBase haupt(CQString("QSQLITE"), CQString("Haupt"), CQString("strom_haupt_2"), false);
    CThreadVerbindungen verbindungen(&haupt, zaehlende_erzeugung(&anzahl));
    // Threads one after the other: the later one's thread object may well
    // sit where the ended one's was; it must still get a connection of its
    // own.
    std::set<CCDataBase*> gesehen;
    for (int i = 0; i < 4; ++i) {
        CCDataBase* v = in_eigenem_thread(verbindungen, 3);
        // Without this stop a null pointer would count as a connection of its own in the first
        // round.
        ASSERT_NE(v, nullptr);
        EXPECT_NE(v, &haupt);
        // insert() reports false for a pointer that is already in the set, so a connection passed
        // on from an ended thread is noticed here.
        EXPECT_TRUE(gesehen.insert(v).second) << i;
    }
    // The count stays at 4 although the threads have ended, and the three calls in each thread led
    // to one factory call: 4, not 12.
    EXPECT_EQ(verbindungen.gib_anzahl(), 4u);
    EXPECT_EQ(anzahl.load(), 4);
    EXPECT_EQ(verbindungen.gib_verbindung(), &haupt);
}

TEST_F(StromGlobal, NeuerThreadAnDerAdresseEinesBeendetenBekommtEineNeueVerbindung)
{
    std::atomic<int> anzahl{0};
    CCDataBase haupt(CQString("QSQLITE"), CQString("Haupt"), CQString("strom_haupt_4"), false);
    CThreadVerbindungen verbindungen(&haupt, zaehlende_erzeugung(&anzahl));
    // Both thread objects are built in this one buffer, so the second has exactly the address of
    // the first. alignas is needed because a plain char array does not promise the alignment of
    // the class.
    alignas(Arbeiter) unsigned char speicher[sizeof(Arbeiter)];
    CCDataBase* erhalten[2] = {nullptr, nullptr};
    QString suffix[2];
    for (int i = 0; i < 2; ++i) {
        // Placement new allocates nothing, so the object is ended by an explicit destructor call
        // and never by delete. i is captured by value, which gives each thread its own slot in the
        // two arrays.
        auto* thread = new (speicher) Arbeiter([&, i] {
            suffix[i] = gib_thread_suffix(QThread::currentThread());
            erhalten[i] = verbindungen.gib_verbindung();
        });
        thread->start();
        // A QThread must not be destroyed while it is running, and the buffer is free for the next
        // object only after the destructor.
        thread->wait();
        thread->~Arbeiter();
    }
    // The precondition of the test: equal suffixes show that both threads did look alike by
    // address. Only then do different connections prove that the address alone does not decide.
    ASSERT_EQ(suffix[0], suffix[1]);
    EXPECT_FALSE(suffix[0].isEmpty());
    ASSERT_NE(erhalten[0], nullptr);
    EXPECT_NE(erhalten[0], erhalten[1]);
    EXPECT_EQ(anzahl.load(), 2);
}

TEST_F(StromGlobal, ZweiGleichzeitigeThreads)
{
    std::atomic<int> anzahl{0};
    CCDataBase haupt(CQString("QSQLITE"), CQString("Haupt"), CQString("strom_haupt_3"), false);
    CThreadVerbindungen verbindungen(&haupt, zaehlende_erzeugung(&anzahl));
    CCDataBase* a = nullptr;
    CCDataBase* b = nullptr;
    std::atomic<int> bereit{0};
    auto arbeit = [&](CCDataBase** ziel) {
        // A small barrier: each thread reports itself and then spins until both have arrived.
        // Without it the first thread could be finished before the second starts, and the calls
        // would not compete.
        ++bereit;
        while (bereit.load() < 2) QThread::yieldCurrentThread();
        *ziel = verbindungen.gib_verbindung();
        // Asked again while the other thread may still be getting its connection; the answer must
        // not change to that one.
        EXPECT_EQ(verbindungen.gib_verbindung(), *ziel);
    };
    // QThread::create passes the further argument to the function, so each thread writes its
    // result to its own variable.
    std::unique_ptr<QThread> t1(QThread::create(arbeit, &a));
    std::unique_ptr<QThread> t2(QThread::create(arbeit, &b));
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    // Both pointers are read only after both wait() calls, when neither thread can write any more.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(verbindungen.gib_anzahl(), 2u);
}

TEST_F(StromGlobal, ErfassungsmodusOesterreich)
{
    const struct {
        unsigned modus;
        bool at;
        bool i;
    } faelle[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false}, {4, false, true}};
    // ist_erfassungsmodus_at() holds for 2 and for 3, ist_erfassungsmodus_4() for 4 alone, so none
    // of the modes tried answers yes to both.
    for (const auto& f : faelle) {
        setze_erfassungsmodus(f.modus);
        EXPECT_EQ(ist_erfassungsmodus_at(), f.at) << f.modus;
        EXPECT_EQ(ist_erfassungsmodus_4(), f.i) << f.modus;
    }
}

TEST_F(StromGlobal, FilterzeitOhneWertIst2017)
{
    const CQString alt = gib_sv_privat_filter_zeitbereich_von().gib_qwert();
    // An empty text and a text that is no date both fall back to the start of 2017, so the reader
    // does not hand out an invalid time.
    gib_sv_privat_filter_zeitbereich_von().setze_qwert(CQString(""));
    EXPECT_EQ(gib_filter_zeitbereich_von(), CZeitVDN(1, 1, 2017, 0, 0, 0, 0));
    gib_sv_privat_filter_zeitbereich_von().setze_qwert(CQString("Unsinn"));
    EXPECT_EQ(gib_filter_zeitbereich_von(), CZeitVDN(1, 1, 2017, 0, 0, 0, 0));
    // The day comes first: 03.04.2020 is 3 April, not 4 March. The last argument of the expected
    // time, 0, has no counterpart in the text.
    gib_sv_privat_filter_zeitbereich_von().setze_qwert(CQString("03.04.2020 05:06:07"));
    EXPECT_EQ(gib_filter_zeitbereich_von(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
    gib_sv_privat_filter_zeitbereich_von().setze_qwert(alt);
}

TEST_F(StromGlobal, VorgabenDerEinstellungen)
{
    // These values are read without being set first. A test that changes one of these settings
    // therefore has to put it back, or this one fails depending on the order of the tests.
    EXPECT_EQ(gib_filter_hoehere_gewalt(), 12u);
    EXPECT_EQ(gib_filter_schaltversager(), 6u);
    EXPECT_EQ(gib_filter_vdn_relevant(), 9u);
    EXPECT_EQ(gib_filter_vu(), 3u);
    EXPECT_EQ(gib_filter_monate(), 3u);
    EXPECT_TRUE(ist_filter_zukuenftige_stoerungen());
    EXPECT_FALSE(ist_filter_ruskel_strasse());
    EXPECT_EQ(gib_nls_sync_timer(), 3600000u);
    EXPECT_EQ(gib_csv_separator().toStdString(), ";");
    EXPECT_TRUE(ist_einlesen_vu());
    EXPECT_FALSE(ist_netze_virtuell_in_real());
    EXPECT_EQ(gib_ebool_einstellung("/Orvesta/Zevav/VU/summe_kunden_0_erlaubt"), E_NEIN);
    EXPECT_EQ(gib_zahl_text(4711).toStdString(), "4711");
    EXPECT_EQ(gib_max_textlaenge(), 500);
    EXPECT_TRUE(ist_immer_wahr());

    // The year is saved and set back, since it is shared with the other tests.
    const unsigned jahr = gib_erfassungsjahr();
    setze_erfassungsjahr(2023);
    EXPECT_EQ(gib_erfassungsjahr(), 2023u);
    setze_erfassungsjahr(jahr);
}

// The yes/no settings read through their registered variable follow every
// change of the setting, from the next read on.
TEST_F(StromGlobal, JaNeinEinstellungenFolgenJederAenderung)
{
    // Without server: the server's settings are set here.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    struct Fall {
        const char* schluessel;
        bool (*lies)();
    };
    for (const Fall& f : {Fall{"/Orvesta/DSO Auswertung", ist_dso_auswertung},
                          Fall{"/Orvesta/Unterbrocheneenergie", ist_unterbrochene_energie},
                          Fall{"/Orvesta/Netzbenutzererfassung durch Leistung", ist_netzbenutzererfassung_durch_leistung},
                          Fall{"/Orvesta/Disqualgrenze VUStufe", ist_disqualgrenze_je_vustufe},
                          Fall{"/Orvesta/Zevav/netzentgeltberechnen_bei_HG", ist_netzentgeltberechnung_bei_hg},
                          Fall{"/Orvesta/Versorgungsmodus", ist_versorgungsmodus_us},
                          Fall{"/Orvesta/Kundengenaueerfassung", ist_kundengenaue_erfassung}}) {
        // The setting is read by its key here; the typed reader has to agree with it before
        // anything is changed.
        const EBool alt = gib_ebool_einstellung(f.schluessel);
        EXPECT_EQ(f.lies(), alt == E_JA) << f.schluessel;
        // The values alternate, so a reader that kept its first answer fails at the second value
        // at the latest, whatever was stored before.
        for (EBool wert : {E_JA, E_NEIN, E_JA, E_NEIN}) {
            // If the write were refused, the comparison below would say nothing about the reader,
            // so the test stops here.
            ASSERT_TRUE(setze_einstellung_wert(f.schluessel, wert)) << f.schluessel;
            EXPECT_EQ(f.lies(), wert == E_JA) << f.schluessel << " " << wert;
        }
        setze_einstellung_wert(f.schluessel, alt);
        // Putting the old value back is one more change that the reader has to follow.
        EXPECT_EQ(f.lies(), alt == E_JA) << f.schluessel;
    }
}

TEST_F(StromGlobal, EigeneKundenversionNur9Und79)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    // The neighbours 8, 10, 78 and 80 and the value 23 in between show that two single numbers
    // count and not the range from 9 to 79.
    for (unsigned v : {0u, 1u, 8u, 9u, 10u, 23u, 78u, 79u, 80u, 99999999u}) {
        sv.setze_int(QStringLiteral("COVmisc/sn_skunden_version"), v);
        EXPECT_EQ(ist_eigene_kundenversion(), v == 9 || v == 79) << v;
    }
    // Otherwise the last number tried, 99999999, would stay in the shared session variables.
    sv.setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
}

TEST_F(StromGlobal, FlaggenDesStrommoduls)
{
    // One number holds the whole choice, so going from 1 to 2 switches the region on and the
    // location off in the same step.
    setze_standort_region_verwendung(1);
    EXPECT_TRUE(verwendet_standort());
    EXPECT_FALSE(verwendet_region());
    setze_standort_region_verwendung(2);
    EXPECT_FALSE(verwendet_standort());
    EXPECT_TRUE(verwendet_region());
    setze_standort_region_verwendung(0);
    EXPECT_FALSE(verwendet_standort() || verwendet_region());

    const CQString alt = CInfoBasis::gib_csv_trennzeichen();
    // Writer and reader are separate functions over one value: a separator set here has to show up
    // in CInfoBasis.
    setze_csv_separator(CQString("\t"));
    EXPECT_EQ(CInfoBasis::gib_csv_trennzeichen(), QStringLiteral("\t"));
    setze_csv_separator(alt);

    // Single versions count here, not a range: 2 does and 3 does not, 24 does and 23 does not.
    for (unsigned v : {24u, 1u, 2u, 20u}) EXPECT_TRUE(ist_vu_merker_kundenversion(v)) << v;
    for (unsigned v : {0u, 3u, 23u}) EXPECT_FALSE(ist_vu_merker_kundenversion(v)) << v;

    setze_summe_kunden_0_erlaubt(true);
    EXPECT_TRUE(ist_summe_kunden_0_erlaubt());
    setze_summe_kunden_0_erlaubt(false);
    EXPECT_FALSE(ist_summe_kunden_0_erlaubt());
}

namespace {

struct SAllgemeineEinstellung {
    const char* schluessel;
    bool (*lies)();
    // A function pointer must match the writers' signature exactly, so the parameter is a const
    // reference here; with a plain bool the table would not compile.
    void (*setze)(const bool&);
    bool vorgabe;
};

// The general electricity settings with their readers, writers and the
// value they read while the registered default is stored.
const SAllgemeineEinstellung ALLGEMEINE_EINSTELLUNGEN[] = {
    {"/Orvesta/Versorgungsmodus", ist_versorgungsmodus_us, setze_versorgungsmodus_us, true},
    {"/Orvesta/Netzbenutzererfassung", ist_netzbenutzererfassung_direkt, setze_netzbenutzererfassung_direkt, true},
    {"/Orvesta/Netzbenutzererfassung durch Leistung", ist_netzbenutzererfassung_durch_leistung,
     setze_netzbenutzererfassung_durch_leistung, false},
    {"/Orvesta/Disqualgrenze VUStufe", ist_disqualgrenze_je_vustufe, setze_disqualgrenze_je_vustufe, false},
    {"/Orvesta/Datenuebername_vom_Anrufer", ist_datenuebernahme_vom_anrufer, setze_datenuebernahme_vom_anrufer,
     false},
    {"/Orvesta/detallierteBehandlungGVU", ist_detaillierte_behandlung_gvu, setze_detaillierte_behandlung_gvu, true},
    {"/Orvesta/Zevav/netzentgeltberechnen_bei_HG", ist_netzentgeltberechnung_bei_hg,
     setze_netzentgeltberechnung_bei_hg, false},
    {"/Orvesta/Zevav/verwende_monetarisierungsfaktor", ist_allgemeiner_monetarisierungsfaktor,
     setze_allgemeiner_monetarisierungsfaktor, false},
    {"/Privat/TYVOK_SCADA_only", ist_tyvok_scada_only, setze_tyvok_scada_only, false},
};

// Gives the stored value as text, so that a test can put it back unchanged whatever its type. A
// key without a variable gives a marker text, which avoids a call through a null pointer.
std::string stored_text(const char* schluessel)
{
    std::string text;
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    return v ? v->gib_wert_str(text) : std::string("<fehlt>");
}

}  // namespace

TEST_F(StromGlobal, AllgemeineEinstellungenVorgabenUndSchreiber)
{
    // Needed for the checks below: in client mode a reader may answer with the default whatever is
    // stored.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    ist_versorgungsmodus_us();  // registers the settings
    for (const SAllgemeineEinstellung& e : ALLGEMEINE_EINSTELLUNGEN) {
        CVariableBasis* v = CVariableBasis::gib_steuervariable(e.schluessel);
        ASSERT_NE(v, nullptr) << e.schluessel;
        const std::string alt = stored_text(e.schluessel);
        std::string vorgabe;
        // The registered default is stored by way of its text form, so the first check does not
        // depend on what was stored before.
        v->setze_wert_str(v->gib_defaultwert_str(vorgabe), false);
        EXPECT_EQ(e.lies(), e.vorgabe) << e.schluessel;
        // The first value is the opposite of the default and thus a real change. For a default of
        // true the row is false, true, true, false, which also writes a value that is already
        // stored.
        for (bool wert : {!e.vorgabe, e.vorgabe, true, false}) {
            e.setze(wert);
            // Read back in two ways: by key, to see that the writer reached this very setting, and
            // through the reader that belongs to it.
            EXPECT_EQ(gib_ebool_einstellung(e.schluessel), wert ? E_JA : E_NEIN) << e.schluessel;
            EXPECT_EQ(e.lies(), wert) << e.schluessel;
        }
        v->setze_wert_str(alt, false);
    }
}

// A client of the server does not read the server-only settings (no refused
// read on the console): it works with their defaults, also when a fault and
// its first stage are made.
TEST_F(StromGlobal, ServerEinstellungenLiestDerClientNicht)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(1);
    ist_versorgungsmodus_us();  // registers the settings
    const struct {
        const char* schluessel;
        bool (*lies)();
        bool vorgabe;
    } faelle[] = {{"/Orvesta/Versorgungsmodus", ist_versorgungsmodus_us, true},
                  {"/Orvesta/Netzbenutzererfassung", ist_netzbenutzererfassung_direkt, true},
                  {"/Orvesta/Netzbenutzererfassung durch Leistung", ist_netzbenutzererfassung_durch_leistung, false},
                  {"/Orvesta/Disqualgrenze VUStufe", ist_disqualgrenze_je_vustufe, false}};
    for (const auto& f : faelle) {
        const std::string alt = stored_text(f.schluessel);
        sv.setze_modus_wert(1);
        // The opposite of the default is stored as server. If the client then answers with the
        // default, it cannot have used the stored value.
        ASSERT_TRUE(setze_einstellung_wert(f.schluessel, f.vorgabe ? E_NEIN : E_JA)) << f.schluessel;
        EXPECT_EQ(f.lies(), !f.vorgabe) << f.schluessel;
        sv.setze_modus_wert(2);
        bool wert = !f.vorgabe;
        // Only the reader runs while output is captured. Its result is checked after the capture
        // has ended, so that a failure message does not land in the captured text.
        testing::internal::CaptureStdout();
        wert = f.lies();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << f.schluessel;
        EXPECT_EQ(wert, f.vorgabe) << f.schluessel;
        // The old text is put back in the mode in which the setting was changed.
        sv.setze_modus_wert(1);
        CVariableBasis::gib_steuervariable(f.schluessel)->setze_wert_str(alt, false);
    }
    sv.setze_modus_wert(2);
    testing::internal::CaptureStdout();
    {
        // Both faults live only in this block, so their constructors and destructors all fall
        // within the capture.
        CStoerung neu(1, E_SPG_10KV);
        EXPECT_TRUE(neu.ist_vu_gruppiert());
        CStoerung leer;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(StromGlobal, MonetarisierungsfaktorVorgabeUndSchreiber)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 3);
    // Called for its side effect: without the registration the lookup below would find no
    // variable.
    ist_versorgungsmodus_us();
    CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Monetarisierungsfaktor");
    ASSERT_NE(v, nullptr);
    const std::string alt = stored_text("/Orvesta/Monetarisierungsfaktor");
    std::string vorgabe;
    v->setze_wert_str(v->gib_defaultwert_str(vorgabe), false);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2017), 0.19);
    // Once a factor is written, it holds for year 0 and for 2017 alike; 0.27 replaces the 0.19
    // that 2017 gave under the default.
    setze_monetarisierungsfaktor(0.27);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(0), 0.27);
    EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(2017), 0.27);
    v->setze_wert_str(alt, false);
    CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
}
