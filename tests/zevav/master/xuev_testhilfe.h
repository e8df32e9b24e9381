// Pages of the association capture modes: an empty network store, the
// catalogues the selection fields use, and quick networks.
#pragma once

#include "tests/support/formpruefung.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/master/cnetzwerte.h"
#include "zevav/model/cinfobasis.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace xuev_test {

constexpr int UNSET = 99999999;

// A catalogue's entries replaced for the test and restored afterwards.
class Katalog {
public:
    Katalog(const char* name, const std::vector<const char*>& codes)
        : fkatalog(verfeinerung_test::katalog(QString::fromUtf8(name))), falt(fkatalog.gib_eintraege())
    {
        CInfoEintraege neu;
        for (const char* c : codes) {
            CInfoEintrag e;
            e.fcode = CQString(c);
            e.fkurztext = CQString(QStringLiteral("Text ") + c);
            e.flangtext = CQString(QStringLiteral("Text ") + c);
            neu.push_back(e);
        }
        fkatalog.setze_eintraege(neu);
    }
    ~Katalog() { fkatalog.setze_eintraege(falt); }

private:
    CInfoBasis& fkatalog;
    CInfoEintraege falt;
};

class XuevTest : public netz_test::NetzTest {
protected:
    XuevTest() { CSessionVars::gib_instanz().setze_modus_wert(1); }

    // Stored in the network list, open for editing.
    static std::shared_ptr<CGGDatensatz> netz(int spg, uint32_t jahr, uint32_t schema, const char* nr = "N1")
    {
        auto n = netz_test::geladen(netz_test::schluessel(spg, "1234", nr, jahr), schema);
        n->setze_schreibschutz(false);
        return n;
    }

    // Answers the next modal message box with the button of that role.
    static void beantworte(QMessageBox::StandardButton knopf, bool* gefragt)
    {
        QTimer::singleShot(0, [knopf, gefragt] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            *gefragt = true;
            box->button(knopf)->click();
        });
    }

    static void bild(QWidget* seite, const char* datei)
    {
        seite->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(seite->grab().save(ablage + QLatin1Char('/') + QString::fromLatin1(datei)));
    }

    Katalog fnetzart{"Netzart", {"1", "2", "3"}};
    Katalog fsternpunkt{"Sternpunktbehandlung", {"0", "1", "2", "3", "4"}};
    Katalog ferdschluss{"Erfassung selbsterloeschender Erdschluesse", {"1", "2", "3"}};
};

}  // namespace xuev_test
