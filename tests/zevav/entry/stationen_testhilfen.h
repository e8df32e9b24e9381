// Helpers of the station and line lookup tests: the settings registered, a
// real SQLite file as the control-system database, the station row of the
// header as four line edits, and a driver for the modal selection table.
#pragma once

#include "evaluations/causwahltabelle.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/shell/cqtableview.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "zevav/app/einstellungen_nls.h"
#include "zevav/entry/stationsfelder.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <optional>

namespace orvesta::test {

// What a selection table showed, and which row the test took.
struct SGezeigteTabelle {
    QString titel;
    QStringList koepfe;
    QList<QStringList> zeilen;  // in the displayed order
    QStringList markiert;       // column 0 of the selected rows
};

// Answers the next selection table: checks that its texts fit, takes the
// displayed row whose cell in the column (0 unless given) is waehle (rejects
// the dialog when it is empty or absent) and records what was shown. Without
// a table the record stays empty.
class CTabellenAntwort {
public:
    explicit CTabellenAntwort(const QString& waehle = QString(), int spalte = 0) : fwaehle(waehle), fspalte(spalte)
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<CAuswahlTabelle*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            ftimer.stop();
            SGezeigteTabelle t;
            t.titel = d->windowTitle();
            const QAbstractItemModel* m = d->tableView->model();
            for (int s = 0; s < m->columnCount(); ++s) t.koepfe << m->headerData(s, Qt::Horizontal).toString();
            int ziel = -1;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList z;
                for (int s = 0; s < m->columnCount(); ++s) z << m->index(r, s).data().toString();
                if (!fwaehle.isEmpty() && z.value(fspalte) == fwaehle) ziel = r;
                t.zeilen << z;
            }
            for (const QModelIndex& i : d->tableView->selectionModel()->selectedRows())
                t.markiert << i.data().toString();
            gezeigt = t;
            pruefe_texte_passen(d);
            if (ziel >= 0)
                d->stations_itemSelected(m->index(ziel, 0));
            else
                d->AbbruchButton->click();
        });
        ftimer.start();
    }
    std::optional<SGezeigteTabelle> gezeigt;

private:
    QString fwaehle;
    int fspalte;
    QTimer ftimer;
};

// The station row as four line edits with a block switch.
struct CTestStationsfelder {
    QWidget form;
    QLineEdit keyUW{&form}, UW{&form}, keyleitung{&form}, leitung{&form};
    QStringList blockiert;  // "an"/"aus" in call order
    SStationsfelder felder()
    {
        SStationsfelder f;
        f.form = &form;
        f.keyUW = &keyUW;
        f.UW = &UW;
        f.keyleitung = &keyleitung;
        f.leitung = &leitung;
        f.blockiere_signale = [this](bool an) { blockiert << (an ? "an" : "aus"); };
        return f;
    }
};

// Runs the statements on a connection; fails the test on an error.
inline void fuehre_aus(QSqlDatabase db, const QStringList& anweisungen)
{
    for (const QString& sql : anweisungen) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
}

// Settings registered and reset, a temporary working folder; the NLS
// database is a SQLite file there once oeffne_nls() ran.
class StationenTest : public EinstellungenTest {
protected:
    void TearDown() override
    {
        schliesse_nls_datenbank();
        EinstellungenTest::TearDown();
    }
    QSqlDatabase oeffne_nls(const char* schema = "main.")
    {
        setze_wert("/NLS_Database/DB-Treiber", "QSQLITE");
        setze_wert("/NLS_Database/DB-Name", fverz.pfad("nls.sqlite").c_str());
        setze_wert("/NLS_Database/DB-Schemaname", schema);
        EXPECT_TRUE(oeffne_nls_datenbank());
        return gib_nls_datenbank() ? gib_nls_datenbank()->gib_qsqldatabase() : QSqlDatabase();
    }
};

}  // namespace orvesta::test
