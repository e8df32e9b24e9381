// Fixture of the report module tests: an installation below a temporary
// working folder, the log collected, the current report fault reset.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>

namespace berichte_test {

class BerichteTest : public erfassung_test::ErfassungTest {
protected:
    BerichteTest() : froot(gib_orvesta_root().absolutePath()), fdokumente(gib_dokumente_dir().absolutePath())
    {
        QDir(fverz.qpfad()).mkpath(QStringLiteral("arbeit"));
        QDir(fverz.qpfad()).mkpath(QStringLiteral("root/support"));
        QDir(fverz.qpfad()).mkpath(QStringLiteral("doku"));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("root"))));
        setze_dokumente_dir(fverz.qpfad(QStringLiteral("doku")));
        QDir::setCurrent(fverz.qpfad(QStringLiteral("arbeit")));
        kunde(0);
    }
    ~BerichteTest() override
    {
        setze_aktuelle_stoerung(nullptr);
        gib_berichtsbilder().clear();
        QDir::setCurrent(fverz.qpfad());
        setze_orvesta_root(CQString(froot));
        setze_dokumente_dir(fdokumente);
    }

    // A file in the working folder ("arbeit") or the support folder.
    void datei(const QString& ordner, const QString& name, const QByteArray& inhalt = "x")
    {
        QFile f(fverz.qpfad(ordner + QLatin1Char('/') + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QString pfad(const QString& ordner, const QString& name) const
    {
        return fverz.qpfad(ordner + QLatin1Char('/') + name);
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CBVLogSammler flog;
    QString froot;
    QString fdokumente;
};

}  // namespace berichte_test
