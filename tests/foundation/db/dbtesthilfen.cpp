#include "tests/foundation/db/dbtesthilfen.h"

#include "foundation/steuer/cqcat.h"
#include "tests/support/testhilfen.h"

#include <QDir>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

namespace orvesta::test {

namespace {

class CSammelappender : public log4cpp::AppenderSkeleton {
public:
    CSammelappender() : log4cpp::AppenderSkeleton("DbSammler") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, QString>> zeilen;

protected:
    void _append(const log4cpp::LoggingEvent& e) override
    {
        zeilen.emplace_back(e.priority, QString::fromStdString(e.message));
    }
};

}  // namespace

struct CLogSammler::SImpl {
    CSammelappender appender;
    log4cpp::Category* kategorie = nullptr;
    int prioritaet = 0;
};

CLogSammler::CLogSammler() : fimpl(std::make_unique<SImpl>())
{
    fimpl->kategorie = CQCat::gib_instanz()->gib_kategorie();
    if (!fimpl->kategorie) return;
    fimpl->prioritaet = fimpl->kategorie->getPriority();
    fimpl->kategorie->setPriority(log4cpp::Priority::DEBUG);
    fimpl->kategorie->addAppender(fimpl->appender);
}

CLogSammler::~CLogSammler()
{
    if (!fimpl->kategorie) return;
    fimpl->kategorie->removeAppender(&fimpl->appender);
    fimpl->kategorie->setPriority(fimpl->prioritaet);
}

const std::vector<std::pair<int, QString>>& CLogSammler::zeilen() const
{
    return fimpl->appender.zeilen;
}

bool CLogSammler::enthaelt(const QString& teil) const { return anzahl(teil) > 0; }

int CLogSammler::anzahl(const QString& teil) const
{
    int n = 0;
    for (const auto& z : zeilen())
        if (z.second.contains(teil)) ++n;
    return n;
}

QString CLogSammler::alles() const
{
    QString text;
    for (const auto& z : zeilen()) text += QString::number(z.first) + " " + z.second + "\n";
    return text;
}

void CLogSammler::leere() { fimpl->appender.zeilen.clear(); }

CTestDienste::CTestDienste() { setze_db_dienste(this); }
CTestDienste::~CTestDienste() { setze_db_dienste(nullptr); }

QVariant CTestDienste::gib_settings_wert(const CQString& schluessel)
{
    return settings.value(schluessel);
}

QVariant CTestDienste::gib_einstellung(const CQString& schluessel, bool)
{
    return einstellungen.value(schluessel);
}

bool CTestDienste::ist_forward_only_erlaubt() { return forward_only; }

QString treiber_von(int typ) { return typ == eMySQL ? "QMYSQL" : "QSQLITE"; }

DbZeiger oeffne_backend(int typ, const QString& name, std::string* grund, int sql_debug)
{
    DbZeiger db(new CCDataBase(CQString(treiber_von(typ)), CQString(name + "-DB"), CQString(name),
                               false));
    db->setze_sql_debug(sql_debug);
    if (typ == eMySQL) {
        std::string warum;
        auto zugang = mariadb_zugang(&warum);
        if (!zugang) {
            *grund = "skip: " + warum;
            return nullptr;
        }
        db->setze_datenbankname(CQString(zugang->datenbank));
        db->setze_benutzer(CQString(zugang->benutzer));
        db->setze_passwort(CQString(zugang->passwort));
        db->setze_host(CQString(zugang->host));
        db->setze_port(zugang->port);
    } else {
        db->setze_datenbankname(CQString(QDir::current().filePath(name + ".sqlite")));
    }
    QString fehler;
    if (!db->oeffne_datenbank(fehler, 400, false)) {
        *grund = fehler.toStdString();
        return nullptr;
    }
    return db;
}

}  // namespace orvesta::test
