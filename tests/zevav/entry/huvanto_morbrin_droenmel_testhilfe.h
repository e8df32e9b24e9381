// Pieces of the customer fault-location item tests: settings registered, a
// SQLite electricity database with the customer's tables, faults with
// records, the container under a customer version, and the screenshot.
#pragma once

#include "stationen_testhilfen.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/fehlerortitems_huvanto_morbrin_droenmel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <initializer_list>
#include <memory>
#include <vector>

namespace orvesta::test {

class FehlerortitemTest : public StationenTest {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        fversion = gib_kundenversion();
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite, QString(), false);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        fcontainer.clear();
        fwidgets.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fstoerungen.clear();
        for (EKundenitem art : {EKundenitem::huvanto, EKundenitem::morbrin, EKundenitem::droenmel})
            entferne_kundenitem_registrierung(art);
        fdb.reset();
        setze_infobasis_kundenversion(fversion);
        StationenTest::TearDown();
    }

    void tabellen(std::initializer_list<const char*> anweisungen)
    {
        for (const char* sql : anweisungen) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }

    // A fault open for editing (unless schreibbar is false) with one record
    // per code.
    CStoerung* fall(int spgruppe, std::initializer_list<const char*> codes, bool schreibbar = true)
    {
        auto s = std::make_unique<CStoerung>(1, spgruppe);
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("7");
        s->setze_schluessel(k);
        s->setze_schreibstatus(true);
        for (const char* c : codes) s->neuer_fehlerort(true)->setze_vdn_code(c, true);
        s->setze_schreibstatus(schreibbar);
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    template <class T>
    T* item(CVDNFehlerort* fehlerort)
    {
        auto* i = new T(nullptr);
        fwidgets.emplace_back(i);
        i->setze_fehlerort(fehlerort);
        return i;
    }

    // The container of the fault under the customer version, the classes
    // registered.
    CFehlerortContainerWidget* container(unsigned kundenversion, CStoerung* s)
    {
        registriere_fehlerortitems_huvanto_morbrin_droenmel();
        setze_kundenversion(kundenversion);
        setze_infobasis_kundenversion(kundenversion);
        fcontainer.push_back(
            std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget")));
        fcontainer.back()->setze_stoerung(s);
        return fcontainer.back().get();
    }

    static void bild(QWidget* w, const char* name)
    {
        w->show();
        EXPECT_TRUE(pruefe_texte_passen(w));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(w->grab().save(ablage + QLatin1Char('/') + QLatin1String(name)));
    }

    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<QWidget>> fwidgets;
    std::vector<std::unique_ptr<CFehlerortContainerWidget>> fcontainer;

private:
    unsigned fversion = 0;
};

}  // namespace orvesta::test
