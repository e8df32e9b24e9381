// What the tests of the sewage entry forms share: a sewage database with two
// sessions (tests/abwasser/db), a stored network and fault with the write
// rights set, the screenshot folder and a setting kept while a test runs.
#pragma once

#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "abwasser/model/registrierung_abwasser.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvesta::test {

// Gives the form tests a stored network and fault to work on, and direct access to their database
// rows. Records are written through db(), the way the program does it, while fs reads and changes
// rows by SQL, past any record in memory. A fault is built from a network and keeps a pointer to
// it, so the network has to be stored first and released last. The setting helper works through
// its lifetime: the old value returns when it goes out of scope.
inline QStringList aw_tabtexte(const QTabWidget* tabs)
{
    QStringList texte;
    for (int i = 0; i < tabs->count(); ++i)
        texte << tabs->tabText(i);
    return texte;
}

// Returns the path for a file in the artefact folder. mkpath creates missing folders and does no
// harm if they exist; the file itself is left to the caller.
inline QString aw_artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/") + name;
}

// A boolean setting for the test's time.
class CAWEinstellungFuerTest {
public:
    // The old value is read in the initialiser list, so before the body overwrites it.
    CAWEinstellungFuerTest(const char* schluessel, bool wert)
        : fschluessel(schluessel), falt(gib_ebool_einstellung(schluessel))
    {
        setze_einstellung_wert(fschluessel, wert);
    }
    // Runs as well when an ASSERT leaves the test early, so the setting cannot leak into the next
    // test.
    ~CAWEinstellungFuerTest() { setze_einstellung_wert(fschluessel, falt); }
    // A copy would write the old value back a second time, possibly while the original still holds
    // the setting.
    CAWEinstellungFuerTest(const CAWEinstellungFuerTest&) = delete;
    CAWEinstellungFuerTest& operator=(const CAWEinstellungFuerTest&) = delete;

private:
    std::string fschluessel;
    // Kept in the type the getter returns, so that the value goes back as it was read.
    EBool falt;
};

class AWFormularTest : public AWDbTest {
protected:
    // Runs once for a suite, before its first test, so the settings are known before a form asks
    // for them.
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_abwasser_einstellungen();
    }
    // A stored network of anna's, released, with both write rights.
    std::unique_ptr<CAWNetz> gespeichertes_netz(const char* nummer = "N-1")
    {
        auto netz = std::make_unique<CAWNetz>(CAWSchluessel(CQString("4711"), CQString(nummer), 2024));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_name(CQString("Kläranlage Nord"));
        // The database calls return an error text, empty on success. EXPECT is used because ASSERT
        // needs a function without a return value; after a failure the record is still returned.
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        // create_in_db leaves the record held by this session; saving with true releases it.
        EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
        // The rights are set on the object in memory after it has been stored.
        netz->setze_darf_schreiben(true);
        netz->setze_darf_stoerungen_schreiben(true);
        return netz;
    }
    // A stored fault of the network; released unless halten.
    std::unique_ptr<CAWStoerung> gespeicherte_stoerung(CAWNetz* netz, bool halten = false, const char* nummer = "00001")
    {
        auto s = std::make_unique<CAWStoerung>(netz->gib_schluessel());
        // Stores the bare pointer; the caller keeps the network alive for as long as the fault.
        s->setze_netz(netz);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_ersteller(CQString("anna"));
        s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        // Without this save the fault stays held by the session that created it, the state that
        // halten asks for.
        if (!halten)
            EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
        s->setze_darf_schreiben(true);
        s->setze_gelesen(true);
        return s;
    }
    // Reads the column from the database row with this id, so a test sees what was stored and not
    // what a record holds in memory.
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_AWnetze, spalte, id); }
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_AWstoerungen, spalte, id); }
    // The row carries another user's lock.
    bool sperre_netz_fuer(int id, const char* anwender)
    {
        // Writes the lock mark and the user's name straight into the row. A network already loaded
        // does not notice until it is read or saved again. The first arg call fills %1 to %5 with
        // texts; the number needs a call of its own for %6.
        return fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='%4' WHERE %5=%6")
                           .arg(fs->tabelle(e_t_AWnetze), fs->spalte(e_t_AWnetze, e_an_b_lock),
                                fs->spalte(e_t_AWnetze, e_an_s_aktuellanwender), QString::fromLatin1(anwender),
                                fs->spalte(e_t_AWnetze, e_an_r_id))
                           .arg(id));
    }
    bool sperre_stoerung_fuer(int id, const char* anwender)
    {
        // The same for the fault table, with its own lock, user and id columns.
        return fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='%4' WHERE %5=%6")
                           .arg(fs->tabelle(e_t_AWstoerungen), fs->spalte(e_t_AWstoerungen, e_as_b_lock),
                                fs->spalte(e_t_AWstoerungen, e_as_s_aktuellanwender), QString::fromLatin1(anwender),
                                fs->spalte(e_t_AWstoerungen, e_as_r_id))
                           .arg(id));
    }
};

}  // namespace orvesta::test
