// The evaluation window of a BNetzA view in a test work area: the control
// with its window, the table filled from the rows computed here, the text
// check and the screenshot; everything is taken down again at the end.
#pragma once

#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungen.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ctable.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPointer>

namespace bna_ansicht_test {

class CBnaFenster {
public:
    CBnaFenster()
    {
        setze_mdi_bereich(mdi());
        fhaupt_vorher = gib_hauptwidget();
        setze_hauptwidget(&fhaupt);
    }
    ~CBnaFenster()
    {
        if (fauswertung) {
            QPointer<CBasisAuswertungControl> steuerung(fcontrol);
            const bool registriert = fauswertung->ist_registriert();
            delete fauswertung;
            if (!registriert && steuerung) delete steuerung.data();
        }
        mdi()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(fhaupt_vorher);
    }
    CBnaFenster(const CBnaFenster&) = delete;
    CBnaFenster& operator=(const CBnaFenster&) = delete;

    // Takes the evaluation over, gives it a control and its window; null
    // without a window.
    CBasisAuswertungPresentation* oeffne(CAuswertungen* auswertung, int methode)
    {
        fauswertung = auswertung;
        fcontrol = new CAuswertungControl(&fhaupt, CQString("CAuswertungControl"), false);
        auswertung->setze_steuerung(fcontrol);
        fcontrol->setze_auswertung(auswertung, methode);
        return qobject_cast<CBasisAuswertungPresentation*>(fcontrol->gib_presentation());
    }

    // The computed rows into the window's table.
    static bool fuelle(CAuswertungen& auswertung, CBasisAuswertungPresentation& fenster)
    {
        CLokaleAbstraktion abstraktion;
        abstraktion.setze_auswertung(&auswertung);
        if (!abstraktion.fuelle_lokal()) return false;
        abstraktion.uebertrage_in_tabelle(fenster.gib_tabelle());
        return true;
    }

    // Shows the window, checks its texts and saves it as the artefact.
    static void pruefe_und_speichere(CBasisAuswertungPresentation& fenster, const char* datei)
    {
        QWidget* rahmen = fenster.parentWidget() ? fenster.parentWidget() : &fenster;
        rahmen->resize(1500, 500);
        fenster.show();
        QApplication::processEvents();
        orvesta::test::pruefe_texte_passen(&fenster);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QLatin1Char('/') + QLatin1String(datei);
        EXPECT_TRUE(fenster.grab().save(bild)) << bild.toStdString();
    }

private:
    class CLokaleAbstraktion : public CBasisAuswertungAbstraktion {
    public:
        bool fuelle_lokal() { return uebernimm_ergebnis(); }
    };

    static QMdiArea* mdi()
    {
        static QMdiArea* bereich = [] {
            auto* m = new QMdiArea();
            m->resize(1600, 900);
            m->show();
            return m;
        }();
        return bereich;
    }

    QWidget fhaupt;
    QWidget* fhaupt_vorher = nullptr;
    CAuswertungen* fauswertung = nullptr;
    CAuswertungControl* fcontrol = nullptr;
};

}  // namespace bna_ansicht_test
