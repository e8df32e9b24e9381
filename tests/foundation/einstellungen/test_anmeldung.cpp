/*
 * Runs pruefe_anmeldung against a fake user store and a scripted dialog, so that a login needs
 * neither real accounts nor a person at the screen. A test fills the passwords, modules and queued
 * inputs of the fake and then calls the function; each dialog run takes the next input, and an
 * empty queue acts as a cancel. The fake counts calls, which shows how far a refused login got.
 * The services, the user name and the batch switch are global, so the main fixture sets them up
 * before each test and resets them afterwards.
 */
#include "foundation/einstellungen/anmeldung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablebasis.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <deque>
#include <map>
#include <set>

namespace {

// One scripted dialog run. With annehmen false it counts as cancelled and the other fields are
// ignored.
struct CEingabe {
    bool annehmen;
    QString anwender;
    QString modul;
    QString kennwort;
};

// Queue and counter are borrowed from CTestDienste, which has to outlive the dialog. Because they
// live there, the script carries on where it stopped if a new dialog is created.
class CTestDialog : public CAnmeldeDialog {
public:
    explicit CTestDialog(std::deque<CEingabe>* eingaben, int* aufrufe) : feingaben(eingaben), faufrufe(aufrufe)
    {
        // setEditText() only works on an editable combo box, and the tests type names that are in
        // no list.
        fanwender.setEditable(true);
    }
    void setze_anwenderfeld(const CQString& anwender) override { fverborgen = anwender; }
    QComboBox* gib_anwender_combobox() override { return &fanwender; }
    QComboBox* gib_modul_combobox() override { return &fmodul; }
    void zeige_modulauswahl() override {}
    void leere_kennwort() override { fkennwort.clear(); }
    CQString gib_kennwort() const override { return fkennwort; }
    bool ausfuehren() override
    {
        // Counted before the queue is looked at, so a final cancel counts too: one refused input
        // followed by an empty queue gives 2.
        ++*faufrufe;
        if (feingaben->empty()) return false;
        const CEingabe e = feingaben->front();
        feingaben->pop_front();
        if (!e.annehmen) return false;
        fanwender.setEditText(e.anwender);
        const int i = fmodul.findText(e.modul);
        // findText() returns -1 for a module that is not offered; the selection then stays as the
        // login code set it.
        if (i >= 0) fmodul.setCurrentIndex(i);
        fkennwort = e.kennwort;
        return true;
    }
    std::deque<CEingabe>* feingaben;
    int* faufrufe;
    CQString fverborgen;
    CQString fkennwort;
    QComboBox fanwender;
    QComboBox fmodul;
};

class CTestDienste : public CAnmeldeDienste {
public:
    bool anwender_vorhanden(const CQString& a) override { return fkennwoerter.count(a) > 0; }
    bool hat_kennwort(const CQString& a) override
    {
        ++fkennwort_pruefungen;
        auto it = fkennwoerter.find(a);
        // A user with an empty entry exists for anwender_vorhanden but has no password here. The
        // two answers differ on purpose, and VerweigerteAnmeldungen relies on it.
        return it != fkennwoerter.end() && !it->second.isEmpty();
    }
    CQString gib_gespeichertes_kennwort(const CQString& a) override
    {
        ++fgespeichert_gelesen;
        auto it = fkennwoerter.find(a);
        return it == fkennwoerter.end() ? CQString() : it->second;
    }
    bool pruefe_kennwort_am_server(const CQString& a, const CQString& k, bool) override
    {
        // Name and password are joined to one text, so a single comparison checks both as well as
        // the number of requests.
        fserver_anfragen.push_back(a + "/" + k);
        return fserver_antwort;
    }
    void merke_kennwort(const CQString& k) override { fgemerkt = k; }
    void ersetze_gespeichertes_kennwort(const CQString& a, const CQString& neu) override
    {
        // Written back into the map, so a second login in the same test meets the replaced form.
        fkennwoerter[a] = neu;
        ++fersetzt;
    }
    int fersetzt = 0;
    bool erzeuge_session(const CQString&, int32_t, const CQString&) override
    {
        // Counts attempts, including those answered with false; zero means that the login never
        // got as far as a session.
        ++fsitzungen;
        return fsession;
    }
    int fsitzungen = 0;
    int fkennwort_pruefungen = 0;
    int32_t meine_user_id() override { return 1; }
    bool lade_benutzerdaten(const CQString&) override { return true; }
    bool hat_modulrecht(unsigned m) override { return fmodule.count(m) > 0; }
    void verwirf_anmeldung() override { ++fverworfen; }
    std::unique_ptr<CAnmeldeDialog> erzeuge_anmeldedialog(QWidget*) override
    {
        return std::make_unique<CTestDialog>(&feingaben, &fdialogaufrufe);
    }
    std::map<CQString, CQString> fkennwoerter;
    // Module 0 is granted unless a test clears the set; a successful login then ends with ux mode
    // 0.
    std::set<unsigned> fmodule{0u};
    bool fsession = true;
    bool fserver_antwort = false;
    int fverworfen = 0;
    int fgespeichert_gelesen = 0;
    int fdialogaufrufe = 0;
    QStringList fserver_anfragen;
    // A start value that no test uses as a password, so that "never called" differs from "called
    // with an empty text".
    CQString fgemerkt = "nie";
    std::deque<CEingabe> feingaben;
};

// Closes the message boxes the login shows and counts them.
class CMeldungsSchliesser {
public:
    CMeldungsSchliesser()
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            // A modal message box blocks the calling test but runs its own event loop, in which
            // this timer still fires. Without it the test would wait for a click forever, so the
            // object must exist before the login call.
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++fanzahl;
                w->close();
            }
        });
        ftimer.start();
    }
    int fanzahl = 0;
    QTimer ftimer;
};

void setze_hash(const char* wert)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Hash_verschluesselung");
    // ASSERT leaves only this helper, not the test that called it; the test goes on, marked as
    // failed.
    ASSERT_NE(v, nullptr);
    v->setze_wert_str(wert, false);
}

class AnmeldungTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        setze_mit_benutzerverwaltung(true);
        setze_anmeldedienste(&fdienste);
        setze_anwender(CQString("alt"));
        // A value other than 0, so that a 0 after the login shows that the mode was really set.
        setze_ux_modus(99999999);
        // Must run before setze_hash, which looks up a setting that this call creates.
        pruefe_anmeldung_ohne_dialog();
        setze_hash("Ja");
    }
    void TearDown() override
    {
        // The fake is a member of the fixture and is about to be destroyed, so the global pointer
        // to it has to go first.
        setze_anmeldedienste(nullptr);
        setze_mit_benutzerverwaltung(false);
        gib_batchlauf().setze_batch(false);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Hash_verschluesselung")) {
            v->setze_auf_defaultwert();
        }
        setze_anwender(CQString());
    }
    // Builds the settings of the login once.
    void pruefe_anmeldung_ohne_dialog()
    {
        // Without services the login is refused, so this call leaves nobody logged in. The fake is
        // put back right after it.
        setze_anmeldedienste(nullptr);
        pruefe_anmeldung(nullptr);
        setze_anmeldedienste(&fdienste);
    }
    CTestDienste fdienste;
    CMeldungsSchliesser fmeldungen;
};

}  // namespace

TEST_F(AnmeldungTest, OhneBenutzerverwaltungGenuegtDerName)
{
    setze_mit_benutzerverwaltung(false);
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("  hans "));
    EXPECT_TRUE(pruefe_anmeldung(&combo));
    EXPECT_EQ(gib_anwender(), CQString("hans"));
    // Blanks around a name are cut off, so a name made only of blanks counts as empty and is
    // refused with one message.
    combo.setEditText(QStringLiteral("  "));
    EXPECT_FALSE(pruefe_anmeldung(&combo));
    EXPECT_EQ(fmeldungen.fanzahl, 1);
}

TEST_F(AnmeldungTest, RichtigesKennwortMeldetAn)
{
    fdienste.fkennwoerter["hans"] = erzeuge_kennwort_hash(CQString("geheim"), 1000);
    // The first input fails and brings up a message, then the dialog runs again and takes the
    // second. The blanks around the second name must not matter.
    fdienste.feingaben = {{true, "hans", "Zevav", "falsch"}, {true, " hans ", "Zevav", "geheim"}};
    EXPECT_TRUE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(gib_anwender(), CQString("hans"));
    EXPECT_EQ(gib_ux_modus(), 0u);
    EXPECT_EQ(fdienste.fgemerkt, CQString("geheim"));
    EXPECT_EQ(fmeldungen.fanzahl, 1);  // the wrong password
    // The weak stored form was replaced by the full one, which still matches.
    EXPECT_EQ(fdienste.fersetzt, 1);
    EXPECT_FALSE(braucht_neuen_kennwort_hash(fdienste.fkennwoerter["hans"]));
    // The form made by erzeuge_kennwort_hash is recognised even with the setting on "Nein". The
    // one from gib_passwort_hash is not, as a case in the next test shows. The replacement count
    // stays at 1 because the stored form is already the full one.
    setze_hash("Nein");
    fdienste.feingaben = {{true, "hans", "Zevav", "geheim"}};
    EXPECT_TRUE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fdienste.fersetzt, 1);
}

TEST_F(AnmeldungTest, VerweigerteAnmeldungen)
{
    // Each case pairs a stored password and a hash setting with an input that must not log in. The
    // second one matters most: an empty input equals an empty stored password, yet a user without
    // a password is still refused.
    struct Fall {
        const char* name;
        CQString gespeichert;
        const char* hash;
        CQString eingabe;
    } faelle[] = {
        {"ohne gespeichertes Kennwort", CQString(), "Ja", CQString("beliebig")},
        {"ohne Kennwort, leere Eingabe", CQString(), "Ja", CQString()},
        {"Hash ohne Hash-Einstellung", gib_passwort_hash(CQString("geheim")), "Nein", CQString("geheim")},
        {"Klartext ungleich", CQString("geheim"), "Nein", CQString("Geheim")},
    };
    for (const Fall& fall : faelle) {
        fdienste.fkennwoerter.clear();
        fdienste.fkennwoerter["hans"] = fall.gespeichert;
        setze_hash(fall.hash);
        fdienste.feingaben = {{true, "hans", "Zevav", fall.eingabe}};
        EXPECT_FALSE(pruefe_anmeldung(nullptr)) << fall.name;
        EXPECT_EQ(fdienste.fdialogaufrufe, 2) << fall.name;  // refused, then cancelled
        // All cases share one fixture, so the counter has to start again from zero for the next
        // one.
        fdienste.fdialogaufrufe = 0;
    }
    // The plain form still logs in without hashing.
    fdienste.fkennwoerter["hans"] = CQString("geheim");
    // Depends on the last case of the loop, which left the hash setting on "Nein".
    fdienste.feingaben = {{true, "hans", "Zevav", "geheim"}};
    EXPECT_TRUE(pruefe_anmeldung(nullptr));
}

TEST_F(AnmeldungTest, AbbruchNachVerweigertemModulIstKeineAnmeldung)
{
    fdienste.fkennwoerter["hans"] = gib_passwort_hash(CQString("geheim"));
    // The password is right but no module is granted, so the refusal comes after the password
    // check. What the login had set up by then must be undone: one call of verwirf_anmeldung, no
    // user name and no ux mode.
    fdienste.fmodule.clear();
    fdienste.feingaben = {{true, "hans", "Zevav", "geheim"}};
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fdienste.fverworfen, 1);
    EXPECT_EQ(gib_anwender(), CQString());
    EXPECT_EQ(gib_ux_modus(), 99999999u);
}

TEST_F(AnmeldungTest, SessionFehlerUndLeereBenutzerverwaltung)
{
    fdienste.fkennwoerter["hans"] = gib_passwort_hash(CQString("geheim"));
    // Name and password are correct, so the refusal and its single message come from the failed
    // session alone.
    fdienste.fsession = false;
    fdienste.feingaben = {{true, "hans", "Zevav", "geheim"}};
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fmeldungen.fanzahl, 1);

    // Nobody known: no implicit administrator.
    fdienste.fkennwoerter.clear();
    // Set beforehand so that the last check can tell whether a refused login leaves the old name
    // standing.
    setze_anwender(CQString("admin"));
    fdienste.feingaben = {{true, "admin", "Zevav", ""}};
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    EXPECT_NE(gib_anwender(), CQString("admin"));
}

TEST_F(AnmeldungTest, BatchGibtNachBegrenztenVersuchenAuf)
{
    gib_batchlauf().setze_batch(true);
    CVariableBasis* batch = CVariableBasis::gib_steuervariable("/Orvesta/Batch_Anwender");
    ASSERT_NE(batch, nullptr);
    // In batch mode the user name comes from this setting and the password from the environment
    // variable, so no dialog is needed.
    batch->setze_wert_str("hans", false);
    qputenv(BATCH_KENNWORT_UMGEBUNG, "falsch");
    fdienste.fkennwoerter["hans"] = gib_passwort_hash(CQString("geheim"));
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fdienste.fdialogaufrufe, 0);
    EXPECT_EQ(fdienste.fsitzungen, 0);
    // Each attempt calls hat_kennwort once, so its counter equals the number of attempts. It shows
    // that the login neither gives up after the first failure nor repeats endlessly.
    EXPECT_EQ(fdienste.fkennwort_pruefungen, ANMELDUNG_BATCH_VERSUCHE);
    EXPECT_EQ(fmeldungen.fanzahl, 0);  // logged, no message box

    qputenv(BATCH_KENNWORT_UMGEBUNG, "geheim");
    EXPECT_TRUE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(gib_anwender(), CQString("hans"));
    EXPECT_EQ(fdienste.fgemerkt, CQString("geheim"));

    // No password at all: refused before any check, even for a stored form
    // of the empty password.
    qunsetenv(BATCH_KENNWORT_UMGEBUNG);
    fdienste.fkennwoerter["hans"] = erzeuge_kennwort_hash(CQString(), 1000);
    // The count so far is kept, because the two refusals that follow must not add to it.
    const int pruefungen = fdienste.fkennwort_pruefungen;
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fdienste.fkennwort_pruefungen, pruefungen);
    // A variable that is set but empty has to be treated like a missing one.
    qputenv(BATCH_KENNWORT_UMGEBUNG, "");
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    // The environment belongs to the whole process and TearDown does not touch it, so the variable
    // would reach later tests. The same goes for the batch setting reset below.
    qunsetenv(BATCH_KENNWORT_UMGEBUNG);
    batch->setze_auf_defaultwert();
}

// The password file must be a regular file that only its owner may read.
TEST_F(AnmeldungTest, BatchKennwortAusDateiDesEigentuemers)
{
    gib_batchlauf().setze_batch(true);
    CVariableBasis* batch = CVariableBasis::gib_steuervariable("/Orvesta/Batch_Anwender");
    CVariableBasis* datei = CVariableBasis::gib_steuervariable("/Orvesta/Batch_Kennwortdatei");
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(datei, nullptr);
    batch->setze_wert_str("hans", false);
    fdienste.fkennwoerter["hans"] = erzeuge_kennwort_hash(CQString("geheim"), 1000);
    qputenv(BATCH_KENNWORT_UMGEBUNG, "falsch");  // the file wins

    const QString pfad = QDir::current().absoluteFilePath("kennwort");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the first line counts, without its line end: the login must read "geheim", with
        // neither "\r" nor the second line.
        f.write("geheim\r\nzweite Zeile\n");
    }
    const QString verweis = QDir::current().absoluteFilePath("verweis");
    // On Unix this makes a symbolic link. It leads to a file that would itself be accepted, so a
    // refusal can only be due to the link.
    ASSERT_TRUE(QFile::link(pfad, verweis));
    datei->setze_wert_str(pfad.toStdString(), false);

    struct {
        QFileDevice::Permissions rechte;
        const char* pfad_von;
        bool erwartet;
    } faelle[] = {
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, "datei", true},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, "datei", false},
        {QFileDevice::ReadOwner | QFileDevice::ReadOther, "datei", false},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, "verweis", false},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, "fehlt", false},
    };
    for (const auto& f : faelle) {
        // Set on the real file in every round, also when the setting names the link or a missing
        // file.
        ASSERT_TRUE(QFile::setPermissions(pfad, f.rechte));
        const QString name = QString::fromLatin1(f.pfad_von);
        // "fehlt" appends an "x" to the path, which names a file that was never created.
        datei->setze_wert_str((name == "datei" ? pfad : name == "verweis" ? verweis : pfad + "x").toStdString(),
                              false);
        // The first case logs "hans" in; without this reset his name would still stand when the
        // refused cases are checked.
        setze_anwender(CQString());
        EXPECT_EQ(pruefe_anmeldung(nullptr), f.erwartet) << f.pfad_von << " " << int(f.rechte);
        EXPECT_EQ(gib_anwender() == CQString("hans"), f.erwartet) << f.pfad_von;
    }
    EXPECT_EQ(fmeldungen.fanzahl, 0);
    qunsetenv(BATCH_KENNWORT_UMGEBUNG);
    datei->setze_auf_defaultwert();
    batch->setze_auf_defaultwert();
}

TEST_F(AnmeldungTest, ClientFragtDenServerUndSiehtKeinGespeichertesKennwort)
{
    // In mode 2 the password goes to pruefe_kennwort_am_server instead of being compared here.
    // TearDown sets the mode back to 0.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    fdienste.fkennwoerter["hans"] = gib_passwort_hash(CQString("geheim"));
    fdienste.fserver_antwort = true;
    fdienste.feingaben = {{true, "hans", "Zevav", "geheim"}};
    EXPECT_TRUE(pruefe_anmeldung(nullptr));
    EXPECT_EQ(fdienste.fserver_anfragen, QStringList{QStringLiteral("hans/geheim")});
    // The stored hash would match as well, so only this count shows that the client did not read
    // it.
    EXPECT_EQ(fdienste.fgespeichert_gelesen, 0);
}

// A fixture of its own, because AnmeldungTest would install the fake services. It relies on no
// services being registered when it starts.
class AnmeldungStandard : public orvesta::test::ImTempVerzeichnis {};

TEST_F(AnmeldungStandard, OhneDiensteKeineAnmeldung)
{
    setze_mit_benutzerverwaltung(true);
    CMeldungsSchliesser meldungen;
    // With user management on but no services to ask, the answer is a refusal, not a login by name
    // alone.
    EXPECT_FALSE(pruefe_anmeldung(nullptr));
    setze_mit_benutzerverwaltung(false);
}
