// The desktop's start-up reads only settings that a registration defines:
// after the composition root, the settings the start takes over and the
// user's printer definitions resolve without an unregistered key.
#include "foundation/shell/cprinter.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/app/programm_start.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks that taking over the start settings and reading the printer definitions asks for no
// unregistered key. SetUp builds an SQLite store with an empty table; the test then clears the
// record of unregistered keys, registers the services, sets the control data, reads and looks at
// the record. TearDown unsets the control data too, in case the test is left early.
class OrvestaQtStartEinstellungen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The control-data store the start creates, with its (empty) table.
        const QString name = QStringLiteral("starteinstellungen");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(fverz.qpfad(QStringLiteral("steuer_data.sqlite")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral(
                "CREATE TABLE ux_steuerdaten (st_id INTEGER PRIMARY KEY, st_key TEXT, st_modus "
                "INTEGER, st_kunde INTEGER, st_typ INTEGER, st_invis TEXT, st_ronly TEXT, st_neu "
                "TEXT, st_default TEXT, st_info TEXT)")));
            db.close();
        }
        // The block above has already destroyed q and db; Qt complains when a connection is
        // removed while such objects still use it.
        QSqlDatabase::removeDatabase(name);
    }
    void TearDown() override { setze_steuerdaten(nullptr); }
};

std::string liste(const std::vector<std::string>& schluessel)
{
    std::string text;
    for (const std::string& s : schluessel) text += "\n  " + s;
    return text;
}

TEST_F(OrvestaQtStartEinstellungen, StartLiestKeinenUnregistriertenSchluessel)
{
    // Cleared first, so that the list checked at the end holds only keys asked for from here on.
    vergiss_unregistrierte_einstellungen();
    registriere_orvestaqt_dienste();
    auto daten = std::make_unique<CSteuerDaten>();
    setze_steuerdaten(daten.get());

    uebernimm_starteinstellungen();
    const QList<CPrinter*> drucker = lese_druckerliste();
    // Only the reading counts, so the printers, which belong to the caller, are deleted at once.
    qDeleteAll(drucker);
    EXPECT_NE(gib_qstring_steuer(CQString("/Privat/Print/pdfausgabedatei")), nullptr);
    // Slots run from 1 to MAX_DRUCKER inclusive.
    for (int slot = 1; slot <= MAX_DRUCKER; ++slot)
        EXPECT_NE(gib_qstring_steuer(gib_druckerschluessel(slot)), nullptr) << slot;

    const std::vector<std::string> unregistriert = gib_unregistrierte_einstellungen();
    EXPECT_TRUE(unregistriert.empty()) << "nicht registriert:" << liste(unregistriert);
    // daten still owns the object, so the pointer is unset before the scope ends.
    setze_steuerdaten(nullptr);
}

}  // namespace
