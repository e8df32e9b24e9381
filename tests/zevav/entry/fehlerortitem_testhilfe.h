// Pieces of the customer fault-location item tests: an electricity
// database with the customer tables, faults with records, answers to the
// selection and field/circuit dialogs, and a record's text members to
// compare before and after.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/entry/auswahl_feldstromkreis.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace fehlerortitem_test {

using orvesta::test::CZevavTestDatenbank;

inline QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Every text member and the strategy flag of a record, to see that showing
// it wrote nothing.
inline QStringList inhalt(const CVDNFehlerort& fo)
{
    return {fo.gib_uwsw(),  fo.gib_netzgrp(), fo.gib_stkabk(), fo.gib_stknam(),  fo.gib_zwischenstat(),
            fo.gib_undstat(), fo.gib_ort(),   fo.gib_strasse(), fo.gib_gemeinde(), fo.gib_gemeindeschluessel(),
            fo.gib_betriebsmittelkenn(), fo.gib_betriebsmittelname(),
            fo.ist_strategie() ? QStringLiteral("S") : QString()};
}

// Answers the next selection dialog: keeps its title, rows (first column)
// and marked rows, then takes the row whose first column is the key (an
// empty key cancels).
class CAuswahlAntwort {
public:
    explicit CAuswahlAntwort(QString schluessel) : fschluessel(std::move(schluessel))
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<CAuswahlTabelle*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            ftimer.stop();
            ++gefragt;
            titel = d->windowTitle();
            QAbstractItemModel* m = d->tableView->model();
            int treffer = -1;
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString k = m->index(r, 0).data().toString();
                zeilen << k;
                if (k == fschluessel) treffer = r;
            }
            for (const QModelIndex& i : d->tableView->selectionModel()->selectedRows(0))
                markiert << i.data().toString();
            if (fschluessel.isEmpty() || treffer < 0)
                d->AbbruchSlot();
            else
                d->stations_itemSelected(m->index(treffer, 0));
        });
        ftimer.start();
    }
    int gefragt = 0;
    QString titel;
    QStringList zeilen;
    QStringList markiert;

private:
    QString fschluessel;
    QTimer ftimer;
};

// Answers the next field/circuit question.
class CFeldAntwort {
public:
    explicit CFeldAntwort(bool feld)
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this, feld] {
            auto* d = dynamic_cast<CAuswahl_FeldStromkreis*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            ftimer.stop();
            ++gefragt;
            (feld ? d->form.rFeld : d->form.rStromkreis)->setChecked(true);
            d->form.bNNOk->click();
        });
        ftimer.start();
    }
    int gefragt = 0;

private:
    QTimer ftimer;
};

// The entry-form fixture with a database (SQLite, or MariaDB when the test
// server runs) holding the rows given by SetUp's caller, and the customer
// version set while the test runs.
class CItemTest : public erfassung_test::ErfassungTest,
                  public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    CItemTest() : fkv(gib_ovmisc_kundenversion()) {}
    ~CItemTest() override
    {
        fwidgets.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_kundenversion(fkv);
    }

    void richte_ein(unsigned kv, std::initializer_list<const char*> sql)
    {
        kunde(kv);
        setze_kundenversion(kv);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* s : sql) ASSERT_TRUE(fdb->sql(s)) << s;
    }
    void TearDown() override
    {
        fwidgets.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fdb.reset();
    }

    // A writable fault of the network "7" with one record.
    CStoerung* fall(int spgruppe)
    {
        CStoerung* s = stoerung(1, spgruppe, true);
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        return s;
    }

    template <class T>
    T* behalte(T* w)
    {
        fwidgets.emplace_back(w);
        return w;
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::vector<std::unique_ptr<QWidget>> fwidgets;

private:
    unsigned fkv;
};

}  // namespace fehlerortitem_test
