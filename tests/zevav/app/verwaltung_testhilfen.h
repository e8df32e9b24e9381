// A small electricity database for the administration's tests: networks,
// faults and structure data with their lock columns and the
// network-operator table, on SQLite, with the user "anna".
#pragma once

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace orvesta::test {

// Provides the database, the user rights and the dialog answers that the administration tests
// build on. The description text maps logical table and field names to physical ones, and the
// statements after it create the physical tables; VerwaltungsDatenbank::SetUp opens the SQLite
// database with the first and then runs the second. Derived fixtures insert their rows after that
// SetUp and read results back through spalte. CAdministrator and beantworte_frage both have to be
// in place before the call under test: one changes shared session settings while it lives, the
// other queues a click for a box still to come.
inline const char* const kVerwaltungBeschreibung = R"(versionsnummer;004
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
edbt_stoe;;edbs_lock;s;Lock;slock;;1
edbt_stoe;;edbs_namelock;s;Benutzer;snamelock;;40
edbt_stoe;;edbs_aenderung;u;Aenderung;saenderung
edbt_stoe;;edbs_jahr;i;Jahr;sjahr
edbt_stoe;;edbs_nummer;s;Nummer;snummer;;20
edbt_stoe;;edbs_evunummer;s;EVU;sevu;;20
edbt_stoe;;edbs_netz_nr;s;Netz;snetz;;20
edbt_stoe;;edbs_XU;s;Spannung;sxu;;4
edbt_netze;t_netze;edbn_netzid;r;ID;netzid
edbt_netze;;edbn_lock;s;Lock;nlock;;1
edbt_netze;;edbn_namelock;s;Benutzer;nnamelock;;40
edbt_netze;;edbn_aenderung;u;Aenderung;naenderung
edbt_netze;;edbn_jahr;i;Jahr;njahr
edbt_netze;;edbn_evunummer;s;EVU;nevu;;20
edbt_netze;;edbn_netz_nr;s;Netz;nnetz;;20
edbt_netze;;edbn_XU;s;Spannung;nxu;;4
e_t_struktur;t_struktur;edbk_r_rid;r;ID;krid
e_t_struktur;;edbk_b_lock;s;Lock;klock;;1
e_t_struktur;;edbk_s_user_letzte_aenderung;s;Benutzer;kuser;;40
e_t_struktur;;edbk_v_aenderung;u;Aenderung;kzeit
e_t_struktur;;edbk_i_jahr;i;Jahr;kjahr
e_t_struktur;;edbk_s_evunummer;s;EVU;kevu;;20
e_t_struktur;;edbk_s_netz_nr;s;Netz;knetz;;20
e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;hgrid
e_t_netzbetreiber;ux_netzbetreiber;nb_r_id;r;ID;id
e_t_netzbetreiber;;nb_s_nummer;s;Nummer;nummer;;40
e_t_netzbetreiber;;nb_s_name;s;Name;name;;80
e_t_netzbetreiber;;nb_s_bundesland;s;Bundesland;bundesland;;80
e_t_netzbetreiber;;nb_s_bnanummer;s;Bnanummer;bnanummer;;40
e_t_netzbetreiber;;nb_s_bnanetznr;s;Bnanetznr;bnanetznr;;40
e_t_netzbetreiber;;nb_s_status;s;Status;status;;40
)";

// Column names and lengths must agree with the description: "edbn_lock;s;Lock;nlock;;1" belongs to
// nlock VARCHAR(1). The tables t_texthg and ux_netzbetreiber are described above but not created
// by this list.
inline const char* const kVerwaltungTabellen[] = {
    "CREATE TABLE t_stoe (stid INT PRIMARY KEY, slock VARCHAR(1), snamelock VARCHAR(40), "
    "saenderung DATETIME, sjahr INT, snummer VARCHAR(20), sevu VARCHAR(20), snetz VARCHAR(20), sxu VARCHAR(4))",
    "CREATE TABLE t_netze (netzid INT PRIMARY KEY, nlock VARCHAR(1), nnamelock VARCHAR(40), "
    "naenderung DATETIME, njahr INT, nevu VARCHAR(20), nnetz VARCHAR(20), nxu VARCHAR(4))",
    "CREATE TABLE t_struktur (krid INT PRIMARY KEY, klock VARCHAR(1), kuser VARCHAR(40), "
    "kzeit DATETIME, kjahr INT, kevu VARCHAR(20), knetz VARCHAR(20))",
};

// Administrator or not while the object lives, with user administration
// on: inside the server (mode 1) by the session's rights, in its client
// (mode 2) by the login's answer.
class CAdministrator {
public:
    // The initialiser list saves the present values before the body overwrites them, so the
    // destructor can put them back.
    explicit CAdministrator(bool admin, int modus = 1)
        : fvorher(mit_benutzerverwaltung()), fadmin(ist_benutzer_admin()),
          fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        setze_mit_benutzerverwaltung(true);
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        // The flag and the rights source are both set whatever modus is, so the answer agrees in
        // either mode.
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), admin);
        // admin is captured by value because the source is asked later, when the constructor's
        // parameter no longer exists.
        setze_sitzungsrechte_quelle([admin] { return SSitzungsrechte{1, admin ? 5 : 0}; });
    }
    ~CAdministrator()
    {
        // The source goes back to an empty function, not to an earlier one, while the other
        // settings regain their saved values. An object nested inside another would therefore
        // leave the outer one without its source.
        setze_sitzungsrechte_quelle(FSitzungsrechte());
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), fadmin);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_mit_benutzerverwaltung(fvorher);
    }
    // A copy would restore the saved values a second time, possibly in the middle of another test.
    CAdministrator(const CAdministrator&) = delete;
    CAdministrator& operator=(const CAdministrator&) = delete;

private:
    bool fvorher;
    bool fadmin;
    int fmodus;
};

// Answers the next question box with the button of that text; its text
// goes into fragen when given.
inline void beantworte_frage(const QString& knopf, QStringList* fragen = nullptr)
{
    // Call this before the code that opens the box; the timer then fires in the box's own event
    // loop. There is one attempt only, and fragen must still exist when it runs.
    QTimer::singleShot(0, [knopf, fragen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (fragen != nullptr) *fragen << box->text();
        // The text has to match exactly, including any '&' of a shortcut. Without a match no
        // button is clicked and the box stays open.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == knopf) b->click();
    });
}

// Base fixture that opens a fresh SQLite database for each test, with empty tables and "anna" as
// the user. Derived classes call this SetUp first and then ask HasFatalFailure, since the
// assertions here end only this method.
class VerwaltungsDatenbank : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        // The name matters to the results: removing a network's lock writes it into the record.
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite,
                                                    QString::fromUtf8(kVerwaltungBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : kVerwaltungTabellen) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql)));
        // Done last, so that boxes closed during the set-up do not count in a test's check for
        // messages.
        fboxen.leere();
    }
    void TearDown() override { fdb.reset(); }
    QStringList spalte(const QString& select) const
    {
        QStringList werte;
        // value(0) gives an empty string for a row without columns instead of reading past its
        // end.
        for (const QStringList& z : fdb->zeilen(select)) werte << z.value(0);
        return werte;
    }
    bool sql(const QString& text) const { return fdb->sql(text); }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    // Declared last and so destroyed first, should TearDown not have released it already; fboxen
    // and fmisc outlive the database.
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

}  // namespace orvesta::test
