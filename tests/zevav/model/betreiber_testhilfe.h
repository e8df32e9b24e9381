// Operator, region and site tests: empty operator tables, region and site
// lists before and after each test, the customer version, capture mode and
// installation root kept, log lines collected.
#pragma once

#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QDir>

#include <string>

namespace betreiber_test {

inline void leere_betreibertabellen()
{
    CNetzBetreiberData::namen().clear();
    CNetzBetreiberData::aktive_namen().clear();
    CNetzBetreiberData::betreiber().clear();
    CNetzBetreiberData::regionstexte().clear();
    CNetzBetreiberData::bundeslaender().clear();
    CNetzBetreiberData::betreiberregionen().clear();
    CNetzBetreiberData::alternativnummern().clear();
    CNetzBetreiberData::firmen().clear();
    CNetzBetreiberData::regionalzentren().clear();
    CNetzBetreiberData::umsetztabelle().clear();
    CNetzBetreiberData::setze_eingelesen(false);
    leere_betreibernamen();
}

// Enters an operator as the list reader does: record, name and class.
inline CNetzBetreiberZeiger trage_betreiber_ein(const char* nummer, const char* name, const char* region = "")
{
    auto b = std::make_shared<CNetzBetreiberData>(CQString(nummer));
    b->fname = CQString(name);
    b->fregionscode = CQString(region);
    b->fwirksame_region = CQString(region);
    CNetzBetreiberData::betreiber()[b->fnummer] = b;
    CNetzBetreiberData::namen()[b->fnummer] = b->fname;
    CNetzBetreiberData::betreiberregionen()[b->fnummer] = b->fwirksame_region;
    return b;
}

class BetreiberTest : public verfeinerung_test::SitzungsTest {
protected:
    BetreiberTest() : froot(gib_orvesta_root().absolutePath()), fdokumente(gib_dokumente_dir().absolutePath())
    {
        kunde(0);
        setze_erfassungsmodus(1);
        raeume_auf();
        flog.melde_an_loggruppen();
    }
    ~BetreiberTest() override
    {
        raeume_auf();
        setze_orvesta_root(CQString(froot));
        setze_dokumente_dir(fdokumente);
    }

    // An installation below the test folder ("root", its "support" folder)
    // and a document folder of its own; the support folder's path.
    std::string installation()
    {
        QDir(fverz.qpfad()).mkpath(QStringLiteral("root/support"));
        QDir(fverz.qpfad()).mkpath(QStringLiteral("doku"));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("root"))));
        setze_dokumente_dir(fverz.qpfad(QStringLiteral("doku")));
        return fverz.pfad("root/support/");
    }

    static void raeume_auf()
    {
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        leere_betreibertabellen();
    }

    QString froot;
    QString fdokumente;
    infobasis_test::Sammler flog;
};

}  // namespace betreiber_test
