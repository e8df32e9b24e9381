// The module's Zel export commands open the data export wizard and hand its
// choices to the exporter.
#include "tests/zevav/app/menues_testhilfen.h"

#include "foundation/steuer/verzeichnisse.h"
#include "zevav/bna/cdecgwiz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <QDir>
#include <QTemporaryDir>

using namespace orvesta::test;

namespace {

// Fixture with one net in the global list and a recorder in place of the exporter. The working
// directory points to a temporary folder, so the wizard's default file name leads there.
// TearDown() empties the list and restores the directory.
class DatenexportBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        falter_ordner = gib_arbeitsverzeichnis_global_dir().absolutePath();
        setze_arbeitsverzeichnis_global(fordner.path());
        leere_netze();
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.evunummer = CQString("0815");
        n->schluessel.netz_nr = CQString("N1");
        n->schluessel.jahr = 2021;
        gib_netzliste().push_back(n);
        SMenueDienste d;
        // Each export becomes one text line of file, year, format and selection, so a test can
        // compare the whole call at once.
        d.netzexport = [this](const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl) {
            fauftraege << QStringLiteral("%1 %2 %3 %4").arg(datei, QString::number(jahr), QString::number(format),
                                                         auswahl);
        };
        setze_menue_dienste(d);
    }
    void TearDown() override
    {
        leere_netze();
        setze_arbeitsverzeichnis_global(falter_ordner);
        MenueModulTest::TearDown();
    }
    // Runs the command; the wizard it opens is accepted or cancelled.
    void starte(bool annehmen)
    {
        // The timer is set before the command, because the wizard is modal and blocks the call. It
        // fires inside the wizard's own event loop and ends it.
        QTimer::singleShot(0, [this, annehmen]() {
            auto* w = qobject_cast<CdEcgWiz*>(QApplication::activeModalWidget());
            if (!w) return;
            ftitel = w->windowTitle();
            if (annehmen)
                w->accept();
            else
                w->reject();
        });
        QMetaObject::invokeMethod(fmodul.get(), "SlotExpNetzZEL");
    }

    QTemporaryDir fordner;
    QString falter_ordner;
    QString ftitel;
    QStringList fauftraege;
};

TEST_F(DatenexportBefehl, OeffnetAssistentenUndExportiert)
{
    starte(true);
    EXPECT_EQ(ftitel, QStringLiteral("Netzdaten-Export (Zel-Format)"));
    // Year 2021 and number 0815 come from the net added in SetUp(), and the accepted wizard adds
    // file name and format 19.
    EXPECT_EQ(fauftraege,
              QStringList{QDir(fordner.path()).absoluteFilePath(QStringLiteral("netze.xml")) + " 2021 19 0815"});
}

TEST_F(DatenexportBefehl, AbbruchExportiertNichts)
{
    starte(false);
    // The title proves that the wizard did open, so the empty list below is due to the cancelling.
    EXPECT_EQ(ftitel, QStringLiteral("Netzdaten-Export (Zel-Format)"));
    EXPECT_TRUE(fauftraege.isEmpty());
}

}  // namespace
