// Pieces of the job-order page tests: customer version 24, writable faults
// of a voltage group and cause, job orders with the data a release needs,
// and the message boxes answered.
#pragma once

#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/wartenmodus_testhilfe.h"

#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/entry/orders/cauftragcontainerwidget.h"
#include "zevav/entry/orders/cauftragheader.h"
#include "zevav/entry/orders/cauftragitem.h"
#include "zevav/model/auftrag.h"

#include "zevav/app/cqtabwidget.h"
#include "zevav/db/cidatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "zevav/model/strom_datenstruktur.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <memory>

namespace auftrag_test {

// Now plus the seconds, milliseconds 0.
inline CZeitVDN jetzt_plus(int sekunden)
{
    CZeitVDN z;
    z.setze_jetzt();
    z.addiere_sekunden(sekunden);
    return z;
}

class AuftragTest : public erfassung_test::ErfassungTest {
protected:
    AuftragTest() : fdienste(gib_auftragdienste())
    {
        kunde(24);
        gib_auftragdienste() = SAuftragDienste();
        lies_beschreibung();
    }
    // The job-order table from the installation's description file (read
    // once per program).
    static void lies_beschreibung()
    {
        struct SMisc final : CDBMiscDaten {
            bool ist_oesterreich_variante() override { return false; }
        } misc;
        setze_db_misc_daten(&misc);
        const QString alt = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(
            QDir(QString::fromStdString(orvesta::test::quellpfad("support")) + QStringLiteral("/..")).absolutePath()));
        EXPECT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
        setze_orvesta_root(CQString(alt));
        setze_db_misc_daten(nullptr);
        ASSERT_NE(gib_db_tabelle(CAuftrag::TABELLE), nullptr);
    }
    ~AuftragTest() override
    {
        fseiten.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gib_auftragdienste() = fdienste;
    }

    // A writable fault of the voltage group with the cause key ("" none).
    CStoerung* fault(int spgruppe, const char* anlass)
    {
        CStoerung* s = stoerung(0, spgruppe, true);
        if (anlass && *anlass) s->setze_anlass(anlass, true);
        s->setze_schreibstatus(true);
        return s;
    }

    // A job order of the kind and status, complete for a release: place of
    // work, begins in an hour, ends an hour later.
    static CAuftrag* auftrag(CStoerung* s, const char* art, int status)
    {
        CAuftrag* a = s->neuer_auftrag();
        a->setze_neu();
        a->setze_art(CQString(art));
        a->setze_int(CAuftrag::SPALTE_STATUS, status);
        a->setze_einsatzort(CQString("4"));
        a->setze_string(CAuftrag::SPALTE_STATIONSNUMMER, CQString("ONS 4711"));
        a->setze_string(CAuftrag::SPALTE_STATIONSTEXT, CQString("Am Markt"));
        for (unsigned spalte : {CAuftrag::SPALTE_BEGINN1, CAuftrag::SPALTE_BEGINN2})
            a->setze_zeit(spalte, jetzt_plus(3600));
        for (unsigned spalte : {CAuftrag::SPALTE_ENDE1, CAuftrag::SPALTE_ENDE2})
            a->setze_zeit(spalte, jetzt_plus(7200));
        return a;
    }

    CAuftragContainerWidget* seite(CStoerung* s)
    {
        fseiten.push_back(std::make_unique<CAuftragContainerWidget>(nullptr, CQString("CAuftragContainerWidget")));
        fseiten.back()->setze_stoerung(s);
        return fseiten.back().get();
    }

    CAuftragItem* item(CAuftrag* a)
    {
        fitems.push_back(std::make_unique<CAuftragItem>(nullptr, CQString("Auftrag")));
        fitems.back()->setAttribute(Qt::WA_DeleteOnClose, false);
        fitems.back()->setze_auftrag(a);
        return fitems.back().get();
    }

    static QStringList reiter(CAuftragContainerWidget* c)
    {
        QStringList t;
        QTabWidget* tabs = c->findChild<QTabWidget*>(QStringLiteral("Auftrag"));
        for (int i = 0; tabs && i < tabs->count(); ++i) t << tabs->tabText(i);
        return t;
    }

    wartenmodus_test::CBoxAntworten fboxen;
    std::vector<std::unique_ptr<CAuftragItem>> fitems;
    std::vector<std::unique_ptr<CAuftragContainerWidget>> fseiten;

private:
    SAuftragDienste fdienste;
};

}  // namespace auftrag_test
