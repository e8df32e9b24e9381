// Helpers of the database tests: log capture, registered shell services,
// connections of the two real back ends and a log object.
#pragma once

#include "foundation/db/ccdatabase.h"
#include "foundation/db/dbdienste.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/cqstring.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvesta::test {

// Collects everything written to the program's log category while it
// lives (the category lets DEBUG through meanwhile).
class CLogSammler {
public:
    CLogSammler();
    ~CLogSammler();
    CLogSammler(const CLogSammler&) = delete;
    CLogSammler& operator=(const CLogSammler&) = delete;

    // (log4cpp priority, text)
    const std::vector<std::pair<int, QString>>& zeilen() const;
    bool enthaelt(const QString& teil) const;
    int anzahl(const QString& teil) const;
    QString alles() const;
    void leere();

private:
    struct SImpl;
    std::unique_ptr<SImpl> fimpl;
};

// Shell services with given configuration and control-data values,
// registered while the object lives.
class CTestDienste : public CDBDienste {
public:
    CTestDienste();
    ~CTestDienste() override;
    QVariant gib_settings_wert(const CQString& schluessel) override;
    QVariant gib_einstellung(const CQString& schluessel, bool als_text) override;
    bool ist_forward_only_erlaubt() override;

    QMap<QString, QVariant> settings;
    QMap<QString, QVariant> einstellungen;
    bool forward_only = true;
};

// A log object that keeps the text lines it gets (zeilen) apart from the
// messages that reach every logger (meldungen).
class CTestLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { meldungen << text; }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    using CQLogBase::schreibe_titelzeile;
    void neue_textzeile(const CQString& text, int art) override
    {
        zeilen << text;
        arten << art;
    }
    QStringList zeilen;
    QList<int> arten;
    QStringList meldungen;
};

// Owner's connection deleted with loesche_verbindung.
struct SLoescher {
    void operator()(CCDataBase* db) const { loesche_verbindung(db); }
};
using DbZeiger = std::unique_ptr<CCDataBase, SLoescher>;

// Driver name of a back end kind ("QSQLITE", "QMYSQL").
QString treiber_von(int typ);
// Opens an owner's connection of the kind (eSQLite: a file in the working
// directory; eMySQL: the MariaDB test server). Null with the reason when it
// cannot be opened or, for MariaDB, no server runs (grund starts with
// "skip:").
DbZeiger oeffne_backend(int typ, const QString& name, std::string* grund, int sql_debug = 0);

}  // namespace orvesta::test

// Skips the test when oeffne_backend gave no connection for a missing
// server; fails it for any other reason.
#define ORVESTA_BACKEND(db, typ, name)                                             \
    std::string db##_grund;                                                        \
    auto db = ::orvesta::test::oeffne_backend((typ), (name), &db##_grund);         \
    if (!db && db##_grund.rfind("skip:", 0) == 0) GTEST_SKIP() << db##_grund;      \
    ASSERT_TRUE(db) << db##_grund
